/*
 * Builds dark, frameless message boxes from shared pieces and records which button the user chose.
 * Each constructor runs the base builders in a fixed order: header, icon, labels, check box,
 * standard buttons, button row, then assemble and showRequestedButtons. The later steps use
 * members the earlier ones set, so the row needs the four buttons and assemble reads the labels.
 * Button clicks meet in answer, while link clicks go to the virtual showHyperlinkAction, which
 * acts on the action given at construction. Link text is filtered before it is shown by the same
 * tests that openLink applies on a click.
 */
#include "RURIRerMessageBox.h"

#include "DesktopLauncher.h"
#include "DialogPlacement.h"
#include "HalvdeskResources.h"
#include "Logger.h"
#include "MainWindowWidgetServices.h"
#include "PushButton.h"
#include "Retranslated.h"
#include "Utility.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The QDialog selector keeps the border and background on the box itself; without it the child
// labels and buttons would be styled too.
const QString kDialogStyle = QStringLiteral("QDialog {border: 1px solid #626262; background-color:#262626;}");
const QString kTextStyle = QStringLiteral("font-size: 14px;color: white");
// Word-wrapped labels could otherwise shrink to a narrow column. With the margins and gap set in
// assemble, a box with a label is at least 35 + 16 + 400 + 25 = 476 pixels wide, plus its icon.
constexpr int kLabelMinimumWidth = 400;
constexpr int kButtonGap = 8;

// The one application link the desktop can serve with a program: the disk utility.
const QString kDiskUtilityApp = QStringLiteral("Disk Utility.app");

// Rich text folds a newline into a space, so "a\nb" becomes "a<br>b" to keep its two lines.
QString withBreaks(QString text)
{
    return text.replace(QLatin1Char('\n'), QLatin1String("<br>"));
}

/// Rich text takes its link colour from the application palette, whose blue is
/// unreadable on the dark box: anchors get the accent colour unless they style
/// themselves.
QString withLinkColour(const QString &text)
{
    // Text without an anchor is returned untouched, so the style prefix cannot turn a plain string
    // into rich text.
    if (!text.contains(QLatin1String("<a "), Qt::CaseInsensitive))
        return text;
    return QStringLiteral("<style>a { color: #68BDFF; }</style>") + text;
}

/// The last path component of a link, one trailing separator ignored.
QString lastComponent(const QString &link)
{
    // Taking the URL's path drops any query or fragment and decodes "%20" to a space, so an
    // encoded disk utility link still matches kDiskUtilityApp. Text that is no valid URL, or has
    // no path, is used as it stands.
    const QUrl url(link);
    const QString path = url.isValid() && !url.path().isEmpty() ? url.path() : link;
    return Qcommon::Utility::getFileNameFromPath(path);
}

// The comparison is case-sensitive, and the scheme plays no part in it.
bool isApplicationLink(const QString &link)
{
    return lastComponent(link).endsWith(QLatin1String(".app"));
}

bool isWebLink(const QString &link)
{
    // Surrounding spaces are ignored here, and openLink trims in the same way before it opens the
    // page. A link without a scheme, such as "foo.txt", gives false.
    const QString scheme = QUrl(link.trimmed()).scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

/// Whether a click on @p link can do anything here under link action 2.
bool canOpen(const QString &link)
{
    // These tests mirror those in openLink, in the same order. Change both together, or the box
    // will show links that do nothing when clicked or hide links that would work.
    if (isApplicationLink(link))
        return lastComponent(link) == kDiskUtilityApp
            && Qcommon::DesktopLauncher::instance()->hasDiskUtility();
    return isWebLink(link);
}

} // namespace

MessageBoxBase::MessageBoxBase(RURIRerMessageBoxAction action, QWidget *parent)
    : QDialog(parent)
    , m_action(action)
{
    // Runs before any builder asks for a ":/images/" path.
    Qcommon::initResources();
    // No window type of its own: a box with a parent lies inside its parent.
    setWindowFlags(Qt::FramelessWindowHint | Qt::CustomizeWindowHint);
    // Move events now arrive with no button held as well, which is why mouseMoveEvent checks
    // m_dragging before it moves the box.
    setMouseTracking(true);
    setStyleSheet(kDialogStyle);
}

