/*
 * Shows the region and the automatic update check as stored, and writes back what the user
 * changed. The constructor fills the controls before it connects their signals; after that either
 * control enables Apply, and applyClicked() compares each value with the stored one and saves only
 * the differences. Nothing is written before Apply is pressed, so leaving the dialog in another
 * way keeps the old settings.
 */
#include "SettingsDialog.h"

#include "DesktopLauncher.h"
#include "DialogStyles.h"
#include "LabelHyperLink.h"
#include "MainWindowWidgetServices.h"
#include "PushButton.h"
#include "RuriRerSettings.h"
#include "RuriRerUtils.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The line is the frame's own background at a height of 1 px, which is why the border is switched
// off.
QFrame *rule(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background-color: white; border: none;"));
    return line;
}

} // namespace

// With normalMode, Apply waits for a change and Cancel is offered. Without it, Apply is enabled
// from the start, so the values shown can be confirmed as they are, and there is no Cancel button.
Settings::Settings(bool normalMode, QWidget *parent)
    : RuriRerFrameDialog(Placement::Screen, parent)
{
    setObjectName(QStringLiteral("Settings"));
    const QString white13 = QStringLiteral("font-size: 13px;color: white");
    const QString heading = QStringLiteral("font-size: 18px;color: white");

    m_regions = new QComboBox(this);
    m_regions->setFixedSize(250, 30);
    DialogStyles::styleComboBox(m_regions);
    m_regions->addItem(tr("Global"), int(RURIRER_REGION_GLOBAL));
    m_regions->addItem(tr("China"), int(RURIRER_REGION_CHINA));
    // The first entry stays selected when the stored region matches none of the items.
    m_regions->setCurrentIndex(0);
    const int stored = int(RuriRerUtils::getInstance()->getRegion());
    for (int i = 0; i < m_regions->count(); ++i) {
        if (m_regions->itemData(i).toInt() == stored) {
            m_regions->setCurrentIndex(i);
            break;
        }
    }

    m_link = new Qcommon::LabelHyperLink(
        QStringLiteral("<a href=\" \" style=\"color: #68BDFF\">%1</a>").arg(tr("Learn more about this")),
        this);
    m_link->setStyleSheet(QStringLiteral("font-size: 13px"));
    m_link->setTextFormat(Qt::RichText);
    // With no text interaction the label does not follow the link itself; opening the page is left
    // to the clicked signal connected below.
    m_link->setTextInteractionFlags(Qt::NoTextInteraction);
    suppressContextMenu(m_link);
    connect(m_link, &Qcommon::LabelHyperLink::clicked, this, &Settings::regionLinkClicked);

    m_checkBox = new QCheckBox(tr("Automatically check for utility and firmware updates"), this);
    m_checkBox->setStyleSheet(
        QStringLiteral("QCheckBox {font-size: 14px;color: white; spacing: 8px;}"
                       "QCheckBox::indicator {width: 18px; height: 18px;}"
                       "QCheckBox::indicator:checked {image: url(:/images/ic_checked.png);}"
                       "QCheckBox::indicator:unchecked {image: url(:/images/ic_unchecked.png);}"));
    m_checkBox->setChecked(RuriRerUtils::getInstance()->getCheckforUpdate());

    QLabel *explanation = DialogStyles::label(
        tr("In compliance with regional Internet service regulations, Zelk configures services according to "
           "your "
           "region. Please select your region to ensure good Internet connection quality."),
        white13, this);
    // Fixes the width at which the text is laid out; with the 35 px margins on both sides the
    // dialog is at least 570 px wide.
    explanation->setFixedWidth(500);

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(0);
    buttons->addStretch();
    // Kept in a local variable and not in the base class's member, so applyButton() stays null
    // here. The slots below find the button by its object name and use the result unchecked, so
    // the name must be the same in all three places.
    Qcommon::PushButton *apply = dialogButton(tr("Apply"), "applyButton");
    apply->setEnabled(!normalMode);
    connect(apply, &QAbstractButton::clicked, this, &Settings::applyClicked);
    buttons->addWidget(apply);
    if (normalMode) {
        Qcommon::PushButton *cancel = dialogButton(tr("Cancel"), "cancelButton");
        connect(cancel, &QAbstractButton::clicked, this, &QDialog::reject);
        buttons->addSpacing(8);
        buttons->addWidget(cancel);
    }

    auto *body = new QVBoxLayout;
    body->setContentsMargins(35, 0, 35, 25);
    body->setSpacing(0);
    body->addWidget(DialogStyles::label(tr("Region"), heading, this, false));
    body->addSpacing(10);
    body->addWidget(rule(this));
    body->addSpacing(15);
    body->addWidget(explanation);
    body->addSpacing(10);
    body->addWidget(m_link, 0, Qt::AlignLeft);
    body->addSpacing(10);
    body->addWidget(DialogStyles::label(tr("Select your region."), white13, this, false));
    body->addSpacing(10);
    body->addWidget(m_regions);
    body->addSpacing(25);
    body->addWidget(DialogStyles::label(tr("Version Update"), heading, this, false));
    body->addSpacing(10);
    body->addWidget(rule(this));
    body->addSpacing(10);
    body->addWidget(m_checkBox);
    body->addSpacing(20);
    body->addLayout(buttons);

    QVBoxLayout *column = frameColumn(6, tr("Settings"), false, 20, body);
    // The dialog keeps the size its layout asks for, and the user cannot resize it.
    column->setSizeConstraint(QLayout::SetFixedSize);

    // Connected after the initial selection, so building the dialog enables nothing.
    connect(m_regions, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &Settings::regionChangedSlot);
    // The clicked signal comes from the user's action and not from setChecked(), so the initial
    // state does not enable Apply.
    connect(m_checkBox, &QAbstractButton::clicked, this, &Settings::verUpdateCheckboxClicked);
}

void Settings::regionChangedSlot(int index)
{
    Q_UNUSED(index)
    findChild<Qcommon::PushButton *>(QStringLiteral("applyButton"))->setEnabled(true);
}

// Apply stays enabled even when the box is set back to its old state; applyClicked() then finds no
// difference and saves nothing for it.
void Settings::verUpdateCheckboxClicked()
{
    findChild<Qcommon::PushButton *>(QStringLiteral("applyButton"))->setEnabled(true);
}

void Settings::regionLinkClicked()
{
    Qcommon::DesktopLauncher::instance()->openUrl(
        RuriRerUtils::makerPage(RuriRerUtils::MakerPage::RegionInfo));
}

void Settings::applyClicked()
{
    RuriRerUtils *utils = RuriRerUtils::getInstance();
    RuriRerSettingsBase *settings = RuriRerSettings::getInstance();
    // The region is the value stored with the item, not its position in the list, so the entries
    // can be reordered freely.
    const int region = m_regions->currentData().toInt();
    if (region != int(utils->getRegion()))
        settings->setRegion(region);
    const bool checks = m_checkBox->isChecked();
    // The comparison must come before the new value is stored, as it relies on the old one.
    if (checks != utils->getCheckforUpdate()) {
        settings->setCheckforUpdate(checks);
        // Switching the checks off only stores the setting. Switching them on also restarts them
        // through the main window's services; when no instance is there, the setting alone is
        // stored.
        if (checks) {
            // Start both checks afresh: forget the latest versions, then run them at once.
            if (MainWindowWidgetServices *host = MainWindowWidgetServices::instance()) {
                host->resetLatestFWVersion();
                host->restartUpdateChecks();
            }
        }
    }
    // Closes with the Accepted result even when nothing differed, so that result does not tell the
    // caller that a setting changed.
    accept();
}
