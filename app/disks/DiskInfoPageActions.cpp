// The disks page's actions: S.M.A.R.T. dialog, incompatibility message, bad-block scan,
// SSD trim, polling time, scan progress and the details panel.
#include "DiskInfoPage.h"

#include "CZELKRaidAPI.h"
#include "DialogPresenter.h"
#include "DiskWorker.h"
#include "EnclosureClaim.h"
#include "Logger.h"
#include "MainWindowPageServices.h"
#include "PushButton.h"
#include "RuriRerUtils.h"
#include "SMARTInfo.h"
#include "SmartPollingSetting.h"
#include "TextLabel.h"

#include <QComboBox>
#include <QHeaderView>
#include <QPainter>
#include <QTableWidget>

#include <cstring>
#include <memory>

// Runs what the user asks of a disk and keeps the details panel and the scan labels in step with
// the answers. A click or menu choice arrives as a tab-separated code, which itemClicked() splits
// and checks before it calls one action. Slow exchanges go to workers with the enclosure id noted
// at the start. When they finish, the panel and polling lines change only if deviceId() still
// gives that id, while trim answers are cached per enclosure either way.
void DiskInfoPage::itemClicked(const QString &code)
{
    const QStringList fields = code.split(QLatin1Char('\t'));
    bool ok = false;
    const int action = fields.value(0).toInt(&ok, 10);
    if (!ok)
        return;
    // The field count is part of the check, so a code with the wrong number of fields does
    // nothing. "1<tab>2" opens the S.M.A.R.T. dialog for slot 2, shown as Disk 3.
    if (action == ActionIncompatible && fields.size() == 4) {
        showIncompatibleMessage(fields);
    } else if (action == ActionSmartInfo && fields.size() == 2) {
        const int slot = fields[1].toInt(&ok, 10);
        // The slot indexes m_smartStates and m_smartBits unchecked further on, so it has to be
        // within kDiskSlots here.
        if (ok && slot >= 0 && slot < RuriRer::kDiskSlots)
            showSmartInfo(slot);
    } else if (action == ActionScan && fields.size() == 3) {
        scanDisk(fields[1], fields[2] == QLatin1String("1"));
    }
}

// Expects the four fields statusCell() builds: action, disk number counted from 1, enclosure id,
// product name. The number is printed as it comes, with nothing added.
void DiskInfoPage::showIncompatibleMessage(const QStringList &fields)
{
    // The link line is rich text: device texts are escaped.
    const QString text
        = tr("A PXA external RAID adapter is installed inside the following Zelk RAID device:\n"
             "Device: %1 (%2)\nDisk: %3\nThis configuration is not supported. The PXA RAID "
             "adapter must be installed in a computer or NAS.")
              .arg(fields[3].toHtmlEscaped(), fields[2].toHtmlEscaped(), fields[1].toHtmlEscaped());
    RuriRerUtils::getInstance()->showMessageBox(tr("Incompatible External RAID Device Configuration"),
                                                QString(), QMessageBox::Ok, QMessageBox::Critical, text, 0,
                                                QString(), nullptr);
}

void DiskInfoPage::showSmartInfo(int slot)
{
    const bool temperatureWarning = DiskPageRules::temperatureWarning(m_smartStates[slot], m_smartBits[slot]);
    SMARTInfo dialog(tr("Disk %1").arg(slot + 1), m_info.get(), slot, temperatureWarning, nullptr);
    // It shows the enclosure's disk: it closes as the enclosure leaves, as the disk pop-up's does.
    EnclosureClaim::follow(&dialog, deviceId());
    Qcommon::DialogPresenter::exec(&dialog);
}

void DiskInfoPage::scanDisk(const QString &serial, bool stop)
{
    // Asked of the enclosure shown now: one that leaves (or gives way to another) meanwhile is sent nothing.
    const QString id = deviceId();
    if (!EnclosureClaim::confirmFor(id, tr("Scan Disks for Bad Blocks"),
                                    stop ? tr("Are you sure you want to stop scanning disks for bad blocks?")
                                         : tr("This might take a long time. Continue?"),
                                    QMessageBox::Question, [this] { return deviceId(); }))
        return;
    // The last field of the code means stop, while the worker is told whether to scan, hence the
    // negation. No completion handler is passed.
    DiskWorker::start(new ScanDiskWorker(id, serial, !stop, *m_info), nullptr);
}