QString MessageBoxBase::iconPath(int icon)
{
    // NoIcon and unknown values give an empty path, which buildIcon takes as the sign to hide the
    // button.
    switch (icon) {
    case QMessageBox::Information:
        return QStringLiteral(":/images/ic_info_32.png");
    case QMessageBox::Warning:
        return QStringLiteral(":/images/ic_warn_32.png");
    case QMessageBox::Critical:
        return QStringLiteral(":/images/ic_error_32.png");
    case QMessageBox::Question:
        return QStringLiteral(":/images/ic_question_32.png");
    default:
        return QString();
    }
}

QString MessageBoxBase::diskToolLink()
{
    return QStringLiteral("file:///Applications/Utilities/%1/").arg(kDiskUtilityApp);
}

QString MessageBoxBase::displayLinkText(const QString &text, RURIRerMessageBoxAction action)
{
    // The other actions do not follow the address in the anchor, so their anchors must stay
    // clickable whatever they point to.
    if (action != RURIRER_MSGBOX_ACTION_OPEN_LINK)
        return text;
    // Group 1 is the address and group 2 the label. The lazy label stops at the first closing tag,
    // so two links in one line match separately, and spaces around the equals sign are allowed. An
    // address in single quotes does not match, so that anchor passes through unchanged.
    static const QRegularExpression anchor(
        QStringLiteral("<a\\s[^>]*href\\s*=\\s*\"([^\"]*)\"[^>]*>(.*?)</a>"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    QString shown;
    int last = 0;
    // Copies the text between matches and decides on each anchor in turn. For 'See <a
    // href="foo.txt">this</a> now' it copies "See ", finds that foo.txt cannot be opened, adds
    // only "this", and moves last past the closing tag; the tail then completes "See this now".
    auto it = anchor.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        shown += text.midRef(last, match.capturedStart() - last);
        shown += canOpen(match.captured(1)) ? match.captured(0) : match.captured(2);
        last = match.capturedEnd();
    }
    // With no match last is still 0, so the whole text comes back.
    shown += text.midRef(last);
    return shown;
}

QHBoxLayout *MessageBoxBase::buildHeader(bool trailingSpace)
{
    closeButton = new Qcommon::PushButton(this);
    closeButton->setImageKeep(QStringLiteral(":/images/ic_header_close.png"), QSize(20, 20),
                              QStringLiteral(":/images/ic_header_close_h.png"));
    closeButton->handCursorOnHover = true;
    Retranslated::accessibleName(closeButton, [] { return tr("Close"); });
    // Goes straight to reject without passing through answer, so clickedButton keeps its initial
    // Cancel.
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);

    auto *header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    header->addSpacing(10);
    header->addWidget(closeButton);
    header->addStretch();
    if (trailingSpace)
        header->addSpacing(10);
    return header;
}

Qcommon::PushButton *MessageBoxBase::buildIcon(int icon)
{
    // Sets iconButton, which the constructors hand to assemble. The accessible name gives screen
    // readers the meaning of a button that has only a picture.
    iconButton = new Qcommon::PushButton(this);
    iconButton->setImage(iconPath(icon));
    switch (icon) {
    case QMessageBox::Information:
        Retranslated::accessibleName(iconButton, [] { return tr("Information"); });
        break;
    case QMessageBox::Warning:
        Retranslated::accessibleName(iconButton, [] { return tr("Warning"); });
        break;
    case QMessageBox::Critical:
        Retranslated::accessibleName(iconButton, [] { return tr("Error"); });
        break;
    case QMessageBox::Question:
        Retranslated::accessibleName(iconButton, [] { return tr("Question"); });
        break;
    default:
        break;
    }
    // Without a picture it would show as an empty button.
    iconButton->setVisible(!iconPath(icon).isEmpty());
    return iconButton;
}

