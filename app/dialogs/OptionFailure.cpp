/*
 * Turns the state of a failed OptionWorker into one message for the user. tell() first handles an
 * answer still awaited, then a change found not made after the enclosure answered again, and
 * returns at the first that fits. What remains, a refusal or an enclosure out of reach, is worded
 * by text() and shown in the shared message box.
 */
#include "OptionFailure.h"

#include "ApplyHelper.h"
#include "ChangeKinds.h"
#include "MainWindowWidgetServices.h"
#include "OptionWorkers.h"
#include "PlainText.h"
#include "RuriRerUtils.h"

#include <QMessageBox>

QString OptionFailure::text(bool unreachable, const QString &refused, const QString &enclosure)
{
    return Qcommon::richText(
        (unreachable ? tr("%1 could not be reached, so whether it took the new setting is not known.")
                     : refused)
            .arg(enclosure));
}

void OptionFailure::tell(const QString &title, const OptionWorker &worker, const QString &refused,
                         uint failureCode)
{
    const QString deviceId = worker.deviceId();
    if (worker.isUnanswered()) {
        ChangeKind::awaitedNotice(title, MainWindowWidgetServices::deviceNameOf(deviceId)).show();
        return;
    }
    // Comes after the unanswered case has returned, so a change whose outcome is still open writes
    // no failure here.
    if (failureCode != 0)
        ApplyHelper::writeLog(deviceId, failureCode);
    if (worker.notMadeOnceAnswered()) {
        // Said as what the enclosure shows once it answered again, in its kind's words.
        const CutChange change = worker.cutChange();
        ChangeOutcome outcome;
        outcome.shown = CutChange::Shown::NotMade;
        ChangeNotice notice
            = ChangeKind::of(change.kind).notice(change, outcome, ChangeKind::Hidden::AnswerAwaited);
        notice.title = title;
        notice.show();
        return;
    }
    // Without host services the box names the enclosure by its device id.
    MainWindowWidgetServices *host = MainWindowWidgetServices::instance();
    // The boxes read their text as markup: the name the user gave is escaped once, for that.
    const QString enclosure = (host ? host->getDeviceName(deviceId) : deviceId).toHtmlEscaped();
    RuriRerUtils::getInstance()->showMessageBox(title, text(worker.unreachable(), refused, enclosure),
                                                QMessageBox::Ok, QMessageBox::Critical);
}
