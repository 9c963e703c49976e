/*
 * Lets the user choose a fan mode for one enclosure and sends it there. The list rows carry the
 * mode values as data, which getFanMode() turns back into a mode when the user applies. A worker
 * then does the update: success is logged, refreshes the device and accepts the dialog, while
 * failure is reported and rejects it.
 */
#include "FanSetting.h"

#include "ApplyHelper.h"
#include "DialogStyles.h"
#include "EnclosureClaim.h"
#include "OptionFailure.h"
#include "OptionWorkers.h"
#include "PushButton.h"
#include "RuriRerUtils.h"
#include "SnapshotGuard.h"

#include <QComboBox>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

FanSetting::FanSetting(const QString &deviceId, RURIRER_FAN_MODE current, QWidget *parent)
    : RuriRerFrameDialog(Placement::MainWindow, parent)
    , m_deviceId(deviceId)
{
    // Closes, saying so, once its enclosure leaves while it is open: nothing chosen here goes to another.
    EnclosureClaim::guard(this, m_deviceId);
    setObjectName(QStringLiteral("System Fan Speed"));
    setWindowIcon(QIcon(QStringLiteral(":/images/skarndesk.ico")));

    m_modes = new QComboBox(this);
    m_modes->setFixedSize(200, 28);
    DialogStyles::styleComboBox(m_modes);
    // The order here is the display order. Each row stores its mode as an integer, so rows can be
    // moved without changing what is applied.
    for (RURIRER_FAN_MODE mode :
         { RURIRER_FAN_MODE_AUTO, RURIRER_FAN_MODE_HIGH, RURIRER_FAN_MODE_MEDIUM, RURIRER_FAN_MODE_LOW })
        m_modes->addItem(RuriRerUtils::getInstance()->getFANModeString(mode), int(mode));
    // A mode that is not in the list gives -1, and the box stays on its first row, Auto.
    const int index = m_modes->findData(int(current));
    if (index >= 0)
        m_modes->setCurrentIndex(index);

    auto *grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(25);
    grid->setVerticalSpacing(10);
    grid->addWidget(
        DialogStyles::label(tr("Fan mode:"), QStringLiteral("font-size: 14px;color: white"), this, false), 0,
        0);
    grid->addWidget(m_modes, 0, 1, Qt::AlignLeft);
    grid->setColumnStretch(2, 1);

    auto *body = new QVBoxLayout;
    body->setContentsMargins(35, 0, 25, 25);
    body->setSpacing(0);
    body->addWidget(
        DialogStyles::label(tr("When set to Auto, the fan speed changes automatically according to the "
                               "internal temperature of the device."),
                            QStringLiteral("font-size: 13px;color: white"), this));
    body->addSpacing(15);
    body->addLayout(grid);
    body->addSpacing(20);
    body->addLayout(applyButtonRow());
    connect(applyButton(), &QAbstractButton::clicked, this, &FanSetting::applyClicked);
    // Connected after the current mode was selected, so that preselection does not enable the
    // apply button through the slot.
    connect(m_modes, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &FanSetting::slotFanSettingChanged);

    QVBoxLayout *column = frameColumn(5, tr("Configure Fan Mode"), false, 20, body);
    column->addStretch();
    fitToWidth(600, false);
}

RURIRER_FAN_MODE FanSetting::getFanMode() const
{
    // A box without a selection has no data, which converts to 0 and falls outside 1 to 4, giving
    // RURIRER_FAN_MODE_NONE. The range check also keeps other numbers from being cast to a mode.
    const int mode = m_modes->currentData().toInt();
    return mode >= 1 && mode <= 4 ? RURIRER_FAN_MODE(mode) : RURIRER_FAN_MODE_NONE;
}

// Any change of row enables the button, and going back to the starting mode does not disable it
// again.
void FanSetting::slotFanSettingChanged(int index)
{
    Q_UNUSED(index)
    if (applyButton())
        applyButton()->setEnabled(true);
}

void FanSetting::applyClicked()
{
    // Checked again at the click, because the enclosure may have gone while the dialog was open;
    // nothing is sent in that case.
    if (!SnapshotGuard::enclosureStillThere(tr("Configure Fan Mode"), m_deviceId)) {
        reject();
        return;
    }
    const RURIRER_FAN_MODE mode = getFanMode();
    auto *worker = new UpdateFanModeWorker(m_deviceId, mode);
    if (ApplyHelper::run(worker)) {
        ApplyHelper::writeLog(m_deviceId, 62, quint8(mode));
        ApplyHelper::refreshDevice();
        accept();
        return;
    }
    // A dialog that just closed would read as done.
    OptionFailure::tell(tr("Configure Fan Mode"), *worker, tr("%1 refused the new fan mode."), 63);
    // The worker is still read by the failure report above, so it must remain valid after run()
    // returns.
    reject();
}
