/*
 * Holds a copy of the latest controller record behind the page that stands in for missing RAID
 * groups. Each device change replaces that copy and hands it on to a creation dialog if one is
 * open, and the button starts a new dialog from the same copy. A language change sets the fonts
 * and texts of the label and the button again.
 */
#include "CreateRAIDPage.h"

#include "CZELKRaidAPI.h"
#include "CreateRAID.h"
#include "PushButton.h"
#include "RaidCommon.h"
#include "Retranslated.h"

#include <QLabel>
#include <QVBoxLayout>

#include <cstring>

CreateRAIDPage::CreateRAIDPage(QWidget *parent)
    : QWidget(parent)
{
    // The record has no initialiser of its own, so it is zeroed here: snapshot() and createRAID()
    // may read it before the first device change arrives.
    std::memset(&m_info, 0, sizeof m_info);
    m_picture = new Qcommon::PushButton(this);
    m_picture->setImage(QStringLiteral(":/images/ic_raid_empty.png"));
    Retranslated::accessibleName(m_picture, [] { return tr("No RAID Groups"); });
    m_label = new QLabel(tr("No RAID Groups"), this);
    m_label->setStyleSheet(QStringLiteral("font-size: 14px;color: #C9C9C9"));
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setWordWrap(true);
    m_label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_button = new Qcommon::PushButton(tr("RAID Group"), this);
    m_button->setIcon(QIcon(QStringLiteral(":/images/btn_add.png")));
    m_button->setStyleSheet(RaidCommon::headerButtonStyle());
    m_button->setCursor(Qt::PointingHandCursor);
    m_button->handCursorOnHover = true;
    connect(m_button, &QPushButton::clicked, this, &CreateRAIDPage::createRAID);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(40, 1, 40, 30);
    layout->setSpacing(0);
    layout->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_picture, 0, Qt::AlignHCenter);
    layout->addSpacing(20);
    layout->addWidget(m_label);
    layout->addSpacing(43);
    layout->addWidget(m_button, 0, Qt::AlignHCenter);
}

void CreateRAIDPage::slotDeviceChanged(_CONTROLLER_INFO &info)
{
    if (g_ZELKRaidAPI && g_ZELKRaidAPI->getInitState())
        m_info = info;
    else
        std::memset(&m_info, 0, sizeof m_info);
    // A QPointer turns null when its dialog is destroyed, so a closed dialog is skipped here.
    if (m_creation)
        m_creation->enclosureChanged(m_info);
}

void CreateRAIDPage::updateLanguage()
{
    m_label->setFont(RaidCommon::font(14));
    m_label->setText(tr("No RAID Groups"));
    m_button->setFont(RaidCommon::font(17));
    m_button->setText(tr("RAID Group"));
}

void CreateRAIDPage::createRAID()
{
    CreateRAID::runFor(m_info, &m_creation);
}
