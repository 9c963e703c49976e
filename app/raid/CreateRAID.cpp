#include "CreateRAID.h"

#include "CZELKRaidAPI.h"
#include "DesktopLauncher.h"
#include "DialogPlacement.h"
#include "DialogPresenter.h"
#include "EnclosureClaim.h"
#include "HalvdeskResources.h"
#include "MainWindowPageServices.h"
#include "PushButton.h"
#include "RaidCommon.h"
#include "Retranslated.h"
#include "RuriRerUtils.h"
#include "SizeUnits.h"
#include "SnapshotGuard.h"
#include "Switch.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <cstring>

namespace {
constexpr std::uint32_t kBitPriority = 1u << 6;
constexpr std::uint32_t kBitSpares = 1u << 13;
constexpr std::uint32_t kBitOverProvisioning = 1u << 14;
constexpr std::uint32_t kBitNoMixing = 1u << 24;
/// The over-provisioning percentage Select sets for a group of SSDs.
constexpr int kDefaultOverProvisioning = 10;
/// The maker's article on SSD over-provisioning (opened only through the desktop launcher).
const char *kOverProvisioningArticle = "https://www.zelk.example/support/ssd-over-provisioning";

const char *kComboStyle
    = "QComboBox { border: 1px solid #848484; border-radius: 4px; background-color: #313131; color: white;"
      " font-size: 14px; padding-left: 10px; }"
      "QComboBox:disabled { color: #848484; border-color: #5A5A5A; }"
      "QComboBox::drop-down { border: none; width: 24px; }"
      "QComboBox::down-arrow { image: url(:/images/ic_downlist_down.png); }"
      "QComboBox QAbstractItemView { background-color: #313131; color: white; font-size: 14px;"
      " selection-background-color: #4A90E2; }";
const char *kFieldStyle = "QLineEdit { color: white; font-size: 14px; background-color: #222222;"
                          " border: 1px solid #848484; }";
const char *kFieldErrorStyle = "QLineEdit { color: #FF4545; font-size: 14px; background-color: #222222;"
                               " border: 1px solid #848484; }";

bool isSsd(int mediaKind)
{
    return mediaKind == RURIRER_VENDOR_PRODUCT_VENDOR_SSD || mediaKind == RURIRER_VENDOR_PRODUCT_SSD;
}

QString levelDescription(int level)
{
    switch (level) {
    case RURIRER_RAIDTYPE_SINGLE:
        return CreateRAID::tr(
            "Single can be selected when there is only one disk. Single mode is not RAID and does "
            "not provide any disk failure protection.\nThis RAID type should be paired with a data "
            "backup plan.");
    case RURIRER_RAIDTYPE_RAID0:
        return CreateRAID::tr(
            "RAID 0 can be selected when two or more disks are available. It allows all of the "
            "disk capacity to be used but does not provide any disk failure protection.");
    case RURIRER_RAIDTYPE_RAID1:
        return CreateRAID::tr(
            "RAID 1 can be selected when two disks are available. It protects against one disk "
            "failure.\nRAID 1 should be used when only two disks are available.");
    case RURIRER_RAIDTYPE_JBOD:
        return CreateRAID::tr(
            "JBOD can be selected when two or more disks are available. It allows all of the disk "
            "capacity to be used but does not provide any disk failure protection or performance "
            "benefits.");
    case RURIRER_RAIDTYPE_RAID5:
        return CreateRAID::tr(
            "RAID 5 can be selected when three disks are available. It protects against one disk "
            "failure.\nRAID 5 is recommended for backups. It combines disk failure protection with "
            "high capacity and read performance.");
    case RURIRER_RAIDTYPE_RAID6:
        return CreateRAID::tr(
            "RAID 6 can be selected when four disks are available. It protects against two disks "
            "failures.\n RAID 6 is recommended for business and general storage use. It provided "
            "high disk failure protection and read performance.");
    case RURIRER_RAIDTYPE_RAID10:
        return CreateRAID::tr(
            "RAID 10 can be selected when 4 disks are available. Every two disks are paired using "
            "RAID 1 for failure protection.\nRAID 10 is recommended for application or database "
            "storage. You will lose half of the total storage space in exchange for high failure "
            "protection with optimized write performance.");
    default:
        return {};
    }
}

QString levelPlaceholder(int level)
{
    switch (level) {
    case RURIRER_RAIDTYPE_SINGLE:
        return CreateRAID::tr("Select one disk");
    case RURIRER_RAIDTYPE_JBOD:
        return CreateRAID::tr("Select at least 2 disks for JBOD");
    case RURIRER_RAIDTYPE_RAID0:
        return CreateRAID::tr("Select at least 2 disks for RAID 0");
    case RURIRER_RAIDTYPE_RAID1:
        return CreateRAID::tr("Select 2 disks for RAID 1");
    case RURIRER_RAIDTYPE_RAID5:
        return CreateRAID::tr("Select at least 3 disks for RAID 5");
    case RURIRER_RAIDTYPE_RAID6:
        return CreateRAID::tr("Select at least 4 disks for RAID 6");
    case RURIRER_RAIDTYPE_RAID10:
        return CreateRAID::tr("Select 4 disks for RAID 10");
    default:
        return CreateRAID::tr("----- Select disks -----");
    }
}

QLabel *caption(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setStyleSheet(QStringLiteral("font-size: 14px; color: white;"));
    return label;
}
} // namespace

