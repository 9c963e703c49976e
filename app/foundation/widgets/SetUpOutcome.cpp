#include "SetUpOutcome.h"

#include "PlainText.h"
#include "ProgressMessage.h"

namespace {

/// @p text naming @p enclosure (and giving @p advice, where it has a place for it), as a box's rich text:
/// a name from the enclosure is shown as it is.
QString named(const QString &text, const QString &enclosure, const QString &advice = QString())
{
    const QString name = enclosure.toHtmlEscaped();
    return Qcommon::richText(advice.isEmpty() ? text.arg(name) : text.arg(name, advice.toHtmlEscaped()));
}

} // namespace

SetUpOutcome SetUpOutcome::of(bool restore, bool success, int code, const QString &enclosure, bool reachable)
{
    SetUpOutcome outcome;
    outcome.tookEffect = success;
    const QString doneTitle = restore ? tr("Restore Storage Configuration") : tr("Initialize Device");
    const QString failedTitle
        = restore ? tr("Failed to Restore Storage Configuration") : tr("Failed to Initialize Device");
    if (success) {
        // A plain success shows the enclosure's pages; one read from the enclosure after its answer
        // was lost says so, since the user may have seen the connection go.
        if (code == ProgressMessage::SetUpSeenOnceBack) {
            outcome.title = doneTitle;
            outcome.icon = QMessageBox::Information;
            outcome.text = restore
                ? tr("Zelk Halvenor lost the connection to %1 while its storage configuration was being "
                     "restored. Now that it answers again, it shows that its storage configuration was "
                     "restored.")
                : tr("Zelk Halvenor lost the connection to %1 while it was being initialized. Now that it "
                     "answers again, it shows that it was initialized.");
            outcome.text = named(outcome.text, enclosure);
        }
        return outcome;
    }

    switch (code) {
    case ProgressMessage::EnclosureLeft:
        outcome.title = doneTitle;
        outcome.text = restore
            ? tr(
                "Zelk Halvenor lost the connection to %1 while its storage configuration was being restored, "
                "so whether it was restored is not known yet. Make sure that the enclosure is connected and "
                "turned on, then click Reload to find it again.")
            : tr(
                "Zelk Halvenor lost the connection to %1 while it was being initialized, so whether it was "
                "initialized is not known yet. Make sure that the enclosure is connected and turned on, then "
                "click Reload to find it again.");
        break;
    case ProgressMessage::SignInRefused:
        // The set-up took effect: the enclosure restarted set up. Only the sign-in failed.
        outcome.tookEffect = true;
        outcome.signInRefused = true;
        outcome.title = doneTitle;
        outcome.text = restore
            ? tr("%1 restored its storage configuration and restarted, but it refused the password of Zelk "
                 "Halvenor, so Zelk Halvenor cannot check or manage it. %2")
            : tr("%1 was initialized and restarted, but it refused the password of Zelk Halvenor, so Zelk "
                 "Halvenor cannot check or manage it. %2");
        break;
    case ProgressMessage::SetUpNotTaken:
        outcome.title = failedTitle;
        outcome.text = restore
            ? tr(
                "Zelk Halvenor lost the connection to %1 while its storage configuration was being restored. "
                "Now that it answers again, it shows that its storage configuration was not restored. Try "
                "again.")
            : tr(
                "Zelk Halvenor lost the connection to %1 while it was being initialized. Now that it answers "
                "again, it shows that it was not initialized. Try again.");
        break;
    case 1:
    case 5:
    case 6:
        outcome.title = failedTitle;
        if (restore) {
            // Restarting is offered only for an enclosure that can still be asked to.
            outcome.restartOffer = reachable;
            outcome.text
                = tr("%1 could not restore its storage configuration. Restart the enclosure, then try "
                     "again.");
        } else {
            outcome.text
                = tr("%1 could not be initialized. Check the status of its disks, remove any abnormal "
                     "disks from it, and then try again.");
        }
        break;
    default:
        // No disks (2) is shown by the page; other codes are only logged.
        return outcome;
    }
    // Whatever did not end set up and seen is told as a warning.
    outcome.icon = QMessageBox::Warning;
    outcome.text
        = named(outcome.text, enclosure, outcome.signInRefused ? passwordChangedAdvice() : QString());
    return outcome;
}

QString SetUpOutcome::passwordChangedAdvice()
{
    return tr("Its administrator password was changed elsewhere. Set it back with the tool that changed it, "
              "or see the enclosure's user guide for how to reset its password, then click Reload.");
}
