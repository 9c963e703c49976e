/*
 * Supplies the style sheets, labels, names and message box that the maintenance dialogs share.
 * Widgets are created under the caller's parent, which owns them. A dialog makes its warning line
 * once with holdLabel() and then passes it to showHold() whenever the reason changes. The text
 * helpers turn device values into display strings, asking the main window's services, the settings
 * and the utilities for names, numbers and formats.
 */
#include "MaintenanceStyle.h"

#include "CZELKRaidAPI.h"
#include "MainWindowPageServices.h"
#include "RuriRerSettings.h"
#include "RuriRerUtils.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QStringList>

namespace MaintenanceStyle {

QString comboStyle()
{
    return QStringLiteral(
        "QComboBox {border: 1px solid #848484; color: white; background-color: #313131; padding-left: 6px;"
        " font-size: 14px;}"
        "QComboBox:disabled {color: #7A7A7A; border: 1px solid #4A4A4A;}"
        "QComboBox::drop-down {border: none; width: 20px;}"
        "QComboBox::down-arrow {image: url(:/images/ic_downlist_down.png);}"
        "QComboBox QAbstractItemView {color: white; background-color: #313131; border: 1px solid #848484;"
        " selection-background-color: #525252; outline: 0px;}");
}

QLabel *label(const QString &text, int px, QWidget *parent, bool rich)
{
    auto *l = new QLabel(text, parent);
    // The format is set explicitly because QLabel otherwise guesses it, and a device name that
    // looks like markup would be rendered instead of shown as typed.
    l->setTextFormat(rich ? Qt::RichText : Qt::PlainText);
    l->setStyleSheet(QStringLiteral("font-size: %1px;color: white").arg(px));
    return l;
}

QLabel *holdLabel(QWidget *parent)
{
    QLabel *hold = label(QString(), 13, parent);
    hold->setObjectName(QStringLiteral("groupHold"));
    // Replaces the white style sheet that label() has just set, so the font size has to be
    // repeated here.
    hold->setStyleSheet(QStringLiteral("font-size: 13px;color: #F9962D"));
    hold->setWordWrap(true);
    hold->hide();
    return hold;
}

void showHold(QLabel *hold, const QString &reason)
{
    hold->setText(reason);
    hold->setVisible(!reason.isEmpty());
    // A dialog on screen takes the line's wrapped height at once: a window grows by itself only to
    // its layout's minimum, which knows nothing of word wrap. A hidden one is sized when shown.
    QWidget *dialog = hold->window();
    QLayout *layout = dialog->layout();
    if (!dialog->isVisible() || !layout)
        return;
    // The text has just changed, so the layout is recalculated before its height is asked for.
    layout->activate();
    // The width stays as it is and only the height follows the text. Without a height-for-width
    // item the plain size hint is enough.
    const int height = layout->hasHeightForWidth() ? layout->totalHeightForWidth(dialog->width())
                                                   : layout->totalSizeHint().height();
    dialog->resize(dialog->width(), qMax(height, layout->totalMinimumSize().height()));
}

QString groupName(const QString &deviceId, const _RAID_PORT &raid, int raidSlot)
{
    // Named as the pages and boxes name it: on the enclosure's display name ("KV-73 #1").
    MainWindowPageServices *host = MainWindowPageServices::instance();
    // The main window's name for the enclosure comes first, then the library's; with neither at
    // hand the name part stays empty.
    const QString enclosure = host ? host->getDeviceName(deviceId)
                                   : (g_ZELKRaidAPI ? g_ZELKRaidAPI->getEnclosureName(deviceId) : QString());
    const QString serial = RuriRer::textOf(raid.serial, sizeof raid.serial).trimmed();
    // The shown number is looked up by the group's serial as well as its slot, so it need not be
    // the slot plus one.
    const int number = RuriRerSettings::getInstance()->shownRAIDGroupNumber(deviceId, serial, raidSlot);
    // One call: a "%2" in the name the user gave is text.
    return QCoreApplication::translate("MaintenanceStyle", "%1 RAID Group %2")
        .arg(enclosure, QString::number(number));
}

QString capacityText(quint32 units)
{
    QString text;
    RuriRerUtils::getInstance()->getCapacityInGB(false, units, text);
    return text;
}

QString accentNumber(const QString &text)
{
    // "1.20 TB" gives two words and is coloured; "1.20" alone, or a text with two blanks in a row,
    // gives another count and comes back unchanged. The coloured form is markup and needs a label
    // made with rich set.
    const QStringList words = text.split(QLatin1Char(' '));
    if (words.size() != 2)
        return text;
    return QStringLiteral("<font color=\"#68BDFF\">%1</font> %2").arg(words.at(0), words.at(1));
}

void showFailure(const QString &title, const QString &text)
{
    RuriRerUtils::getInstance()->showMessageBox(title, text, QMessageBox::Ok, QMessageBox::Critical);
}

} // namespace MaintenanceStyle