CreateRAID::CreateRAID(const _CONTROLLER_INFO &info, QWidget *parent)
    : QDialog(parent)
{
    // Closes, saying so, once its enclosure leaves while it is open: nothing chosen here goes to another.
    EnclosureClaim::guard(this, RuriRer::textOf(info.deviceId, sizeof info.deviceId));
    Qcommon::initResources();
    setObjectName(QStringLiteral("Create RAID Group"));
    setWindowTitle(tr("Create RAID Group"));
    setWindowIcon(QIcon(QStringLiteral(":/images/halvdesk.ico")));
    setWindowFlags(Qt::FramelessWindowHint | Qt::CustomizeWindowHint);
    m_info = info;
    std::memset(&m_volume, 0, sizeof m_volume);
    updateLayout();

    connect(m_members, &DiskComboBox::updateSelection, this, &CreateRAID::UpdateInfoForDiskSelectionChange,
            Qt::DirectConnection);
    connect(m_members, &DiskComboBox::checkError, this, &CreateRAID::slotCheckError, Qt::DirectConnection);
    connect(m_members, &QComboBox::editTextChanged, this, &CreateRAID::diskLabelUpdatedSlot);
    connect(m_members, &DiskComboBox::selClicked, this, &CreateRAID::slotSelClicked);
    if (m_spares)
        connect(m_spares, &DiskComboBox::selClicked, this, &CreateRAID::slotSelClicked);
    connect(m_levelList, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CreateRAID::raidIndexChangedSlot);
    connect(m_createButton, &QPushButton::clicked, this, &CreateRAID::applyClicked);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_opSwitch, &QAbstractButton::clicked, this, &CreateRAID::ssdOPBtnClicked);
    connect(m_reservedField, &QLineEdit::textChanged, this, &CreateRAID::reservedSpaceChanged);

    for (DiskComboBox *selector : { m_members, m_spares }) {
        if (!selector)
            continue;
        selector->installEventFilter(this);
    }
    m_opLink->installEventFilter(this);

    if (QWidget *main = DialogPlacement::mainWindow())
        move(main->x() + main->width() / 2 - 307, main->y() + main->height() / 2 - 120);
    m_opPercentage = 10;
    std::memset(m_lastStatus, 0, sizeof m_lastStatus);
    std::memset(m_lastValue, 0, sizeof m_lastValue);
    connect(this, &CreateRAID::initContinue, this, &CreateRAID::continueSlot, Qt::DirectConnection);
    emit initContinue();
}

CreateRAID::~CreateRAID() = default;

QString CreateRAID::deviceId() const
{
    return RuriRer::textOf(m_info.deviceId, sizeof m_info.deviceId);
}

int CreateRAID::currentLevel() const
{
    return m_levelList->currentIndex() < 0 ? -1 : m_levelList->currentData(Qt::UserRole).toInt();
}

void CreateRAID::setGray(QWidget *widget, bool gray)
{
    if (!widget)
        return;
    if (auto *label = qobject_cast<QLabel *>(widget))
        label->setStyleSheet(QStringLiteral("font-size: 14px; color: %1;").arg(gray ? "#848484" : "white"));
}

void CreateRAID::setPlaceholder(DiskComboBox *selector, const QString &text)
{
    if (!selector)
        return;
    QLineEdit *edit = selector->lineEdit();
    edit->setPlaceholderText(
        edit->fontMetrics().elidedText(text, Qt::ElideRight, qMax(edit->width() - 10, 50)));
}

