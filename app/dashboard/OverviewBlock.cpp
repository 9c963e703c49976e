/*
 * Fills an overview group box for a RAID group or a disk: icon and title above, a grey detail line
 * below. buildRaid() and buildDisk() clear the box, create the labels, connect the click, lay
 * everything out and set the title last, cut to the room beside the icon. What a click will do is
 * fixed at build time as one tab-joined string, whose first field is an action code; the handler
 * receives that string and OverviewLink::split() takes it apart. No state is kept here, so a
 * changed input needs a new build.
 */
#include "OverviewBlock.h"

#include "DeviceRecords.h"
#include "LabelHyperLink.h"
#include "PlainText.h"
#include "TextLabel.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>

namespace {

// statusLabel() and detailLabel() find the labels by these names; they must differ, because both
// labels are QLabel children of the same box.
const char *const kStatusName = "overviewStatus";
const char *const kDetailName = "overviewDetail";

QString toolTipSheet(int px)
{
    return QStringLiteral(
               "QToolTip {border: 1px solid #626262;color: white; background-color: black;font-size: %1px;}")
        .arg(px);
}

// States whose tooltip is the caller's progressText. Of these, only 2 also gets a link text.
bool inProgress(int status)
{
    return status == 2 || status == 4 || status == 7 || status == 9 || status == 10;
}

// The pixel size goes to both the font and the style sheet and must agree: titles are measured
// with the label's fontMetrics().
QLabel *makeStatusLabel(bool link, int px, const QString &colour, QWidget *parent)
{
    QLabel *label
        = link ? static_cast<QLabel *>(new Qcommon::LabelHyperLink(QString(), parent)) : new QLabel(parent);
    label->setObjectName(QLatin1String(kStatusName));
    QFont font = label->font();
    font.setPixelSize(px);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("QLabel {font-size: %1px;color: %2}").arg(px).arg(colour)
                         + toolTipSheet(13));
    return label;
}

/// Status text as fitted; names and titles from devices are shown as text.
void setStatusText(QLabel *label, const QString &elided, bool underlined)
{
    if (underlined) {
        label->setTextFormat(Qt::RichText);
        // Rich text is needed for the underline, so the title is escaped. This happens after
        // eliding; otherwise the cut could fall inside an entity and the markup would count
        // towards the width.
        label->setText(QStringLiteral("<u>%1</u>").arg(elided.toHtmlEscaped()));
    } else {
        label->setTextFormat(Qt::PlainText);
        label->setText(elided);
    }
}

QLabel *makeDetailLabel(const QString &detail, int px, int tipPx, int width, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(kDetailName));
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setPixelSize(px);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("QLabel {font-size: %1px;color: #ACACAC}").arg(px)
                         + toolTipSheet(tipPx));
    const QString elided = label->fontMetrics().elidedText(detail, Qt::ElideRight, width);
    label->setText(elided);
    // elidedText() returns a fitting text unchanged, so a difference means it was cut and the
    // tooltip has to carry the whole.
    label->setToolTip(elided != detail ? detail : QString());
    return label;
}

// With fixed20 the icon takes 20 by 20 pixels whatever the picture's size. The parent owns it, and
// clear() deletes it.
ImageLabel *makeIcon(const QString &path, bool fixed20, QWidget *parent)
{
    auto *icon = new ImageLabel;
    icon->setParent(parent);
    icon->setPixmap(QPixmap(path));
    if (fixed20)
        icon->setFixedSize(20, 20);
    return icon;
}

// The box must have no layout yet, since Qt does not replace an existing one; clear() has to run
// first. The margins and spacings here are the source of the 25 and 16 subtracted in the build
// methods, so change them together.
void assemble(QGroupBox *box, ImageLabel *icon, QLabel *status, QLabel *detail)
{
    auto *iconColumn = new QVBoxLayout;
    iconColumn->setContentsMargins(0, 0, 0, 0);
    iconColumn->setSpacing(0);
    iconColumn->addWidget(icon);
    // Keeps the icon at the top when the row is taller than the icon.
    iconColumn->addStretch();

    auto *first = new QHBoxLayout;
    first->setContentsMargins(0, 0, 0, 0);
    first->setSpacing(0);
    first->addLayout(iconColumn);
    first->addSpacing(6);
    first->addWidget(status);
    first->addStretch();

    auto *second = new QHBoxLayout;
    second->setContentsMargins(0, 0, 0, 0);
    second->setSpacing(0);
    second->addSpacing(10);
    second->addWidget(detail);
    second->addSpacing(5);

    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->setSpacing(0);
    layout->addLayout(first);
    layout->addSpacing(4);
    layout->addLayout(second);
    box->show();
}

