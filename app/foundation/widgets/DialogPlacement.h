#pragma once

class QWidget;

/// Where the shared dialogs put themselves relative to the main window.
namespace DialogPlacement {

/// The main window's widget, or null when there is none yet.
QWidget *mainWindow();

/**
 * Centres @p dialog over the visible main window's frame:
 * left = frame left + (main width - 1) / 2 - (dialog width - 1) / 2, top likewise.
 * Leaves the dialog where it is when the main window is missing or hidden; either way the
 * dialog is then kept on a screen.
 */
void centreOnMainWindowFrame(QWidget *dialog);

/**
 * Makes a dialog without a parent widget a transient of the main window, so that window
 * managers keep it above the window it blocks: a click on the main window no longer raises the
 * window over its own modal dialog, which then looked closed. Both centring functions call it.
 */
void keepAboveMainWindow(QWidget *dialog);

/// Moves @p dialog to the main window's position plus half its size minus half the dialog's, when
/// the window is shown or stands on a screen hidden; otherwise (no window, or one still waiting
/// off-screen for its first show) to the centre of the primary screen. Then keeps it on a screen.
void centreOnMainWindow(QWidget *dialog);

/// Moves @p dialog, as little as it takes, wholly onto the screen that holds its centre (else the
/// primary screen), as far as it fits.
void keepOnScreen(QWidget *dialog);

} // namespace DialogPlacement