void CreateRAID::updateLayout()
{
    setStyleSheet(QStringLiteral("CreateRAID { border: 1px solid #626262; background-color: #262626; }"));
    const std::uint32_t bits = m_info.capabilities;

    auto *title = new QLabel(tr("Create RAID Group"), this);
    title->setStyleSheet(QStringLiteral("font-size: 13px; color: white;"));
    title->setAlignment(Qt::AlignCenter);
    title->setFixedHeight(28);
    title->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto notice = [this](const QString &text) {
        auto *label = new QLabel(text, this);
        label->setStyleSheet(QStringLiteral("font-size: 14px; color: #FF4545;"));
        label->setWordWrap(true);
        label->setContentsMargins(0, 0, 0, 10);
        label->hide();
        return label;
    };
    m_notEnoughNotice
        = notice(tr("There are not enough disks to create a RAID group. Add new disks to the enclosure "
                    "and replace any abnormal disks."));
    m_oneGroupNotice = notice(tr("You are only allowed to create one RAID group."));

    m_levelList = new QComboBox(this);
    m_members = new DiskComboBox(&m_volume, DISKCOMBO_MEMBERS, bits & kBitNoMixing, false, this);
    for (QComboBox *box : { static_cast<QComboBox *>(m_levelList), static_cast<QComboBox *>(m_members) })
        box->setFixedSize(447, 30);
    m_levelList->setStyleSheet(QLatin1String(kComboStyle));
    m_members->setCurrentIndex(-1);
    Retranslated::accessibleName(m_levelList, [] { return tr("RAID Level"); });
    Retranslated::accessibleName(m_members, [] { return tr("Member Disks"); });
    m_members->lineEdit()->setPlaceholderText(tr("----- Select disks -----"));

    auto *form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    form->setHorizontalSpacing(10);
    form->setVerticalSpacing(10);
    m_levelCaption = caption(tr("RAID type:"), this);
    m_disksCaption = caption(tr("Disks:"), this);
    form->addRow(m_levelCaption, m_levelList);
    form->addRow(m_disksCaption, m_members);
    if (bits & kBitPriority) {
        m_priorityCaption = caption(tr("Resync priority:"), this);
        m_priorityList = new QComboBox(this);
        Retranslated::accessibleName(m_priorityList, [] { return tr("Resync Priority"); });
        m_priorityList->setFixedSize(447, 30);
        m_priorityList->setStyleSheet(QLatin1String(kComboStyle));
        form->addRow(m_priorityCaption, m_priorityList);
    }
    if (bits & kBitSpares) {
        m_spareCaptionRow = new QWidget(this);
        auto *row = new QHBoxLayout(m_spareCaptionRow);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(4);
        m_spareCaption = caption(tr("Spare Disk:"), m_spareCaptionRow);
        auto *info = new Qcommon::PushButton(m_spareCaptionRow);
        info->setImage(QStringLiteral(":/images/ic_fun_info.png"),
                       QStringLiteral(":/images/ic_fun_info.png"));
        info->handCursorOnHover = true;
        Retranslated::accessibleName(info, [] { return tr("Spare Disk Information"); });
        connect(info, &QPushButton::clicked, this, &CreateRAID::showSpareInfo);
        row->addWidget(m_spareCaption);
        row->addWidget(info);
        row->addStretch();
        m_spares = new DiskComboBox(nullptr, DISKCOMBO_SPARES, true, false, this);
        Retranslated::accessibleName(m_spares, [] { return tr("Spare Disks"); });
        m_spares->setFixedSize(447, 30);
        m_spares->setCurrentIndex(-1);
        m_spares->lineEdit()->setPlaceholderText(tr("----- Select disks -----"));
        form->addRow(m_spareCaptionRow, m_spares);
    }

    m_opCaption = caption(tr("SSD Over-Provisioning:"), this);
    setGray(m_opCaption, true);
    m_opPanel = new QWidget(this);
    auto *panel = new QVBoxLayout(m_opPanel);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->setSpacing(0);
    panel->addStrut(447);
    m_opSwitch = new Switch(m_opPanel);
    m_opSwitch->setEnabled(false);
    Retranslated::accessibleName(m_opSwitch, [] { return tr("SSD Over-Provisioning"); });
    m_opSwitch->setChecked(true);
    m_opLink = new QLabel(m_opPanel);
    m_opLink->setTextFormat(Qt::RichText);
    m_opLink->setText(
        tr("Reserve space on the SSDs to improve write performance and disk life span. For more "
           "information, click <a href=%1>here</a>.")
            .arg(QStringLiteral("\"%1\" style=\"color: #68BDFF\"")
                     .arg(QLatin1String(kOverProvisioningArticle))));
    m_opLink->setStyleSheet(QStringLiteral("font-size: 13px; color: white;"));
    m_opLink->setWordWrap(true);
    m_opLink->setFocusPolicy(Qt::NoFocus);
    // The link goes through the launcher, which opens only https pages.
    m_opLink->setOpenExternalLinks(false);
    connect(m_opLink, &QLabel::linkActivated, this,
            [](const QString &link) { Qcommon::DesktopLauncher::instance()->openUrl(QUrl(link)); });
    auto *noteRow = new QHBoxLayout;
    noteRow->setSpacing(6);
    m_opNoteIcon = new QLabel(m_opPanel);
    m_opNoteIcon->setPixmap(QPixmap(QStringLiteral(":/images/ic_remind.png")));
    m_opNote = new QLabel(tr("SSD over provisioning is not supported when using RAID 0 or JBOD."), m_opPanel);
    m_opNote->setStyleSheet(QStringLiteral("font-size: 13px; color: #459EFF;"));
    m_opNote->setWordWrap(true);
    noteRow->addWidget(m_opNoteIcon, 0, Qt::AlignTop);
    noteRow->addWidget(m_opNote, 1);
    m_reservedRow = new QWidget(m_opPanel);
    auto *reserved = new QHBoxLayout(m_reservedRow);
    reserved->setContentsMargins(0, 0, 0, 0);
    reserved->setSpacing(8);
    m_reservedField = new QLineEdit(m_reservedRow);
    m_reservedField->setFixedSize(50, 28);
    m_reservedField->setPlaceholderText(QStringLiteral("1-60"));
    Retranslated::accessibleName(m_reservedField, [] { return tr("Reserved space"); });
    m_reservedField->setStyleSheet(QLatin1String(kFieldStyle));
    m_reservedResult = new QLabel(
        QStringLiteral("% = ") + SizeUnits::text(QStringLiteral("0"), SizeUnits::Unit::GB), m_reservedRow);
    m_reservedResult->setStyleSheet(QStringLiteral("font-size: 14px; color: white;"));
    reserved->addWidget(caption(tr("Reserved Space:"), m_reservedRow));
    reserved->addWidget(m_reservedField);
    reserved->addWidget(m_reservedResult);
    reserved->addStretch();
    panel->addWidget(m_opSwitch, 0, Qt::AlignLeft);
    panel->addSpacing(12);
    panel->addWidget(m_opLink);
    panel->addSpacing(10);
    panel->addLayout(noteRow);
    panel->addSpacing(10);
    panel->addWidget(m_reservedRow);
    form->addRow(m_opCaption, m_opPanel);
    for (QWidget *widget : { static_cast<QWidget *>(m_opCaption), static_cast<QWidget *>(m_opLink),
                             static_cast<QWidget *>(m_opNote), static_cast<QWidget *>(m_opNoteIcon),
                             static_cast<QWidget *>(m_opSwitch), m_reservedRow })
        widget->hide();
    // The panel's spacing would leave a blank band under the form while nothing in it shows.
    m_opPanel->hide();

    m_createButton = new Qcommon::PushButton(tr("Create"), this);
    m_cancelButton = new Qcommon::PushButton(tr("Cancel"), this);
    for (Qcommon::PushButton *button : { m_createButton, m_cancelButton }) {
        button->KAVOStyle3();
        button->handCursorOnHover = true;
    }
    m_createButton->setEnabled(false);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch();
    buttons->addWidget(m_createButton);
    buttons->addWidget(m_cancelButton);

    auto *body = new QVBoxLayout;
    body->setContentsMargins(35, 25, 25, 25);
    body->setSpacing(0);
    body->addWidget(m_notEnoughNotice);
    body->addWidget(m_oneGroupNotice);
    body->addLayout(form);
    body->addSpacing(20);
    body->addLayout(buttons);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(1, 1, 1, 0);
    outer->setSpacing(0);
    outer->setSizeConstraint(QLayout::SetFixedSize);
    outer->addWidget(title);
    outer->addLayout(body);
}