// Makes no connection for a plain QLabel, an empty link text or an empty handler, so such a title
// does not react to clicks.
void connectLink(QLabel *label, const QString &linkText, const OverviewBlock::LinkHandler &onLink)
{
    auto *link = qobject_cast<Qcommon::LabelHyperLink *>(label);
    if (!link || linkText.isEmpty() || !onLink)
        return;
    // The lambda holds its own copies, because the input may be gone by the time of the click.
    // With the label as context, the connection ends when the label is deleted.
    QObject::connect(link, &Qcommon::LabelHyperLink::clicked, link, [onLink, linkText] { onLink(linkText); });
}

} // namespace

// Tabs inside a field become spaces, so device names cannot shift the fields after them. The
// fields "3", "" and "A<tab>B" are joined as 3, tab, tab, "A B", and split() returns exactly three
// fields.
QString OverviewLink::join(const QStringList &fields)
{
    QStringList clean;
    clean.reserve(fields.size());
    for (QString field : fields)
        clean << field.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return clean.join(QLatin1Char('\t'));
}

// 0x09 is the tab that join() writes. Empty fields are kept, so positions hold; an empty text
// gives one empty field, not an empty list.
QStringList OverviewLink::split(const QString &text)
{
    return text.split(QLatin1Char(QLatin1Char(0x09)));
}

// The RAID state comes before the host's view: status 4 with hostView 0 shows the progress text,
// not "Unformatted". hostView counts only once no state above has matched.
QString OverviewBlock::raidToolTip(const RaidBlockInput &input)
{
    switch (input.status) {
    case 0:
    case 11:
        return QCoreApplication::translate("MainPage", "Failed");
    case 1:
        return QCoreApplication::translate("MainPage", "Degraded");
    case RURIRER_RAIDSTATUS_UNKNOWN:
        return QCoreApplication::translate("MainPage", "Unknown");
    default:
        break;
    }
    if (inProgress(input.status))
        return input.progressText;
    if (input.hostView == 0)
        return QCoreApplication::translate("MainPage", "Unformatted");
    if (input.hostView == 2)
        return QCoreApplication::translate("MainPage", "Unrecognized");
    return QCoreApplication::translate("MainPage", "Normal");
}

// Code 0 is followed by a heading, the message, and the QMessageBox button and icon as numbers;
// the other codes carry fields of their own. An empty result means no click action.
QString OverviewBlock::raidLinkText(const RaidBlockInput &input)
{
    const QString ok = QString::number(QMessageBox::Ok);
    // Tested before the general case, so this advice replaces errorMessage even when one is set.
    if (input.status == 1 && input.twoDegradedRaid1) {
        return OverviewLink::join(
            { QStringLiteral("0"), QString(),
              QCoreApplication::translate(
                  "MainPage",
                  "The external RAID device contains two degraded RAID 1 groups. To rebuild one "
                  "of the groups, disconnect the RAID device and then replace one of the "
                  "drives with a new drive."),
              ok, QString::number(QMessageBox::Warning) });
    }
    if (input.status == 0 || input.status == 1) {
        if (input.errorMessage.isEmpty())
            return QString();
        const int icon = input.status == 0 ? QMessageBox::Critical : QMessageBox::Warning;
        return OverviewLink::join(
            { QStringLiteral("0"), QString(), input.errorMessage, ok, QString::number(icon) });
    }
    if (input.status == 2) {
        // raidUnderlined() leaves out the same case; keep the two in step.
        if (input.rebuildOffline)
            return QString();
        const QString message = input.adapter
            ? QCoreApplication::translate(
                "MainPage",
                "If the host device stops supplying power to the %1, RAID rebuilding will pause until power "
                "is restored.")
            : QCoreApplication::translate(
                "MainPage",
                "The %1 will enter sleep mode and pause RAID rebuilding when a USB cable is "
                "disconnected from "
                "the enclosure, or the host computer enters hibernation, standby, or sleep mode.\nThe "
                "%1 will "
                "resume RAID rebuilding when it exits sleep mode.");
        // The sleep mode text contains %1 twice; a single arg() fills both places.
        return OverviewLink::join(
            { QStringLiteral("0"), QCoreApplication::translate("MainPage", "RAID Rebuilding"),
              message.arg(input.deviceName), ok, QString::number(QMessageBox::Warning) });
    }
    if (input.status == 3 && input.hostView == 0)
        return OverviewLink::join({ QStringLiteral("1"), QStringLiteral("3"), input.title });
    if (input.status == 3 && input.hostView == 2)
        return OverviewLink::join({ QStringLiteral("3"), QStringLiteral("3"), input.title });
    // Besides the title, this action carries the device id and slot, which identify the group even
    // if titles are alike.
    if (input.status == 11)
        return OverviewLink::join(
            { QStringLiteral("5"), input.deviceId, input.title, QString::number(input.raidSlot) });
    return QString();
}

