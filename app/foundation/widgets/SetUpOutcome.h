#pragma once

#include <QCoreApplication>
#include <QMessageBox>
#include <QString>

/**
 * What the progress dialog tells of an ended initialisation or storage restore of a controller
 * enclosure: the box (its title, text, icon and buttons), the events it leaves, and the log line. Every
 * box names the enclosure, as the window showed it when the operation began: with several
 * enclosures the box may come over another one's page. Kept apart from the dialog so that each
 * outcome can be checked, and shown, on its own.
 */
struct SetUpOutcome
{
    // The progress dialog's own context: the titles are shared with its other boxes.
    Q_DECLARE_TR_FUNCTIONS(ProgressMessage)

public:
    QString title;
    /// Empty: no box (the page says it, or the user started nothing that needs an answer).
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    /// The box's buttons are "Restart Now" and "Cancel" rather than OK.
    bool restartOffer = false;
    /// Whether the set-up took effect: its "finished" event, else its "failed" one.
    bool tookEffect = false;
    /// The enclosure refuses the program's password: that event is written too.
    bool signInRefused = false;

    /// @p restore: a storage restore, else an initialisation; @p code: the outcome code the dialog
    /// was closed with (0 or a ProgressMessage outcome on success, a failure code otherwise);
    /// @p enclosure: its name as shown; @p reachable: the enclosure is still in the window's table.
    static SetUpOutcome of(bool restore, bool success, int code, const QString &enclosure, bool reachable);

    /// What a user can do about an enclosure that refuses the program's password. All that is known is
    /// that it was changed elsewhere; a factory reset is never advised, as it may erase the enclosure's
    /// storage configuration.
    static QString passwordChangedAdvice();
};