void CreateRAID::continueSlot()
{
    const QString id = deviceId();
    if (!g_ZELKRaidAPI || !g_ZELKRaidAPI->isDeviceExisted(id))
        return;
    RAID_MODE mode = RAID_MODE_NOT_READ;
    if (g_ZELKRaidAPI->getRAIDModeInfo(id, mode) && mode == RAID_MODE_HARDWARE) {
        RaidCommon::showModeSwitchNotice(tr("Create RAID Group"), tr("Learn more: Mode Switch Settings"));
        if (MainWindowPageServices *host = MainWindowPageServices::instance())
            host->refreshDevice();
        return;
    }
    offerLevels(offeredLevels());
    m_offered = offeredDisks();
    fillDisks(m_offered);
    m_members->setCurrentIndex(-1);
    m_ready = true;
}

QList<int> CreateRAID::offeredLevels()
{
    RuriRerUtils *utils = RuriRerUtils::getInstance();
    QList<RURIRER_RAIDTYPE> supported;
    utils->getSupportedRAIDType(&m_info, &supported);
    QList<int> levels;
    for (RURIRER_RAIDTYPE level : qAsConst(supported)) {
        if (!utils->getRAIDNamebyType(RURIRER_CONTROLLERTYPE(m_info.controllerType), level, 0).isEmpty())
            levels << int(level);
    }
    return levels;
}

void CreateRAID::offerLevels(const QList<int> &levels)
{
    RuriRerUtils *utils = RuriRerUtils::getInstance();
    const int kept = currentLevel();
    m_levels = levels;
    {
        const QSignalBlocker blocker(m_levelList);
        m_levelList->clear();
        for (int level : levels) {
            m_levelList->addItem(
                utils->getRAIDNamebyType(RURIRER_CONTROLLERTYPE(m_info.controllerType), uchar(level), 0),
                level);
            m_levelList->setItemData(m_levelList->count() - 1,
                                     QStringLiteral("<html><head/><body><p>%1</p></body></html>")
                                         .arg(levelDescription(level).toHtmlEscaped().replace(
                                             QLatin1Char('\n'), QLatin1String("<br>"))),
                                     Qt::ToolTipRole);
        }
        // The level chosen stays while it is still offered.
        if (m_levelList->count() > 0)
            m_levelList->setCurrentIndex(qMax(0, m_levelList->findData(kept)));
    }
    if (m_levelList->count() > 0)
        raidIndexChangedSlot(m_levelList->currentIndex());
    const bool limit = g_ZELKRaidAPI && g_ZELKRaidAPI->isRAIDCntReachLimit(deviceId());
    const bool open = !limit && m_levelList->count() > 0;
    m_oneGroupNotice->setVisible(limit);
    m_notEnoughNotice->setVisible(!limit && !open);
    m_levelList->setEnabled(open);
    m_members->setEnabled(open);
    m_disksCaption->setEnabled(open);
    m_levelCaption->setEnabled(open);
    for (QLabel *label : { m_disksCaption, m_levelCaption })
        setGray(label, !open);
    if (!open) {
        m_members->clearItemSlots();
        for (QLabel *label : { m_priorityCaption, m_spareCaption })
            setGray(label, true);
        m_members->lineEdit()->setPlaceholderText(QString());
        if (m_spares)
            m_spares->lineEdit()->setPlaceholderText(QString());
    } else if (m_priorityList && m_priorityList->count() == 0) {
        const QSignalBlocker blocker(m_priorityList);
        m_priorityList->addItem(tr("Service First (Low speed)"), 2);
        m_priorityList->addItem(tr("Default (Medium speed)"), 3);
        m_priorityList->addItem(tr("Resync First (High speed)"), 4);
        m_priorityList->setCurrentIndex(m_priorityList->findData(3));
    }
}