void MessageBoxBase::buildLabels(const QString &title, const QString &text, const QString &linkText,
                                 bool textTakesFocus)
{
    // A box without a title of its own is named after the program for assistive technology.
    setWindowTitle(title.isEmpty() ? QStringLiteral("Zelk Halvenor") : title);
    // A label is created only for non-empty text; otherwise its pointer stays null, and assemble
    // relies on that to leave out the part and its gap.
    if (!title.isEmpty()) {
        titleLabel = new QLabel(withBreaks(title), this);
        titleLabel->setStyleSheet(QStringLiteral("font-size: 14px;color: white;font-weight: bold;"));
        titleLabel->adjustSize();
        titleLabel->setWordWrap(true);
        titleLabel->setMinimumWidth(kLabelMinimumWidth);
        titleLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::MinimumExpanding);
    }
    if (!text.isEmpty()) {
        textLabel = new QLabel(withBreaks(text), this);
        textLabel->setStyleSheet(kTextStyle);
        textLabel->adjustSize();
        if (!textTakesFocus)
            textLabel->setFocusPolicy(Qt::NoFocus);
        textLabel->setWordWrap(true);
        textLabel->setMinimumWidth(kLabelMinimumWidth);
    }
    if (!linkText.isEmpty()) {
        // Works from the inside out: breaks first, then the link filter, then the colour. If the
        // filter turned every anchor into plain text, no style is added. The filter reads
        // m_action, which is fixed at construction.
        linkLabel = new QLabel(withLinkColour(displayLinkText(withBreaks(linkText), m_action)), this);
        // A link line is markup, with names from devices and users escaped: read as such even where the
        // only link was shown as text, or Qt's guess would show the escapes themselves.
        if (m_action == RURIRER_MSGBOX_ACTION_OPEN_LINK)
            linkLabel->setTextFormat(Qt::RichText);
        linkLabel->setStyleSheet(
            QStringLiteral("QLabel {font-size: 14px;color: white}"
                           "                                       QMenu {font-size: 14px;color: black}"));
        linkLabel->setWordWrap(true);
        linkLabel->setMinimumWidth(kLabelMinimumWidth);
        linkLabel->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse
                                           | Qt::LinksAccessibleByKeyboard);
        // Routes the label's events through eventFilter, which suppresses its context menu.
        linkLabel->installEventFilter(this);
        // Must come after setTextInteractionFlags, because allowing keyboard access to links makes
        // QLabel set a strong focus policy of its own, which would undo this.
        if (!textTakesFocus)
            linkLabel->setFocusPolicy(Qt::NoFocus);
        // The slot is virtual, so in a remind box the click reaches the override that can run a
        // script.
        connect(linkLabel, &QLabel::linkActivated, this, &MessageBoxBase::showHyperlinkAction);
    }
}

QCheckBox *MessageBoxBase::buildCheckBox(const QString &text)
{
    // Null means no check box: assemble skips it, RURIRerMessageBox then leaves its buttons
    // enabled, and showRemindEnabled returns true.
    if (text.isEmpty())
        return nullptr;
    auto *box = new QCheckBox(text, this);
    box->setStyleSheet(kTextStyle);
    return box;
}

void MessageBoxBase::buildStandardButtons()
{
    // Each button starts explicitly hidden, so it stays hidden when the box is shown unless
    // showRequestedButtons reveals it. checkboxClicked also depends on this explicit state.
    auto make = [this](const QString &text, void (MessageBoxBase::*slot)()) {
        auto *button = new Qcommon::PushButton(text, this);
        button->KAVOStyle3();
        button->handCursorOnHover = true;
        connect(button, &QPushButton::clicked, this, slot);
        button->hide();
        return button;
    };
    okButton = make(tr("OK"), &MessageBoxBase::clickOKSlot);
    yesButton = make(tr("Yes"), &MessageBoxBase::clickYESSlot);
    noButton = make(tr("No"), &MessageBoxBase::clickNOSlot);
    cancelButton = make(tr("Cancel"), &MessageBoxBase::clickCancelSlot);
}

// Unlike the standard buttons this one is not hidden, so it appears whatever standard buttons were
// requested. The value to answer is captured by copy in the connection.
Qcommon::PushButton *MessageBoxBase::buildCustomButton(const QString &text, int answerButton)
{
    auto *button = new Qcommon::PushButton(text, this);
    button->KAVOStyle3();
    button->handCursorOnHover = true;
    connect(button, &QPushButton::clicked, this, [this, answerButton] { answer(answerButton); });
    return button;
}

// Needs buildStandardButtons to have run. The gaps are fixed items that remain when a neighbour is
// hidden: with only OK and Cancel visible, two gaps of 8 leave 16 pixels to the right of Cancel.
QHBoxLayout *MessageBoxBase::buildButtonRow()
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addStretch();
    row->addWidget(okButton);
    row->addSpacing(kButtonGap);
    row->addWidget(cancelButton);
    row->addSpacing(kButtonGap);
    row->addWidget(yesButton);
    row->addSpacing(kButtonGap);
    row->addWidget(noButton);
    return row;
}