// Must cover every state for which raidLinkText() can return text, as connectLink() skips plain
// labels. It is wider than raidUnderlined() by one case: status 2 with rebuildOffline.
bool OverviewBlock::raidUsesLinkLabel(const RaidBlockInput &input)
{
    const int s = input.status;
    return s == 0 || s == 1 || s == 2 || s == 11 || (s == 3 && (input.hostView == 0 || input.hostView == 2));
}

bool OverviewBlock::raidUnderlined(const RaidBlockInput &input)
{
    const int s = input.status;
    return s == 0 || s == 1 || s == 11 || (s == 2 && !input.rebuildOffline)
        || (s == 3 && (input.hostView == 0 || input.hostView == 2));
}

// The numbering differs from a RAID's hostView: unformatted is 2 here but 0 there, unrecognized is
// 1 here but 2 there. The translation context is "QObject", not "MainPage", and lookups depend on
// it.
QString OverviewBlock::diskToolTip(int kind)
{
    switch (kind) {
    case 3:
        return QCoreApplication::translate("QObject", "Error");
    case 2:
        return QCoreApplication::translate("QObject", "Unformatted");
    case 1:
        return QCoreApplication::translate("QObject", "Unrecognized");
    default:
        return QCoreApplication::translate("QObject", "Normal");
    }
}

QString OverviewBlock::diskLinkText(const DiskBlockInput &input)
{
    switch (input.kind) {
    case 3:
        // The number passed on counts from one: hostDiskNumber 0 becomes "1".
        return OverviewLink::join({ QStringLiteral("4"), QString(), QString::number(input.hostDiskNumber + 1),
                                    input.deviceId, input.productName });
    case 2:
        return OverviewLink::join({ QStringLiteral("2"), QString(), input.title });
    case 1:
        return OverviewLink::join({ QStringLiteral("3"), QString(), input.title });
    default:
        return QString();
    }
}

// Deletes the children at once rather than later, so that statusLabel() and detailLabel() cannot
// find an old label after a rebuild. Pointers obtained from them earlier are invalid afterwards.
void OverviewBlock::clear(QGroupBox *box)
{
    if (!box)
        return;
    const auto children = box->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *child : children)
        delete child;
    // The layout is not a widget, so the loop above misses it. Deleting it takes the nested rows
    // along and lets assemble() install a new one; deleting null does nothing.
    delete box->layout();
}

QLabel *OverviewBlock::statusLabel(QGroupBox *box)
{
    return box ? box->findChild<QLabel *>(QLatin1String(kStatusName), Qt::FindDirectChildrenOnly) : nullptr;
}

QLabel *OverviewBlock::detailLabel(QGroupBox *box)
{
    return box ? box->findChild<QLabel *>(QLatin1String(kDetailName), Qt::FindDirectChildrenOnly) : nullptr;
}