QList<CreateRAID::OfferedDisk> CreateRAID::offeredDisks()
{
    QList<OfferedDisk> offered;
    const QString id = deviceId();
    if (!g_ZELKRaidAPI || g_ZELKRaidAPI->isRAIDCntReachLimit(id))
        return offered;
    RuriRerUtils *utils = RuriRerUtils::getInstance();
    _DISK_SPACE free {};
    const int count = qBound(0, g_ZELKRaidAPI->getAvailFreeDisks(id, &free, false), 8);
    for (int i = 0; i < count; ++i) {
        const uchar slot = free.ports[i];
        if (slot >= RuriRer::kDiskSlots)
            continue;
        const quint64 freeUnits = g_ZELKRaidAPI->getDiskFreeCapacity(id, slot);
        const quint64 total = g_ZELKRaidAPI->getDiskActualCapacity(id, slot);
        const quint64 used = total >= freeUnits ? total - freeUnits : 0;
        OfferedDisk disk;
        disk.slot = slot;
        disk.usage = DiskComboBox::usagePercent(used, total);
        utils->getCapacityInGB(false, ulong(used), disk.used);
        utils->getCapacityInGB(false, ulong(total), disk.total);
        DISK_STATUS_ICON status = DISK_STATUS_ICON_NO_DISK;
        DISK_STATUS_ICON smart = DISK_STATUS_ICON_NO_DISK;
        int value = m_lastValue[slot];
        utils->getDiskDisplayStatusIconType(&m_info, slot, status, smart,
                                            DISK_STATUS_ICON(m_lastStatus[slot]), false, &value,
                                            m_lastValue[slot]);
        m_lastStatus[slot] = smart;
        m_lastValue[slot] = value;
        if (status == DISK_STATUS_ICON_NO_DISK)
            continue;
        disk.ssd = isSsd(m_info.sataPorts[slot].mediaKind);
        const DISK_STATUS_ICON look = DiskComboBox::rowLook(status, smart);
        disk.icon = DiskComboBox::rowIcon(disk.ssd, look);
        disk.tooltip = look == DISK_STATUS_ICON_NORMAL ? tr("Good")
            : look == DISK_STATUS_ICON_ERROR           ? tr("Error")
                                                       : tr("Warning");
        disk.disabled = look != DISK_STATUS_ICON_NORMAL;
        offered << disk;
    }
    return offered;
}

void CreateRAID::fillDisks(const QList<OfferedDisk> &disks)
{
    m_members->deleteDisk();
    bool anyEnabled = false;
    for (const OfferedDisk &disk : disks) {
        anyEnabled = anyEnabled || !disk.disabled;
        m_members->addDisk(tr("Disk %1").arg(disk.slot + 1), disk.used, disk.total, disk.icon, QSize(22, 22),
                           disk.slot, disk.usage, disk.disabled, disk.tooltip, disk.ssd,
                           DISKITEM_DISK_WITH_BAR);
    }
    if (m_members->getDiskNum() > 0)
        m_members->addDisk(QString(), QString(), QString(), QStringLiteral(":/images/ic_disk_small.png"),
                           QSize(0, 0), 0, 0, !anyEnabled, QString(), false, DISKITEM_HEADER_WITH_CAPTION);
}

void CreateRAID::followDisks(const _CONTROLLER_INFO &info)
{
    // The record the rows are built from is the one Create checks the chosen disks against.
    m_info = info;
    const QList<int> levels = offeredLevels();
    const QList<OfferedDisk> offered = offeredDisks();
    if (levels == m_levels && offered == m_offered)
        return;
    const QList<int> chosen = m_members->committedSlots();
    m_members->hidePopup();
    if (levels != m_levels)
        offerLevels(levels);
    m_offered = offered;
    {
        const QSignalBlocker blocker(m_members);
        fillDisks(offered);
    }
    // The disks chosen stay chosen while every one of them is still offered; else the choice starts anew.
    bool kept = !chosen.isEmpty() && m_levelList->isEnabled();
    for (int slot : chosen) {
        const auto disk = std::find_if(offered.cbegin(), offered.cend(),
                                       [slot](const OfferedDisk &each) { return each.slot == slot; });
        kept = kept && disk != offered.cend() && !disk->disabled;
    }
    if (kept) {
        for (int slot : chosen) {
            if (DiskItem *row = m_members->itemAt(m_members->getSelIndex(uchar(slot))))
                row->setClick(true);
        }
        m_members->slotItemSelChanged();
        m_members->selItemSlots();
    } else {
        m_members->clearItemSlots();
    }
    m_members->setCurrentIndex(-1);
}

void CreateRAID::runFor(const _CONTROLLER_INFO &info, QPointer<CreateRAID> *open)
{
    CreateRAID dialog(info, nullptr);
    if (!dialog.isReady())
        return;
    if (open)
        *open = &dialog;
    Qcommon::DialogPresenter::exec(&dialog);
}

void CreateRAID::enclosureChanged(const _CONTROLLER_INFO &info)
{
    if (result() != 0)
        return;
    if (!SnapshotGuard::sameEnclosure(m_info, info)
        || (g_ZELKRaidAPI && g_ZELKRaidAPI->isRAIDCntReachLimit(deviceId()))) {
        reject();
        // Its enclosure left (the page behind shows another): said, so the user's choice does not just
        // vanish.
        SnapshotGuard::enclosureStillThere(tr("Create RAID Group"), deviceId());
        return;
    }
    // Opened as its disks were read (a disk just put in, a group just removed), it offers them once read;
    // not while Create asks about the disks as chosen.
    if (m_ready && !m_applying)
        followDisks(info);
}