// Call once per box, after the builders, since a widget can hold only one layout. A null icon or
// check box is allowed and leaves its place empty.
void MessageBoxBase::assemble(QHBoxLayout *header, QWidget *icon, QCheckBox *checkBox, QHBoxLayout *buttons)
{
    auto *textColumn = new QVBoxLayout;
    textColumn->setContentsMargins(0, 0, 0, 0);
    textColumn->setSpacing(0);
    if (titleLabel)
        textColumn->addWidget(titleLabel);
    // The casts give the list one element type. Each part present brings its own 10 pixels above
    // it, so a box without a title starts its text 10 pixels lower.
    for (QWidget *part : { static_cast<QWidget *>(textLabel), static_cast<QWidget *>(linkLabel),
                           static_cast<QWidget *>(checkBox) }) {
        if (!part)
            continue;
        textColumn->addSpacing(10);
        textColumn->addWidget(part);
    }
    textColumn->addStretch();

    auto *iconColumn = new QVBoxLayout;
    iconColumn->setContentsMargins(0, 0, 0, 0);
    iconColumn->setSpacing(0);
    iconColumn->addSpacing(5);
    if (icon)
        iconColumn->addWidget(icon, 0, Qt::AlignTop);
    iconColumn->addStretch();

    auto *body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    body->addLayout(iconColumn);
    // An alignment can be set only for a layout that has already been added, so this has to follow
    // addLayout.
    body->setAlignment(iconColumn, Qt::AlignTop);
    body->addSpacing(16);
    body->addLayout(textColumn);
    body->setAlignment(textColumn, Qt::AlignTop);

    auto *content = new QVBoxLayout;
    content->setSpacing(0);
    content->setContentsMargins(35, 0, 25, 25);
    content->addLayout(body);
    content->addSpacing(20);
    content->addLayout(buttons);

    // Passing the box installs this as its layout. The nested layouts become its children, so they
    // are deleted with the box.
    auto *whole = new QVBoxLayout(this);
    whole->setContentsMargins(0, 0, 0, 0);
    whole->setSpacing(0);
    whole->addSpacing(5);
    whole->addLayout(header);
    whole->addLayout(content);
    whole->addStretch();
}

// Only reveals buttons, so it expects them freshly built and hidden. Close and Cancel share one
// button, as do Apply and Ok, and the first of each pair wins. The label does not alter the
// answer: for Close | Apply the box shows "Close", which answers Cancel, and "Apply", which
// answers Ok.
void MessageBoxBase::showRequestedButtons(QMessageBox::StandardButtons buttons)
{
    if (buttons & QMessageBox::Yes)
        yesButton->show();
    if (buttons & QMessageBox::No)
        noButton->show();
    if (buttons & QMessageBox::Close) {
        cancelButton->setText(tr("Close"));
        cancelButton->show();
    } else if (buttons & QMessageBox::Cancel) {
        cancelButton->setText(tr("Cancel"));
        cancelButton->show();
    }
    if (buttons & QMessageBox::Apply) {
        okButton->setText(tr("Apply"));
        okButton->show();
    } else if (buttons & QMessageBox::Ok) {
        okButton->setText(tr("OK"));
        okButton->show();
    }
}

void MessageBoxBase::answer(int button)
{
    // Stored before reject, because reject ends the dialog and whoever waits for that may read
    // clickedButton at once.
    clickedButton = button;
    reject();
}

void MessageBoxBase::clickOKSlot()
{
    answer(QMessageBox::Ok);
}

void MessageBoxBase::clickCancelSlot()
{
    answer(QMessageBox::Cancel);
}

void MessageBoxBase::clickYESSlot()
{
    answer(QMessageBox::Yes);
}

void MessageBoxBase::clickNOSlot()
{
    answer(QMessageBox::No);
}

void MessageBoxBase::showHyperlinkAction(const QString &link)
{
    // Actions without a case here, among them running a script, do nothing in the base class.
    switch (m_action) {
    case RURIRER_MSGBOX_ACTION_HW_SWITCH:
        if (MainWindowWidgetServices *services = MainWindowWidgetServices::instance())
            services->showHWSwitch();
        break;
    case RURIRER_MSGBOX_ACTION_OPEN_LINK:
        openLink(link);
        break;
    default:
        break;
    }
}