void DiskInfoPage::slotUpdateMediaPatrolProgress(QString id, uint slot, _SATA_PORT *port)
{
    if (!port || id != deviceId() || slot >= uint(RuriRer::kDiskSlots))
        return;
    // Copied before the lookup, because both the serial that finds the label and the activity bit
    // are read from the new record. The snapshot is thus updated even when no label shows the
    // scan.
    memcpy(&m_info->sataPorts[slot], port, sizeof(_SATA_PORT));
    TextLabel *label = m_scanLabels.value(
        DiskPageRules::fieldText(m_info->sataPorts[slot].serial, sizeof(_SATA_PORT::serial)));
    // Bit 0 of activity marks a running scan; once it is clear, the label keeps its last text.
    if (!label || !(m_info->sataPorts[slot].activity & 0x1))
        return;
    const QString text = DiskPageRules::scanningText(m_info->sataPorts[slot].scanProgress);
    // The full text has to be set before elideStatusInCell(), which cuts its version from
    // fullText().
    label->SetText(text);
    label->setToolTip(text);
    // A longer figure may need a wider column; then the same room as when the row was built: the
    // animation and the margins come first, and the closing ")%" would otherwise run under the menu column.
    fitColumns();
    elideStatusInCell(label);
}

void DiskInfoPage::slotDiskSelChanged(int)
{
    // Everything is hidden first, so whichever branch follows shows exactly one of the panel and
    // the two tables.
    m_panel->hide();
    m_fullTable->hide();
    m_compactTable->hide();
    const QVariant data = m_selector->currentData();
    // An entry without disk data, or no selection at all, means the table view. update() is needed
    // in both branches because paintEvent() draws its line only while the panel is not hidden.
    if (!data.canConvert<DiskDetailInfo>()) {
        currentTable()->show();
        update();
        return;
    }
    // The panel must hold the new disk before the trim request, which takes the serial from
    // m_panel->disk().
    m_panel->showDisk(data.value<DiskDetailInfo>());
    if (m_panel->disk().ssd && m_panel->disk().trimSupport != 0)
        requestTrimState();
    m_panel->show();
    update();
}

// Shows the cached answer for the enclosure at once, then asks a worker for a fresh one.
// m_trimAskedFor names the request under way, so choosing the same disk again does not start a
// second.
void DiskInfoPage::requestTrimState()
{
    const QString id = deviceId();
    const QString key = id + QLatin1Char('\t') + m_panel->disk().serial;
    m_panel->setTrim(m_trimStates.value(id, DiskDetailsPanel::TrimUnknown));
    if (key == m_trimAskedFor)
        return;
    // Asked again only when the chosen disk or the enclosure changes, never on the GUI thread.
    m_trimAskedFor = key;
    // Shared by both lambdas: the worker writes the flag and the completion handler reads it,
    // after this method has returned.
    auto enabled = std::make_shared<bool>(false);
    auto *worker = new DiskWorker(
        [id, enabled] { return RuriRerUtils::getInstance()->isTrimEnabled(id, *enabled); }, false);
    DiskWorker::start(worker, this, [this, id, key, enabled](bool ok) {
        // The answer is cached even if another disk has been chosen meanwhile. A failure drops the
        // old entry, so the state goes back to unknown.
        if (ok)
            m_trimStates.insert(id,
                                *enabled ? DiskDetailsPanel::TrimEnabled : DiskDetailsPanel::TrimDisabled);
        else
            m_trimStates.remove(id);
        // If disk B was chosen while A's answer was pending, the mark now names B and must stay
        // until B's own answer arrives.
        if (key == m_trimAskedFor)
            m_trimAskedFor.clear(); // the next choice of this disk may ask again
        // isHidden() tells whether the panel itself was hidden, so it still gets the answer while
        // the whole page is out of view.
        const bool shown = !m_panel->isHidden() && deviceId() == id
            && id + QLatin1Char('\t') + m_panel->disk().serial == key;
        if (shown && m_panel->disk().trimSupport != 0)
            m_panel->setTrim(m_trimStates.value(id, DiskDetailsPanel::TrimUnknown));
    });
}

