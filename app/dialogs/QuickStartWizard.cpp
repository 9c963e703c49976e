/*
 * Builds a guide of six pages in a stacked widget and leads through it with four buttons. The
 * constructor creates the pages, then the buttons, and opens page 1; from then on next(), back()
 * and skip() all go through showPage(), which picks the page and decides which buttons are
 * visible. There is no separate page counter: currentPage() works the number out from the stack's
 * index and the table filled in the constructor. Finishing may store a setting first and then
 * closes the dialog with the same result as the header's close button.
 */
#include "QuickStartWizard.h"

#include "DialogPlacement.h"
#include "PushButton.h"
#include "RuriRerSettings.h"
#include "RuriRerUtils.h"
#include "TextLabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// An empty note means that the page gets no note row at all.
struct PageText
{
    QString title;
    QString text;
    QString note;
};

// Numbers 1 to 5 have their own case and any other number gets the log page, which is how page 6
// is served. The texts are looked up under QuickStartPage because a free function has no
// translation context of its own.
PageText pageText(int number)
{
    switch (number) {
    case 1:
        return { QuickStartPage::tr("Welcome to Zelk Halvenor"),
                 QuickStartPage::tr(
                     "Zelk Halvenor helps you manage your Zelk external RAID enclosure from your "
                     "computer. With this utility, you can configure RAID settings and monitor disks "
                     "to ensure that your data is protected."),
                 QString() };
    case 2:
        return { QuickStartPage::tr("RAID Configuration"),
                 QuickStartPage::tr(
                     "To create a RAID group, click \"+RAID Group\" and then select the RAID type and "
                     "disks. For KV-71/73 devices, the mode switch must be set to Software Control "
                     "Mode. RAID group settings might vary depending on the device model."),
                 QuickStartPage::tr(
                     "Note: The \"+ RAID Group\" button will not appear if the external RAID device "
                     "does not support Software Control mode.") };
    case 3:
        return { QuickStartPage::tr("Disk Information"),
                 QuickStartPage::tr(
                     "On this screen you can view basic disk information and the status of each disk. "
                     "Click on a disk status for more details, including its S.M.A.R.T. information."),
                 QString() };
    case 4:
        return { QuickStartPage::tr("Spare Disk Settings"),
                 QuickStartPage::tr(
                     "You can assign a disk as an enclosure spare for all RAID groups, or as a "
                     "dedicated spare for a specific RAID group. If a disk in a RAID group fails, the "
                     "system automatically uses the spare disk to rebuild the RAID group."),
                 QuickStartPage::tr("Note: Spare disk settings might vary depending on the device model.") };
    case 5:
        return { QuickStartPage::tr("Firmware Information"),
                 QuickStartPage::tr(
                     "This screen displays the current firmware version installed on the device. You "
                     "can choose to update the firmware automatically via the internet, or manually. "
                     "With manually updates, you must download the new firmware file from the Zelk "
                     "website and then upload the firmware file to Zelk Halvenor."),
                 QString() };
    default:
        return { QuickStartPage::tr("System Logs"),
                 QuickStartPage::tr(
                     "The system logs record all events that occur on the external RAID enclosure to "
                     "help with troubleshooting. You can filter and search the log messages and export "
                     "all messages in a CSV file."),
                 QString() };
    }
}

// The parent owns the label. Word wrap lets a long text grow in height instead of widening the
// page.
QLabel *wrapped(const QString &text, const QString &style, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setStyleSheet(style);
    label->setWordWrap(true);
    return label;
}

} // namespace

QuickStartPage::QuickStartPage(QWidget *wizard, int number)
    : QWidget(wizard)
    , m_number(number)
{
    // The number makes each name distinct, for example "QuickStartPage3" for page 3.
    setObjectName(QStringLiteral("QuickStartPage%1").arg(number));
    const PageText text = pageText(number);
    const QString body = QStringLiteral("font-size: 13px;color: white");

    auto *picture = new ImageLabel;
    picture->setParent(this);
    // Pictures img_intro_1.png to img_intro_6.png.
    picture->setPixmap(
        QPixmap(QStringLiteral(":/images/img_intro_") + QString::number(number) + QStringLiteral(".png")));
    picture->setSizePolicy();

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(
        wrapped(text.title, QStringLiteral("font-size: 15px;font-weight: bold;color: white"), this));
    column->addSpacing(11);
    column->addWidget(wrapped(text.text, body, this));
    // The stretch takes the spare height, so the picture, and the note if there is one, stay at
    // the bottom whatever the length of the text.
    column->addStretch();
    column->addWidget(picture, 0, Qt::AlignHCenter);
    // Pages 2 and 4 have a note; on the others the picture is the last row, with no gap below it.
    if (!text.note.isEmpty()) {
        column->addSpacing(8);
        column->addWidget(wrapped(text.note, body, this));
    }
}