void MessageBoxBase::openLink(const QString &link)
{
    // Only fixed targets: the desktop's disk utility for the disk-utility link and
    // web pages. A link naming any other program, or a file, is not followed.
    Qcommon::DesktopLauncher *launcher = Qcommon::DesktopLauncher::instance();
    // Stays false for a link of neither kind, for a missing disk utility and for a failed launch,
    // so all three end in the log entry. An application link never falls through to the web
    // branch.
    bool opened = false;
    if (isApplicationLink(link))
        opened = lastComponent(link) == kDiskUtilityApp && launcher->hasDiskUtility()
            && launcher->openDiskUtility();
    else if (isWebLink(link))
        opened = launcher->openUrl(QUrl(link.trimmed()));
    if (!opened)
        QCOMMON_LOG(Error, "[RURIRer] MessageBox::showHyperlinkAction cannot open link(%s)",
                    qUtf8Printable(link));
}

bool MessageBoxBase::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true stops the event before the label sees it, so its built-in menu does not open.
    // All other events go on as usual.
    if (watched == linkLabel && event->type() == QEvent::ContextMenu)
        return true;
    return QDialog::eventFilter(watched, event);
}

// Starts a drag for a left press strictly inside the edges. Presses arrive here only when the
// child under the cursor did not accept them, so clicking a button does not drag the box. The
// origin is in global coordinates because local ones shift as the box moves.
void MessageBoxBase::mousePressEvent(QMouseEvent *event)
{
    const int x = int(event->localPos().x());
    const int y = int(event->localPos().y());
    if (event->button() == Qt::LeftButton && x > 0 && x < width() && y > 0 && y < height()) {
        m_dragging = true;
        m_dragOrigin = event->globalPos();
        event->ignore();
        return;
    }
    QDialog::mousePressEvent(event);
}

void MessageBoxBase::mouseMoveEvent(QMouseEvent *event)
{
    // Moves by the step since the last event. With the box at (100,100), a press at (150,120) and
    // the cursor now at (160,125), the box goes to (110,105). The origin must then become
    // (160,125), or the next event would add the same step again.
    if (m_dragging) {
        move(pos() + event->globalPos() - m_dragOrigin);
        m_dragOrigin = event->globalPos();
    }
    event->ignore();
}

void MessageBoxBase::mouseReleaseEvent(QMouseEvent *event)
{
    // Releasing any button ends the drag.
    m_dragging = false;
    event->ignore();
}

// ---------------------------------------------------------------------------

RURIRerMessageBox::RURIRerMessageBox(const QString &title, const QString &text,
                                     QMessageBox::StandardButtons buttons, QMessageBox::Icon icon,
                                     const QString &linkText, RURIRerMessageBoxAction action,
                                     const QString &checkboxText, int, QWidget *parent)
    : MessageBoxBase(action, parent)
    , m_parent(parent)
{
    setObjectName(QStringLiteral("MessageBox"));
    setWindowIcon(QIcon(QStringLiteral(":/images/halvdesk.ico")));

    QHBoxLayout *header = buildHeader(true);
    buildIcon(icon);
    buildLabels(title, text, linkText, false);
    checkBox = buildCheckBox(checkboxText);
    if (checkBox)
        connect(checkBox, &QCheckBox::clicked, this, &RURIRerMessageBox::checkboxClicked);
    buildStandardButtons();
    // The row is built here, after buildStandardButtons has created the buttons it holds.
    assemble(header, iconButton, checkBox, buildButtonRow());

    showRequestedButtons(buttons);
    // A confirmation check box must be ticked before the affirmative button works.
    yesButton->setEnabled(!checkBox);
    okButton->setEnabled(!checkBox);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    update();
    // Gives the box its final size now, since showEvent needs width and height to centre it.
    adjustSize();
}

void RURIRerMessageBox::setButtonText(QMessageBox::StandardButtons which, const QString &text)
{
    // Renames one button per call: Yes | No changes only Yes. The constructor has already set the
    // default labels, so this text stays, and the button's answer does not change.
    if (which & QMessageBox::Yes)
        yesButton->setText(text);
    else if (which & QMessageBox::No)
        noButton->setText(text);
    else if (which & (QMessageBox::Close | QMessageBox::Cancel))
        cancelButton->setText(text);
    else if (which & (QMessageBox::Apply | QMessageBox::Ok))
        okButton->setText(text);
}