void DiskInfoPage::linkActivatedEnableTrimSlot(const QString &)
{
    // The id is fixed before the question, so trim is enabled on the enclosure that was shown when
    // the link was clicked.
    const QString id = deviceId();
    if (!EnclosureClaim::confirmFor(id, QString(), tr("Enable SSD Trim?"), QMessageBox::Question))
        return;
    auto *worker = new DiskWorker([id] { return RuriRerUtils::getInstance()->setTrimEnable(id, true); });
    DiskWorker::start(worker, this, [this, id](bool ok) { enableTrimFinished(id, ok); });
}

// Runs when the worker is done. A failure is only logged and leaves the cached state and the panel
// as they were.
void DiskInfoPage::enableTrimFinished(const QString &id, bool ok)
{
    if (!ok) {
        QCOMMON_LOG(Error, "DiskInfoPage::linkActivatedEnableTrimSlot failed");
        return;
    }
    QCOMMON_LOG(Debug, "DiskInfoPage::linkActivatedEnableTrimSlot success");
    // Trim is a setting of the whole enclosure.
    m_trimStates.insert(id, DiskDetailsPanel::TrimEnabled);
    // The panel may show another disk or enclosure by now, so the checks are made again on what it
    // holds.
    if (deviceId() == id && !m_panel->isHidden() && m_panel->disk().ssd && m_panel->disk().trimSupport != 0)
        m_panel->setTrim(DiskDetailsPanel::TrimEnabled);
    RuriRerUtils::getInstance()->showMessageBox(QString(), tr("SSD Trim has been enabled."), QMessageBox::Ok,
                                                QMessageBox::Information);
}

// Reads the current polling time first and opens the dialog from the completion handler.
// m_pollingBusy keeps further clicks from starting another read in the meantime.
void DiskInfoPage::smartSetting()
{
    if (m_pollingBusy)
        return;
    m_pollingBusy = true;
    const QString id = deviceId();
    SmartPollingSetting::readPollingTime(id, this, [this, id](unsigned int minutes) {
        // Cleared before the dialog opens, so that cancelling it cannot leave the setting blocked.
        m_pollingBusy = false;
        SmartPollingSetting dialog(id, minutes, nullptr);
        if (Qcommon::DialogPresenter::exec(&dialog) != QDialog::Accepted)
            return;
        // The timer belongs to the enclosure asked about and is updated even if the page shows
        // another one; the page's own lines are not.
        if (MainWindowPageServices *window = MainWindowPageServices::instance())
            window->updateSmartPollingTimer(id, dialog.pollingTime());
        if (deviceId() == id)
            setPollingLines(dialog.pollingTime());
    });
}

void DiskInfoPage::showTip(QWidget *button, const QString &text)
{
    MainWindowPageServices *window = MainWindowPageServices::instance();
    if (!window || !button)
        return;
    // For a 20 by 20 button at (100, 200) on the screen, the tip goes to (145, 220).
    const QPoint at = button->mapToGlobal(QPoint(0, 0)) + QPoint(2 * button->width() + 5, button->height());
    window->showTip(text, 0, at);
}

void DiskInfoPage::showLifeLeftInfo()
{
    showTip(m_panel->lifeInfoButton(),
            tr("Estimated remaining life is a manufacturer-specific value calculated by the disk's firmware. "
               "When "
               "the value reaches 0, you should replace the disk.\n\nThis information is only available for "
               "SSDs."));
}

void DiskInfoPage::showTrimInfo()
{
    showTip(m_panel->trimInfoButton(),
            tr("SSD Trim cleans deleted data blocks on the disk to maintain SSD write "
               "performance."));
}

void DiskInfoPage::sizeChange()
{
    const QPoint selectorTop = m_selector->mapTo(this, QPoint(0, 0));
    // The height left below the selector. On a page 600 high with the selector at 40 and 30 high,
    // that is 530, giving a separator of 480. At 50 or less the old height stays, so it never gets
    // zero or a negative one.
    const int h = height() - selectorTop.y() - m_selector->height();
    if (h > 50)
        m_panel->setSeparatorHeight(h - 50);
}

void DiskInfoPage::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (m_panel->isHidden())
        return;
    QPainter painter(this);
    painter.setPen(QPen(QColor(255, 255, 255, 6), 1));
    // mapTo() is used because the selector's own coordinates are relative to its parent, which
    // need not be the page.
    const int y = m_selector->mapTo(this, QPoint(0, m_selector->height())).y() + 15;
    painter.drawLine(14, y, width() - 28, y);
}