// NotMoved tells the base class to leave the position alone when the dialog is shown; showEvent()
// below places it instead.
QuickStartWizard::QuickStartWizard(bool atStartup, QWidget *parent)
    : RuriRerFrameDialog(Placement::NotMoved, parent)
    , m_atStartup(atStartup)
{
    setObjectName(QStringLiteral("Quick Start"));
    setWindowTitle(tr("Quick Start"));
    setFixedSize(800, 471);

    m_stack = new QStackedWidget(this);
    // The stack takes ownership of each page and returns its index, which is kept under number -
    // 1: page 1 is in slot 0 and page 6 in slot 5.
    for (int number = 1; number <= kPages; ++number)
        m_indices[number - 1] = m_stack->addWidget(new QuickStartPage(this, number));

    m_skip = dialogButton(tr("Skip"), "skipButton");
    m_back = dialogButton(tr("Back"), "backButton");
    m_next = dialogButton(tr("Next"), "nextButton");
    m_finish = dialogButton(tr("Finish"), "finishButton");
    connect(m_skip, &QAbstractButton::clicked, this, &QuickStartWizard::skip);
    connect(m_back, &QAbstractButton::clicked, this, &QuickStartWizard::back);
    connect(m_next, &QAbstractButton::clicked, this, &QuickStartWizard::next);
    connect(m_finish, &QAbstractButton::clicked, this, &QuickStartWizard::finish);

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(0);
    buttons->addWidget(m_skip);
    buttons->addStretch();
    buttons->addWidget(m_back);
    buttons->addSpacing(8);
    buttons->addWidget(m_next);
    buttons->addSpacing(8);
    buttons->addWidget(m_finish);

    auto *body = new QVBoxLayout;
    body->setContentsMargins(25, 18, 25, 25);
    body->setSpacing(0);
    body->addWidget(m_stack, 1);
    body->addSpacing(20);
    body->addLayout(buttons);

    // This installs the body as part of the dialog's own layout: 6 px, the header with a close
    // button, then the body with no gap.
    frameColumn(6, tr("Quick Start"), true, 0, body);

    // This has to come after the pages are in the stack and all four buttons exist, because
    // showPage() uses every one of them.
    showPage(1);
}

// Searches the table for the stack's current index and turns the slot back into a page number. It
// returns 0 when no slot holds that index, and next() and back() then do nothing.
int QuickStartWizard::currentPage() const
{
    const int index = m_stack->currentIndex();
    for (int number = 1; number <= kPages; ++number) {
        if (m_indices[number - 1] == index)
            return number;
    }
    return 0;
}

// The number must be from 1 to kPages, as it indexes the table unchecked. Page 1 shows Skip and
// Next, pages 2 to 5 show Skip, Back and Next, and page 6 shows Back and Finish.
void QuickStartWizard::showPage(int number)
{
    for (Qcommon::PushButton *button : { m_skip, m_back, m_next, m_finish })
        button->hide();
    // A negative slot means the page was never added; the stack then stays where it is and all the
    // buttons stay hidden.
    const int index = m_indices[number - 1];
    if (index < 0)
        return;
    m_stack->setCurrentIndex(index);
    m_skip->setVisible(number < kPages);
    m_back->setVisible(number > 1);
    m_next->setVisible(number < kPages);
    m_finish->setVisible(number == kPages);
}

void QuickStartWizard::next()
{
    const int page = currentPage();
    if (page >= 1 && page < kPages)
        showPage(page + 1);
}

void QuickStartWizard::back()
{
    const int page = currentPage();
    if (page > 1)
        showPage(page - 1);
}

// Skipping jumps to the last page instead of closing, so the user still gets to Finish and the
// question it may ask.
void QuickStartWizard::skip()
{
    if (m_indices[kPages - 1] >= 0)
        showPage(kPages);
}

void QuickStartWizard::finish()
{
    if (m_atStartup) {
        const int answer = RuriRerUtils::getInstance()->showMessageBox(
            QString(),
            tr("Do you want to view the Quick Start guide next time you run %1?")
                .arg(QStringLiteral("Zelk Halvenor")),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::Question, QString(), 0, QString(), this);
        // Any answer other than Yes turns the guide off for later starts. The flag is set in the
        // settings object as well as under its key, so both hold the same value.
        if (answer != QMessageBox::Yes) {
            RuriRerSettingsBase *settings = RuriRerSettings::getInstance();
            settings->notShowQuickStart = true;
            settings->setValue(QStringLiteral("NotShowQuickStart"), true);
        }
    }
    // Finish ends with the Rejected result, as the close button does, so the caller cannot tell
    // the two apart by the result of exec().
    reject();
}

void QuickStartWizard::showEvent(QShowEvent *event)
{
    // The base class goes first; it does not move a NotMoved dialog, so the position set below
    // stands.
    RuriRerFrameDialog::showEvent(event);
    // Over the main window, never at a negative coordinate; a hidden or off-screen window is ignored.
    QWidget *main = DialogPlacement::mainWindow();
    // Both coordinates must be negative for the window to be ignored; one at (-200, 50) is still
    // used, and the clamping below keeps the dialog on non-negative coordinates.
    if (!main || main->isHidden() || (main->x() < 0 && main->y() < 0))
        return;
    const QRect frame = main->geometry();
    // For a main window at (100, 100) of 1200 x 800, this 800 x 471 dialog goes to x = 100 + 400 /
    // 2 = 300 and y = 100 + 329 / 2 = 264.
    move(qMax(0, frame.x() + (frame.width() - width()) / 2),
         qMax(0, frame.y() + (frame.height() - height()) / 2));
}