// Runs on user clicks only; ticking the box with setChecked does not emit clicked, so the buttons
// would stay as they were. isHidden is used because it reports the explicit hide state even before
// the box itself is on screen.
void RURIRerMessageBox::checkboxClicked()
{
    if (!checkBox)
        return;
    const bool ticked = checkBox->isChecked();
    if (!okButton->isHidden())
        okButton->setEnabled(ticked);
    else if (!yesButton->isHidden())
        yesButton->setEnabled(ticked);
}

void RURIRerMessageBox::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // With a parent the position is relative to that parent. For a parent of 1000 x 600 and a box
    // of 460 x 200 it is 499 - 230 = 269 across and 299 - 100 = 199 down.
    if (m_parent)
        move((m_parent->width() - 1) / 2 - width() / 2, (m_parent->height() - 1) / 2 - height() / 2);
    else
        DialogPlacement::centreOnMainWindow(this);
}

// ---------------------------------------------------------------------------

RURIRerRemindMessageBox::RURIRerRemindMessageBox(const QString &title, const QString &text,
                                                 QMessageBox::StandardButtons buttons, QMessageBox::Icon icon,
                                                 const QString &remindText, const QString &customOkText,
                                                 const QString &linkText, RURIRerMessageBoxAction action,
                                                 const QString &scriptPath, QWidget *parent)
    : MessageBoxBase(action, parent)
{
    setObjectName(QStringLiteral("RemindMessageBox"));
    setWindowIcon(QIcon(QStringLiteral(":/images/halvdesk.ico")));
    m_scriptPath = scriptPath;

    QHBoxLayout *header = buildHeader(false);
    // Skipping the builder leaves iconButton null, which assemble accepts.
    if (icon != QMessageBox::NoIcon)
        buildIcon(icon);
    // Passing true keeps the labels' focus policies, so a link can be reached with the keyboard.
    buildLabels(title, text, linkText, true);
    remindCheckBox = buildCheckBox(remindText);
    buildStandardButtons();
    // Kept as a member so that a derived constructor can append to the row after this one has
    // finished.
    buttonLayout = buildButtonRow();
    if (!customOkText.isEmpty()) {
        // Answers Ok just like the standard button, so clickedButton does not tell the two apart.
        customOkButton = buildCustomButton(customOkText, QMessageBox::Ok);
        buttonLayout->addSpacing(kButtonGap);
        buttonLayout->addWidget(customOkButton);
    }
    assemble(header, iconButton, remindCheckBox, buttonLayout);
    showRequestedButtons(buttons);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    update();
}

bool RURIRerRemindMessageBox::showRemindEnabled() const
{
    return !remindCheckBox || !remindCheckBox->isChecked();
}

void RURIRerRemindMessageBox::showHyperlinkAction(const QString &link)
{
    // Handles only the script action and leaves the rest to the base. The clicked address is
    // ignored: what runs is the path given to the constructor.
    if (action() != RURIRER_MSGBOX_ACTION_RUN_SCRIPT) {
        MessageBoxBase::showHyperlinkAction(link);
        return;
    }
    // The script's result is not used.
    QString result;
    if (!Qcommon::DesktopLauncher::instance()->runScript(m_scriptPath, &result))
        QCOMMON_LOG(Error, "[RURIRer] RemindMessageBox::showHyperlinkAction script failed(%s)",
                    qUtf8Printable(m_scriptPath));
}

void RURIRerRemindMessageBox::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Centres on the main window even when the box has a parent, unlike RURIRerMessageBox.
    DialogPlacement::centreOnMainWindow(this);
}

// ---------------------------------------------------------------------------

RURIRerCustomButtonMessageBox::RURIRerCustomButtonMessageBox(
    const QString &title, const QString &text, QMessageBox::StandardButtons buttons, QMessageBox::Icon icon,
    const QString &remindText, const QString &customOkText, const QString &customCancelText,
    const QString &linkText, RURIRerMessageBoxAction action, const QString &scriptPath, QWidget *parent)
    : RURIRerRemindMessageBox(title, text, buttons, icon, remindText, customOkText, linkText, action,
                              scriptPath, parent)
{
    // The base constructor has already assembled the box, but its row can still grow. The order
    // becomes the standard buttons, the custom OK if there is one, then this button. Its answer
    // equals that of closing the box.
    if (!customCancelText.isEmpty()) {
        customCancelButton = buildCustomButton(customCancelText, QMessageBox::Cancel);
        buttonLayout->addSpacing(kButtonGap);
        buttonLayout->addWidget(customCancelButton);
    }
}
