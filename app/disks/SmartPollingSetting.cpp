/*
 * Lets the user edit one enclosure's polling time and sends it from a worker thread. Each edit
 * runs two slots that recolour the entry and enable Apply only for a value in range. applyClicked
 * sets m_applying and starts the worker, and finishApply receives the answer and closes the
 * dialog. While m_applying is set, done() ignores attempts to close, so the dialog waits for that
 * answer.
 */
#include "SmartPollingSetting.h"

#include "CZELKRaidAPI.h"
#include "DiskWorker.h"
#include "EnclosureClaim.h"
#include "PushButton.h"
#include "RuriRerSettings.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <memory>

namespace {
// The wide signed parameter takes both the int from the entry and the unsigned stored time
// unchanged, so -5 stays negative and fails the lower bound.
bool inRange(long long value)
{
    return value >= SmartPollingSetting::kMinimum && value <= SmartPollingSetting::kMaximum;
}

// Removes inner spaces too, so "1 5" reads as 15.
QString withoutSpaces(const QString &text)
{
    QString stripped = text;
    stripped.remove(QLatin1Char(' '));
    return stripped;
}
} // namespace

SmartPollingSetting::SmartPollingSetting(const QString &deviceId, unsigned int minutes, QWidget *parent)
    : RuriRerFrameDialog(Placement::MainWindow, parent)
    , m_deviceId(deviceId)
    , m_minutes(minutes)
{
    // Closes, saying so, once its enclosure leaves while it is open: nothing chosen here goes to another.
    EnclosureClaim::guard(this, m_deviceId);
    setObjectName(QStringLiteral("Smart Polling Setting"));
    setFixedWidth(540);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    layout->addLayout(headerRow(tr("S.M.A.R.T. Polling Time"), false));
    titleLabel()->setFixedHeight(kHeaderHeight); // centred in the painted band

    auto *body = new QVBoxLayout;
    body->setContentsMargins(35, 20, 25, 25);
    body->setSpacing(0);

    auto *explanation
        = new QLabel(tr("Specify how often disks are checked for S.M.A.R.T. errors, in minutes. "
                        "Allowed values: 1-60. Polling frequently may affect disk performance."),
                     this);
    explanation->setWordWrap(true);
    explanation->setStyleSheet(QStringLiteral("font-size: 14px;color: white"));
    body->addWidget(explanation);
    body->addSpacing(15);

    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    auto *caption = new QLabel(tr("S.M.A.R.T. polling time:"), this);
    caption->setWordWrap(true);
    caption->setMinimumWidth(200);
    caption->setStyleSheet(QStringLiteral("font-size: 14px;color: white"));
    m_entry = new QLineEdit(QString::number(m_minutes), this);
    m_entry->setFixedSize(100, 30);
    caption->setBuddy(m_entry);
    m_entry->setStyleSheet(entrySheet(inRange(m_minutes), true));
    row->addWidget(caption);
    row->addSpacing(10);
    row->addWidget(m_entry);
    row->addStretch();
    body->addLayout(row);
    body->addSpacing(20);

    body->addLayout(applyButtonRow());
    m_apply = RuriRerFrameDialog::applyButton();
    m_cancel = RuriRerFrameDialog::cancelButton();
    for (Qcommon::PushButton *button : { m_apply, m_cancel })
        button->handCursorOnHover = true;
    // A stored time outside the range, such as 0, opens in red with Apply disabled until the user
    // corrects it.
    m_apply->setEnabled(inRange(m_minutes));
    layout->addLayout(body);

    // Connected after the entry has its first text, so the slots react to later changes only. They
    // run in this order.
    connect(m_entry, &QLineEdit::textChanged, this, &SmartPollingSetting::pollingTimeChanged);
    connect(m_entry, &QLineEdit::textChanged, this, &SmartPollingSetting::pollingTimeControlChanged);
    connect(m_apply, &QPushButton::clicked, this, &SmartPollingSetting::applyClicked);
}

