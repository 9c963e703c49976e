#pragma once

class QWidget;

/// Where the shared dialogs put themselves relative to the main window.
namespace DialogPlacement {

/// The main window's widget, or null when there is none yet.
QWidget *mainWindow();

/**
 * Centres @p dialog over the visible main window's frame:
 * left = frame left + (main width - 1) / 2 - (dialog width - 1) / 2, top likewise.
 * Leaves the dialog where it is when the main window is missing or hidden.
 */
void centreOnMainWindowFrame(QWidget *dialog);

/// Moves @p dialog to the main window's position plus half its size minus half the dialog's.
void centreOnMainWindow(QWidget *dialog);

} // namespace DialogPlacement