bool CreateRAID::selectLevel(int level)
{
    const int index = m_levelList->findData(level);
    if (index < 0)
        return false;
    m_levelList->setCurrentIndex(index);
    return true;
}

void CreateRAID::selectMembers(const QList<int> &ports)
{
    for (int slot : ports) {
        if (DiskItem *row = m_members->itemAt(m_members->getSelIndex(uchar(slot))))
            row->setClick(true);
    }
    // As a user does: Select takes the ticks only while it is offered.
    DiskItem *header = m_members->itemAt(m_members->listWidget()->count() - 1);
    if (header && header->selectButton())
        header->selectButton()->click();
}

void CreateRAID::selectSpares(const QList<int> &ports)
{
    if (!m_spares)
        return;
    for (int slot : ports) {
        if (DiskItem *row = m_spares->itemAt(m_spares->getSelIndex(uchar(slot))))
            row->setClick(true);
    }
    m_spares->selItemSlots();
}

void CreateRAID::raidIndexChangedSlot(int)
{
    m_members->clearItemSlots();
    if (m_spares) {
        m_spares->clearItemSlots();
        m_spares->setEnabled(false);
    }
    enableMemberRowsOfSpares();
    setGray(m_opCaption, true);
    m_opSwitch->setChecked(false);
    m_opSwitch->setEnabled(false);
    m_reservedRow->hide();
    m_reservedField->setText(QStringLiteral("10"));
    std::memset(&m_volume, 0, sizeof m_volume);
    m_previousCount = 0;
    std::memset(m_previous, 0, sizeof m_previous);
    setGray(m_priorityCaption, false);
    setGray(m_spareCaption, false);
    if (m_priorityList) {
        m_priorityList->setEnabled(true);
        m_priorityList->setStyleSheet(QLatin1String(kComboStyle));
    }
    const int level = currentLevel();
    const bool simple = level == RURIRER_RAIDTYPE_SINGLE || level == RURIRER_RAIDTYPE_JBOD
        || level == RURIRER_RAIDTYPE_RAID0;
    if (simple) {
        if (m_priorityList)
            m_priorityList->setEnabled(false);
        setGray(m_priorityCaption, true);
        setGray(m_spareCaption, true);
    }
    if (m_spares)
        m_spares->setEnabled(RuriRerUtils::getInstance()->supportSpareRAIDType(level));
    setPlaceholder(m_members, levelPlaceholder(level));
    setPlaceholder(m_spares, tr("----- Select disks -----"));
    // With an unsuitable count the member list's tooltip says what the level needs.
    m_members->setToolTip(levelPlaceholder(level));
}

void CreateRAID::plan(int *newPorts, int newCount, int oldPercentage, int newPercentage)
{
    if (!g_ZELKRaidAPI)
        return;
    m_volume.raidType = uchar(qMax(currentLevel(), 0));
    g_ZELKRaidAPI->updateCreateRAIDInfo(deviceId(), m_previous, m_previousCount, newPorts, newCount, m_volume,
                                        oldPercentage, newPercentage, &CreateRAID::backupCreateRAIDCallback,
                                        &CreateRAID::backupUpdateCapacityCallback, m_members);
}

void CreateRAID::UpdateInfoForDiskSelectionChange(int *ports, int count, uchar)
{
    count = qBound(0, count, RuriRer::kDiskSlots);
    int chosen[RuriRer::kDiskSlots] = {};
    for (int i = 0; ports && i < count; ++i)
        chosen[i] = ports[i];
    // The ticks are planned with the percentage Select gives them, so that the list's capacity is the one
    // the group gets: a group of HDDs, or one over-provisioning does not apply to, reserves nothing.
    bool ssd = false;
    const bool ssdsOnly = m_members->getSelDiskType(ssd) && ssd;
    const int percentage = overProvisioningOnSelect(m_info.capabilities, currentLevel(), ssdsOnly);
    plan(chosen, count, percentage, percentage);
    m_opPercentage = percentage;
    m_previousCount = count;
    std::memcpy(m_previous, chosen, sizeof m_previous);
    if (count == 0 && m_spares) {
        m_spares->deleteDisk();
        enableMemberRowsOfSpares();
    }
}

void CreateRAID::backupCreateRAIDCallback(void *ctx, int slot, uint free, uint total)
{
    auto *selector = static_cast<DiskComboBox *>(ctx);
    if (selector && slot >= 0 && slot < RuriRer::kDiskSlots)
        selector->updatePercentage(uchar(slot), free, total);
}

void CreateRAID::backupUpdateCapacityCallback(void *ctx, _RAID_VOLUME *volume)
{
    auto *selector = static_cast<DiskComboBox *>(ctx);
    if (!selector || !volume)
        return;
    selector->setRAIDInfo(volume);
    selector->updateCapaticy();
}

bool CreateRAID::suitsLevel(int level, int count)
{
    switch (level) {
    case RURIRER_RAIDTYPE_SINGLE:
        return count == 1;
    case RURIRER_RAIDTYPE_RAID0:
    case RURIRER_RAIDTYPE_JBOD:
        return count >= 2;
    case RURIRER_RAIDTYPE_RAID1:
        return count == 2;
    case RURIRER_RAIDTYPE_RAID5:
        return count >= 3;
    case RURIRER_RAIDTYPE_RAID6:
        return count >= 4;
    case RURIRER_RAIDTYPE_RAID10:
        return count >= 4 && count % 2 == 0;
    default:
        return true;
    }
}