unsigned int SmartPollingSetting::currentPollingTime(const QString &deviceId)
{
    unsigned int minutes = 0;
    // The value is used only when the call succeeds; without a facade, or when it fails, the
    // settings answer instead.
    if (g_ZELKRaidAPI && g_ZELKRaidAPI->getDeviceSMARTPollingTime(deviceId, minutes))
        return minutes;
    return RuriRerSettings::getInstance()->getDeviceSMARTPollingTime(deviceId);
}

void SmartPollingSetting::readPollingTime(const QString &deviceId, QObject *receiver,
                                          std::function<void(unsigned int)> onRead)
{
    // Shared by the worker and the callback, because this function's locals are gone by the time
    // either may run.
    auto minutes = std::make_shared<unsigned int>(0);
    auto *worker = new DiskWorker([deviceId, minutes] {
        *minutes = currentPollingTime(deviceId);
        // Success is reported in either case, since the settings supply a value when the facade
        // does not; the callback ignores the flag.
        return true;
    });
    DiskWorker::start(worker, receiver, [minutes, onRead = std::move(onRead)](bool) { onRead(*minutes); });
}

// Text that is no decimal number, or too large for an int, gives 0, which lies below the minimum
// and so counts as invalid. A minus sign is accepted: "-5" gives -5.
int SmartPollingSetting::entryValue(const QString &text)
{
    bool ok = false;
    const int value = withoutSpaces(text).toInt(&ok, 10);
    return ok ? value : 0;
}

QString SmartPollingSetting::entrySheet(bool valid, bool border)
{
    return QStringLiteral("QLineEdit {padding-left: 2px;padding-right: 2px;font-size: 14px;"
                          "background-color: #222222;%1color: %2;}")
        .arg(border ? QStringLiteral("border: 1px solid white;") : QString(),
             valid ? QStringLiteral("white") : QStringLiteral("red"));
}

void SmartPollingSetting::pollingTimeChanged()
{
    const bool valid = inRange(entryValue(m_entry->text()));
    m_entry->setStyleSheet(entrySheet(valid, false));
    m_apply->setEnabled(valid);
}

// Runs after pollingTimeChanged, so its decision on Apply is the one that stands. Both agree on
// empty text, which entryValue reads as 0.
void SmartPollingSetting::pollingTimeControlChanged()
{
    m_apply->setEnabled(!withoutSpaces(m_entry->text()).isEmpty() && inRange(entryValue(m_entry->text())));
}

void SmartPollingSetting::applyClicked()
{
    if (m_applying)
        return;
    const int value = entryValue(m_entry->text());
    // An empty, negative or unchanged entry closes the dialog as rejected without contacting the
    // enclosure. The sign is tested before the cast, which would turn -1 into 4294967295. A value
    // such as 75 is kept out earlier, by the disabled Apply button.
    if (withoutSpaces(m_entry->text()).isEmpty() || value < 0
        || static_cast<unsigned int>(value) == m_minutes) {
        reject();
        return;
    }
    // Must be set before the worker starts, so that done() already holds the dialog open.
    m_applying = true;
    m_apply->setEnabled(false);
    m_cancel->setEnabled(false);
    // The worker gets copies and so does not read the dialog's members from its own thread.
    const QString deviceId = m_deviceId;
    const auto minutes = static_cast<unsigned int>(value);
    auto *worker = new DiskWorker([deviceId, minutes] {
        // A missing facade counts as a refusal.
        return g_ZELKRaidAPI && g_ZELKRaidAPI->setDeviceSMARTPollingTime(deviceId, minutes);
    });
    DiskWorker::start(worker, this, [this, minutes](bool ok) { finishApply(ok, minutes); });
}

void SmartPollingSetting::finishApply(bool accepted, unsigned int minutes)
{
    m_applying = false;
    // Updated before the dialog ends, so code that reacts to its closing reads the new time from
    // pollingTime().
    if (accepted)
        m_minutes = minutes;
    // A refused time closes the dialog without a message; the old time stays.
    QDialog::done(accepted ? Accepted : Rejected);
}

// QDialog's accept() and reject() both end in done(), so this one check covers them. finishApply
// calls QDialog::done directly.
void SmartPollingSetting::done(int result)
{
    // While the enclosure is being asked, only its answer ends the dialog.
    if (m_applying)
        return;
    QDialog::done(result);
}