void OverviewBlock::buildRaid(QGroupBox *box, const RaidBlockInput &input, const LinkHandler &onLink)
{
    clear(box);
    ImageLabel *icon = makeIcon(input.iconPath, false, box);
    QLabel *status = makeStatusLabel(raidUsesLinkLabel(input), input.adapter ? 12 : 14, input.colour, box);
    status->setToolTip(raidToolTip(input));
    connectLink(status, raidLinkText(input), onLink);
    // 25 is the two 5 px margins plus the 10 and 5 px spacings of the detail row. The box needs
    // its final width before the build, as nothing is cut again later.
    QLabel *detail = makeDetailLabel(input.detail, 12, 12, box->width() - 25, box);
    assemble(box, icon, status, detail);
    // 16 is the two 5 px margins plus the 6 px gap after the icon: a 260 px box with a 20 px icon
    // leaves 224 px for the title.
    const QString shown = fittedRaidTitle(input, status->fontMetrics(), box->width() - icon->getWidth() - 16);
    setStatusText(status, shown, raidUnderlined(input));
    // A shortened title is whole in the tooltip, above the state.
    if (shown != input.title)
        status->setToolTip(Qcommon::plainToolTip(input.title + QLatin1Char('\n') + raidToolTip(input)));
}

// Both values go into one arg() call, so a "%2" inside an enclosure name stays as it is instead of
// taking the group number.
QString OverviewBlock::raidTitle(const QString &enclosureName, int groupNumber)
{
    return QCoreApplication::translate("MainPage", "%1 RAID Group %2")
        .arg(enclosureName, QString::number(groupNumber));
}

// Shortens the enclosure name first, so that the group number at the end of the pattern stays
// readable.
QString OverviewBlock::fittedRaidTitle(const RaidBlockInput &input, const QFontMetrics &metrics, int width)
{
    if (metrics.horizontalAdvance(input.title) <= width)
        return input.title;
    if (!input.enclosureName.isEmpty()) {
        // The widest cut of the name that lets the whole pattern fit.
        int low = 0;
        // Binary search over the pixels given to the name. For a 120 px name the first try is 60;
        // if the title fits, the next is 90, otherwise 29. best keeps the last title that fitted.
        int high = metrics.horizontalAdvance(input.enclosureName);
        QString best;
        while (low <= high) {
            const int room = (low + high) / 2;
            const QString name = metrics.elidedText(input.enclosureName, Qt::ElideRight, room);
            const QString title = raidTitle(name, input.groupNumber);
            // An empty name counts as not fitting, so a title without any trace of the enclosure
            // is not chosen.
            if (!name.isEmpty() && metrics.horizontalAdvance(title) <= width) {
                best = title;
                low = room + 1;
            } else {
                high = room - 1;
            }
        }
        if (!best.isEmpty())
            return best;
    }
    // Reached without an enclosure name, or when no cut of it fits; here the end of the title,
    // with the group number, may be lost.
    return metrics.elidedText(input.title, Qt::ElideRight, width);
}

void OverviewBlock::buildDisk(QGroupBox *box, const DiskBlockInput &input, const LinkHandler &onLink)
{
    clear(box);
    ImageLabel *icon = makeIcon(input.iconPath, true, box);
    // The kinds for which diskLinkText() returns text; the flag selects both the clickable label
    // and the underline.
    const bool link = input.kind == 1 || input.kind == 2 || input.kind == 3;
    QLabel *status = makeStatusLabel(link, 14, input.colour, box);
    status->setToolTip(diskToolTip(input.kind));
    connectLink(status, diskLinkText(input), onLink);
    // Limits title and detail alike. The detail row needs 25 px for its own margins and spacings,
    // which this covers for icons at least 9 px wide.
    const int width = box->width() - icon->getWidth() - 16;
    // At 12 px like a RAID block's: a taller detail line squeezes the title row and cuts its underline.
    QLabel *detail = makeDetailLabel(input.detail, 12, 12, width, box);
    assemble(box, icon, status, detail);
    setStatusText(status, status->fontMetrics().elidedText(input.title, Qt::ElideRight, width), link);
}
