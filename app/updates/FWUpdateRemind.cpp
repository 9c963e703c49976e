/*
 * Builds the warning shown before a firmware downgrade and ties its consent box to the OK button.
 * The constructor lays out the text, box and buttons, and checkboxClicked() then carries the box's
 * state over to OK. OK accepts the dialog and Cancel rejects it, so the answer is the dialog's
 * result.
 */
#include "FWUpdateRemind.h"

#include "CheckBox.h"
#include "HalvdeskResources.h"
#include "PushButton.h"

#include <QCheckBox>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

FWUpdateRemind::FWUpdateRemind(QWidget *parent)
    : RuriRerFrameDialog(Placement::MainWindow, parent)
{
    // The resources must be registered before the icon's path can be found.
    Qcommon::initResources();
    setWindowIcon(QIcon(QStringLiteral(":/images/halvdesk.ico")));
    setMouseTracking(true);
    setStyleSheet(QStringLiteral("QDialog {border: 1px solid #626262; background-color:#262626;}"));
    // The width has to be fixed before the height is worked out from it at the end.
    setFixedWidth(540);

    auto *message = new QLabel(
        tr("The firmware that you are trying to install is older than the currently installed version. "
           "Downgrading the firmware might result in data loss or data corruption, and certain features "
           "might "
           "stop working.\n\nEnsure to back up all data on the device before downgrading. Zelk is not "
           "responsible for any data loss or other damage that result from this action."),
        this);
    message->setWordWrap(true);
    message->setStyleSheet(QStringLiteral("font-size: 13px;color: white"));

    // The local pointer keeps the derived type, because label() is not part of QCheckBox, the type
    // of the member.
    auto *checkBox = new Qcommon::CheckBox(this);
    checkBox->setText(tr("I have read the above and understand the risks of downgrading the firmware."));
    checkBox->label()->setStyleSheet(QStringLiteral("font-size: 13px;color: white"));
    checkBox->label()->setWordWrap(true);
    m_checkBox = checkBox;
    // clicked comes from the user's action and not from setChecked(), so ticking the box in code
    // leaves OK as it is.
    connect(m_checkBox, &QCheckBox::clicked, this, &FWUpdateRemind::checkboxClicked);

    m_okButton = new Qcommon::PushButton(tr("OK"), this);
    m_okButton->KAVOStyle3();
    m_okButton->setCursor(Qt::PointingHandCursor);
    // Matches the box, which starts unticked.
    m_okButton->setEnabled(false);
    connect(m_okButton, &QAbstractButton::clicked, this, &QDialog::accept);
    auto *cancel = new Qcommon::PushButton(tr("Cancel"), this);
    cancel->KAVOStyle3();
    cancel->setCursor(Qt::PointingHandCursor);
    connect(cancel, &QAbstractButton::clicked, this, &QDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch();
    buttons->addWidget(m_okButton);
    buttons->addWidget(cancel);

    auto *body = new QVBoxLayout;
    body->setContentsMargins(35, 0, 25, 25);
    body->setSpacing(0);
    body->addWidget(message);
    body->addSpacing(15);
    body->addWidget(m_checkBox);
    body->addSpacing(20);
    body->addLayout(buttons);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 5, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(headerRow(tr("Firmware Downgrade Warning"), false));
    layout->addSpacing(20);
    layout->addLayout(body);
    // Wrapped texts decide the height at this fixed width.
    setFixedHeight(layout->totalHeightForWidth(width()));
}

void FWUpdateRemind::checkboxClicked()
{
    // Reads the current state, so removing the tick disables OK again.
    m_okButton->setEnabled(m_checkBox->isChecked());
}
