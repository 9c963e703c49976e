/*
 * Lets the user turn an enclosure's audio alert on or off. The constructor reads the current
 * setting and builds the two choices from it; a click on either enables the apply button. Applying
 * checks the enclosure again, runs a worker through ApplyHelper while this code waits, then logs
 * the new state or tells of the failure. Each path through applyClicked() closes the dialog.
 */
#include "BuzzerSetting.h"

#include "ApplyHelper.h"
#include "CZELKRaidAPI.h"
#include "CheckBox.h"
#include "DialogStyles.h"
#include "EnclosureClaim.h"
#include "Logger.h"
#include "OptionFailure.h"
#include "OptionWorkers.h"
#include "PushButton.h"
#include "SnapshotGuard.h"

#include <QLabel>
#include <QVBoxLayout>

BuzzerSetting::BuzzerSetting(const QString &deviceId, QWidget *parent)
    : RuriRerFrameDialog(Placement::Screen, parent)
    , m_deviceId(deviceId)
{
    // Closes, saying so, once its enclosure leaves while it is open: nothing chosen here goes to another.
    EnclosureClaim::guard(this, m_deviceId);
    setObjectName(QStringLiteral("BuzzerSetting"));
    setFrameFlags(true);
    updateLayout();
}

void BuzzerSetting::updateLayout()
{
    // An unreadable setting shows as "On".
    bool on = true;
    // Set again on failure, so that nothing a failed read may have left in the variable decides
    // which choice is checked.
    if (!g_ZELKRaidAPI || !g_ZELKRaidAPI->getBuzzerSetting(m_deviceId, on))
        on = true;

    const auto makeChoice = [this](const QString &text) {
        auto *choice = new Qcommon::RadioBox(this);
        choice->setText(text);
        choice->setTextColor(QStringLiteral("white"), QStringLiteral("white"), QStringLiteral("#ACACAC"));
        // The colours apply from the next toggle on: the choice left unchecked would stay dark.
        choice->updateStyleSheet();
        choice->setFocusPolicy(Qt::NoFocus);
        choice->setStyleSheet(DialogStyles::radioButton());
        // Connected to clicked rather than toggled: the setChecked() that shows the current
        // setting emits no clicked, so only the user's own choice reaches slotUpdateClicked().
        connect(choice, &QAbstractButton::clicked, this, &BuzzerSetting::slotUpdateClicked);
        return choice;
    };
    m_on = makeChoice(tr("On"));
    m_off = makeChoice(tr("Off"));
    (on ? m_on : m_off)->setChecked(true);

    QLabel *note = DialogStyles::label(
        tr("To configure audio alerts on this screen, the device's hardware audio alert "
           "switch must be set to \"On\"."),
        QStringLiteral("font-size: 13px;color: #3CAAFF"), this);
    note->setMinimumWidth(440);

    auto *body = new QVBoxLayout;
    body->setContentsMargins(35, 0, 35, 25);
    body->setSpacing(0);
    body->addWidget(DialogStyles::label(tr("Turn audio alerts on or off."),
                                        QStringLiteral("font-size: 14px;color: white;"), this));
    body->addSpacing(20);
    body->addWidget(m_on);
    body->addSpacing(12);
    body->addWidget(m_off);
    body->addSpacing(15);
    body->addLayout(DialogStyles::remindRow(note, this));
    body->addSpacing(30);
    body->addLayout(applyButtonRow());
    connect(applyButton(), &QAbstractButton::clicked, this, &BuzzerSetting::applyClicked);

    frameColumn(6, tr("Edit Audio Alert Settings"), false, 20, body);
    fitToWidth(600, true);
}

void BuzzerSetting::slotUpdateClicked()
{
    // A click on the choice already checked enables it too; the new value is not compared with the
    // one read.
    applyButton()->setEnabled(true);
}

void BuzzerSetting::applyClicked()
{
    // Asked before a worker is made, so a negative answer closes the dialog with nothing sent.
    if (!SnapshotGuard::enclosureStillThere(tr("Edit Audio Alert Settings"), m_deviceId)) {
        reject();
        return;
    }
    const bool on = m_on->isChecked();
    auto *worker = new UpdateBuzzerWorker(m_deviceId, on);
    // run() owns the worker from here and returns its success flag. It releases the worker with
    // deleteLater(), which is why the failure path below may still read it, and why it must not be
    // deleted here.
    if (ApplyHelper::run(worker)) {
        ApplyHelper::writeLog(m_deviceId, on ? 74 : 75);
        accept();
        return;
    }
    QCOMMON_LOG(Error, "[RURIRer] BuzzerSetting::applyClicked setBuzzerSetting failed");
    // A dialog that just closed would read as done.
    OptionFailure::tell(tr("Edit Audio Alert Settings"), *worker,
                        tr("%1 refused the new audio alert setting."));
    // The choice is not kept for another try: a newly opened dialog reads the setting from the
    // enclosure again.
    reject();
}