bool CreateRAID::selDiskUpdate(bool refresh)
{
    const int count = m_members->getSelDiskPort(nullptr);
    m_members->lineEdit()->setToolTip(QString());
    if (count >= 1 && !suitsLevel(currentLevel(), count)) {
        m_members->setSummaryFlag(false);
        m_members->lineEdit()->setToolTip(levelPlaceholder(currentLevel()));
        return true;
    }
    if (refresh) {
        m_members->setSummaryFlag(false);
        m_members->showSummary();
    } else if (m_members->hasSummary()) {
        m_members->hidePopup();
    }
    return false;
}

void CreateRAID::slotCheckError()
{
    const bool unsuitable = selDiskUpdate(true);
    if (unsuitable)
        m_members->setSelBtnEnable(false);
    m_members->updateCapacityLabel(!unsuitable);
}

void CreateRAID::diskLabelUpdatedSlot(const QString &)
{
    selDiskUpdate(false);
}

void CreateRAID::enableMemberRowsOfSpares()
{
    // Member rows disabled because their disk was chosen as a spare come back whenever the spares go.
    for (int i = 0; i < m_members->listWidget()->count(); ++i) {
        DiskItem *row = m_members->itemAt(i);
        if (row && row->kind() == DISKITEM_DISK_WITH_BAR && !row->info().disabled)
            row->setEnable(true);
    }
}

void CreateRAID::slotSelClicked(QWidget *selector, bool selected)
{
    if (m_spares && selector == m_spares) {
        QList<uchar> ticked;
        QList<uchar> unticked;
        m_spares->getSelDiskPort(&ticked);
        m_spares->getUnSelDiskPort(&unticked);
        if (selected) {
            for (uchar slot : qAsConst(ticked))
                m_members->setDiskEnable(slot, false);
        } else {
            for (uchar slot : qAsConst(unticked)) {
                const int index = m_members->getSelIndex(slot);
                DiskItem *row = m_members->itemAt(index);
                if (row && !row->info().disabled)
                    m_members->setDiskEnable(slot, true);
            }
        }
        QTimer::singleShot(100, this, &CreateRAID::slotAdjustSize);
        return;
    }
    if (selector != m_members)
        return;
    m_createButton->setEnabled(selected);
    showOverProvisioning(selected);
    if (selected && m_spares)
        rebuildSpares();
    QTimer::singleShot(100, this, &CreateRAID::slotAdjustSize);
}

void CreateRAID::showOverProvisioning(bool selected)
{
    const QList<QWidget *> widgets {
        m_opCaption, m_opLink, m_opNote, m_opNoteIcon, m_opSwitch, m_reservedRow
    };
    for (QWidget *widget : widgets)
        widget->hide();
    m_opPanel->hide();
    if (!(m_info.capabilities & kBitOverProvisioning) || !selected)
        return;
    const int level = currentLevel();
    bool ssd = false;
    const bool ssdsOnly = m_members->getSelDiskType(ssd) && ssd;
    if (overProvisioningOnSelect(m_info.capabilities, level, ssdsOnly) > 0) {
        m_reservedRow->setEnabled(true);
        m_opSwitch->setEnabled(true);
        m_opSwitch->setChecked(true);
        const int limit = overProvisioningLimit(int(m_volume.overProvisioningMax));
        m_opNote->setText(tr("The valid range is 1-%1%. This value cannot be increased later.").arg(limit));
        m_reservedField->setPlaceholderText(QStringLiteral("1-%1").arg(limit));
        ssdOPBtnClicked();
        m_reservedField->setText(QString::number(kDefaultOverProvisioning));
    } else {
        m_reservedRow->setEnabled(false);
        m_opSwitch->setEnabled(false);
        m_opSwitch->setChecked(false);
        m_opNote->setText(tr("SSD over provisioning is not supported when using RAID 0 or JBOD."));
        m_reservedField->clear();
        m_reservedField->setPlaceholderText(QString());
    }
    // Over-provisioning reserves space on SSDs: a group with an HDD has nothing to show.
    if (!ssdsOnly)
        return;
    m_opPanel->show();
    for (QWidget *widget : widgets)
        widget->show();
    setGray(m_opCaption, false);
}

void CreateRAID::rebuildSpares()
{
    m_spares->deleteDisk();
    enableMemberRowsOfSpares();
    const int level = currentLevel();
    const bool supported = RuriRerUtils::getInstance()->supportSpareRAIDType(level);
    if (supported && g_ZELKRaidAPI) {
        const QString id = deviceId();
        QList<uchar> members;
        m_members->getSelDiskPort(&members);
        quint64 smallest = 0;
        for (uchar slot : qAsConst(members)) {
            const quint64 capacity = g_ZELKRaidAPI->getDiskActualCapacity(id, slot);
            if (smallest == 0 || capacity < smallest)
                smallest = capacity;
        }
        const QMap<uchar, DISK_ITEM_INFO> candidates = m_members->getAvailFreeDisk();
        bool anyEnabled = false;
        for (auto it = candidates.cbegin(); it != candidates.cend(); ++it) {
            if (g_ZELKRaidAPI->getDiskActualCapacity(id, it.key()) < smallest)
                continue;
            const DISK_ITEM_INFO &row = it.value();
            m_spares->addDisk(row.name, row.usedText, row.totalText, row.iconPath, row.iconSize, row.slot,
                              row.usage, row.disabled, row.tooltip, row.ssd, DISKITEM_DISK);
            anyEnabled = anyEnabled || !row.disabled;
        }
        if (m_spares->getDiskNum() > 0)
            m_spares->addDisk(QString(), QString(), QString(), QStringLiteral(":/images/ic_disk_small.png"),
                              QSize(0, 0), 0, 0, !anyEnabled, QString(), false, DISKITEM_HEADER_WITH_CAPTION);
    }
    m_spares->setEnabled(supported);
}

int CreateRAID::overProvisioningOnSelect(std::uint32_t capabilities, int level, bool ssdsOnly)
{
    const bool applies = (capabilities & kBitOverProvisioning) && ssdsOnly && level != RURIRER_RAIDTYPE_JBOD
        && level != RURIRER_RAIDTYPE_RAID0;
    return applies ? kDefaultOverProvisioning : 0;
}

int CreateRAID::overProvisioningLimit(int plannerMaximum)
{
    return (plannerMaximum > 59 || plannerMaximum < 0) ? 60 : plannerMaximum;
}

bool CreateRAID::parseReservedSpace(const QString &text, int &value)
{
    QString digits = text;
    digits.remove(QLatin1Char(' '));
    bool ok = false;
    value = digits.toInt(&ok, 10);
    if (!ok)
        value = 0;
    return ok;
}

void CreateRAID::ssdOPBtnClicked()
{
    if (m_opSwitch->isEnabled() && m_opSwitch->isChecked()) {
        int value = 0;
        parseReservedSpace(m_reservedField->text(), value);
        plan(m_previous, m_previousCount, m_opPercentage, value);
        m_opPercentage = value;
        if (m_reservedField->text().isEmpty())
            m_reservedField->setText(QStringLiteral("10"));
        m_reservedRow->show();
        reservedSpaceChanged();
    } else {
        plan(m_previous, m_previousCount, m_opPercentage, 0);
        m_opPercentage = 0;
        m_reservedRow->hide();
    }
    QTimer::singleShot(100, this, &CreateRAID::slotAdjustSize);
}

void CreateRAID::markReservedSpace(bool valid)
{
    m_reservedField->setStyleSheet(QLatin1String(valid ? kFieldStyle : kFieldErrorStyle));
}

void CreateRAID::reservedSpaceChanged()
{
    int value = 0;
    parseReservedSpace(m_reservedField->text(), value);
    plan(m_previous, m_previousCount, m_opPercentage, value);
    const bool empty = m_reservedField->text().isEmpty();
    const int limit = int(m_volume.overProvisioningMax);
    if (empty || (value >= 1 && value <= limit)) {
        markReservedSpace(true);
        QString reserved = SizeUnits::text(QStringLiteral("0"), SizeUnits::Unit::GB);
        if (!empty)
            RuriRerUtils::getInstance()->getCapacityInGB(false, m_volume.reserved, reserved);
        m_reservedResult->setText(QStringLiteral("% = %1").arg(reserved));
    } else {
        markReservedSpace(false);
        m_reservedResult->setText(QStringLiteral("% = ")
                                  + SizeUnits::text(QStringLiteral("0"), SizeUnits::Unit::GB));
    }
    m_opPercentage = value;
}

void CreateRAID::showSpareInfo()
{
    MainWindowPageServices *host = MainWindowPageServices::instance();
    if (!m_spareCaptionRow || !host)
        return;
    const QPoint origin = m_spareCaptionRow->mapToGlobal(QPoint(0, 0));
    host->showTip(
        tr("The spare disk will automatically replace a failed disk in the RAID group."), 0,
        QPoint(origin.x() + m_spareCaptionRow->width() + 5, origin.y() + m_spareCaptionRow->height() / 2));
}

void CreateRAID::slotAdjustSize()
{
    adjustSize();
}

bool CreateRAID::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_opLink && event->type() == QEvent::ContextMenu)
        return true;
    for (DiskComboBox *selector : { m_members, m_spares }) {
        if (selector && watched == selector && event->type() == QEvent::FocusOut
            && !m_createButton->isEnabled())
            selector->clearItemSlots();
    }
    return QDialog::eventFilter(watched, event);
}

void CreateRAID::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->pos();
    if (event->button() == Qt::LeftButton && pos.x() >= 1 && pos.x() <= 614 && pos.y() >= 1
        && pos.y() <= 28) {
        m_dragging = true;
        m_dragOrigin = event->globalPos();
    }
    QDialog::mousePressEvent(event);
}

void CreateRAID::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging) {
        const QPoint before = pos();
        move(pos() + event->globalPos() - m_dragOrigin);
        // Some window systems ignore move() for frameless windows; let them move it.
        if (pos() == before && windowHandle())
            windowHandle()->startSystemMove();
        m_dragOrigin = event->globalPos();
    }
    QDialog::mouseMoveEvent(event);
}

void CreateRAID::mouseReleaseEvent(QMouseEvent *event)
{
    m_dragging = false;
    QDialog::mouseReleaseEvent(event);
}

void CreateRAID::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QColor(QStringLiteral("#626262")));
    painter.setBrush(QColor(QStringLiteral("#262626")));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(QStringLiteral("#333333")));
    painter.drawRect(QRect(1, 1, width() - 2, 28));
}
