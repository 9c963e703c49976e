/*
 * Builds and paints the page for a window without enclosures and keeps its advice in step with the
 * known cause. The state setters store their values and, on a change, go through updateAdvice(),
 * which composes the text from all stored state and then decides whether the picture still fits.
 * Reload asks the host services for a search, waits briefly for a poller flag and then disables
 * its button until updateDeviceFinished() is called. Visible texts are set in updateLanguage(), so
 * a language change reuses the same widgets. Without host services the page falls back to a
 * default font and an English-only language menu.
 */
#include "NoDevicePage.h"

#include "DarkTheme.h"
#include "HalvdeskResources.h"
#include "MainWindowWidgetServices.h"
#include "PushButton.h"
#include "Retranslated.h"
#include "SetUpOutcome.h"
#include "StateMonitorThread.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// Can be null, so each caller tests the result before using it.
MainWindowWidgetServices *host()
{
    return MainWindowWidgetServices::instance();
}

QFont hostFont(int px)
{
    if (MainWindowWidgetServices *services = host())
        return services->getFont(px);
    QFont font;
    font.setPixelSize(px);
    return font;
}

// The size must be set in pixels: createMenus() reads it back with pixelSize(), which gives -1 for
// a font sized in points.
QFont languageMenuFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(14);
    return font;
}

// The disabled rule repeats the normal colours at alpha 128 of 255, about half: #1A1A1A is 26, 26,
// 26 and #848484 is 132, 132, 132.
const char *const kReloadStyle
    = "QPushButton {font-size: 17px; color: white; background-color: #1A1A1A; border: 1px solid #848484;"
      " border-radius: 18px; padding: 8px 20px 8px 20px;}"
      "QPushButton:disabled {color: rgba(255, 255, 255, 128); background-color: rgba(26, 26, 26, 128);"
      " border: 1px solid rgba(132, 132, 132, 128);}";

} // namespace

NoDevicePage::NoDevicePage(QWidget *parent)
    : QWidget(parent)
{
    Qcommon::initResources();
    setObjectName(QStringLiteral("NoDevicePage"));
    // Everything lies on the painted background, whatever the window's style sheet says.
    setStyleSheet(QStringLiteral("QLabel {background: transparent;}"
                                 "QPushButton#pictureButton {background: transparent; border: none;}"));

    m_logButton = new Qcommon::PushButton(this);
    m_logButton->setObjectName(QStringLiteral("logButton"));
    Retranslated::accessibleName(m_logButton, [] { return tr("Event Log"); });
    m_logButton->setImage(QStringLiteral(":/images/ic_header_log.png"),
                          QStringLiteral(":/images/ic_header_log_h.png"),
                          QStringLiteral(":/images/ic_header_log_d.png"));
    m_logButton->handCursorOnHover = true;
    connect(m_logButton, &QAbstractButton::clicked, this, [this] { emit logRequested(); });

    m_moreButton = new Qcommon::PushButton(this);
    m_moreButton->setObjectName(QStringLiteral("moreButton"));
    Retranslated::accessibleName(m_moreButton, [] { return tr("More"); });
    m_moreButton->setImage(QStringLiteral(":/images/ic_header_more.png"), QSize(36, 36),
                           QStringLiteral(":/images/ic_header_more_h.png"));
    m_moreButton->handCursorOnHover = true;

    createMenus();
    connect(m_moreButton, &QAbstractButton::clicked, this, [this] {
        // Lines up the right edges of menu and button, with the menu just below: a 36-pixel button
        // and a 200-pixel menu give x = 36 - 200 = -164. The size hint is used because a menu not
        // yet shown has no final width.
        m_moreMenu->popup(m_moreButton->mapToGlobal(
            QPoint(m_moreButton->width() - m_moreMenu->sizeHint().width(), m_moreButton->height())));
    });

    // The picture with the room below it, given up as one where the window is too low for both.
    m_pictureRow = new QWidget(this);
    auto *picture = new Qcommon::PushButton(m_pictureRow);
    picture->setObjectName(QStringLiteral("pictureButton"));
    Retranslated::accessibleName(picture, [] { return tr("No Devices Found"); });
    picture->setImage(QStringLiteral(":/images/ic_no_device.png"));
    picture->setFlat(true);

    m_titleLabel = new QLabel(this);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setStyleSheet(QStringLiteral("color: #C9C9C9; font-weight: bold;"));
    m_adviceLabel = new QLabel(this);
    m_adviceLabel->setObjectName(QStringLiteral("adviceLabel"));
    m_adviceLabel->setAlignment(Qt::AlignCenter);
    // Word wrap makes the label's height depend on its width, which is why fitPicture() asks the
    // layout for a height for the current width.
    m_adviceLabel->setWordWrap(true);
    m_adviceLabel->setStyleSheet(QStringLiteral("color: #C9C9C9;"));

    m_reloadButton = new Qcommon::PushButton(this);
    m_reloadButton->setObjectName(QStringLiteral("reloadButton"));
    m_reloadButton->setStyleSheet(QLatin1String(kReloadStyle));
    // Without keyboard focus on the button, disabling it during a reload does not push the focus
    // to another widget.
    m_reloadButton->setFocusPolicy(Qt::NoFocus);
    m_reloadButton->handCursorOnHover = true;
    m_reloadButton->setIcon(QIcon(QStringLiteral(":/images/ic_btn_reload.png")));
    connect(m_reloadButton, &QAbstractButton::clicked, this, &NoDevicePage::refreshSlot);

    auto *header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(0);
    header->addStretch();
    header->addWidget(m_logButton);
    header->addSpacing(4);
    header->addWidget(m_moreButton);
    header->addSpacing(5);

    auto *pictureColumn = new QVBoxLayout(m_pictureRow);
    pictureColumn->setContentsMargins(0, 0, 0, 25);
    pictureColumn->setSpacing(0);
    pictureColumn->addWidget(picture, 0, Qt::AlignHCenter);

    // No fixed room above and below: the stretches around the column centre it, and a low window keeps
    // the advice whole.
    auto *centre = new QVBoxLayout;
    // The side margins narrow the advice: a page 800 pixels wide leaves it 800 - 2 * 82 = 636
    // pixels to wrap in.
    centre->setContentsMargins(82, 0, 82, 0);
    centre->setSpacing(0);
    centre->addWidget(m_pictureRow);
    centre->addWidget(m_titleLabel);
    centre->addSpacing(10);
    centre->addWidget(m_adviceLabel);
    centre->addSpacing(40);
    centre->addWidget(m_reloadButton, 0, Qt::AlignHCenter);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addSpacing(3);
    column->addLayout(header);
    column->addStretch();
    column->addLayout(centre);
    column->addStretch();

    // Must stay last: it writes to the menus, labels and button made above, and the picture can
    // only be fitted once the page has its layout.
    updateLanguage();
}

// Creates the menus and actions without titles, except for the language names. updateLanguage()
// fills in the rest and so relies on this having run. The order of the add calls is the order on
// screen.
void NoDevicePage::createMenus()
{
    m_moreMenu = new QMenu(this);
    m_moreMenu->setObjectName(QStringLiteral("moreMenu"));
    m_aboutMenu = new QMenu(m_moreMenu);
    m_aboutMenu->setIcon(QIcon(QStringLiteral(":/images/ic_menu_about.png")));
    m_helpMenu = new QMenu(m_moreMenu);
    m_helpMenu->setIcon(QIcon(QStringLiteral(":/images/ic_menu_help.png")));
    m_languageMenu = new QMenu(m_moreMenu);
    m_languageMenu->setIcon(QIcon(QStringLiteral(":/images/ic_menu_earth.png")));
    for (QMenu *menu : { m_moreMenu, m_aboutMenu, m_helpMenu })
        menu->setStyleSheet(DarkTheme::menuStyle(13));
    // The rules carry the size: the language names are as large as the menu's font says.
    m_languageMenu->setStyleSheet(DarkTheme::menuStyle(languageMenuFont().pixelSize()));

    m_checkUpdateAction = new QAction(this);
    m_aboutAction = new QAction(this);
    m_licenseAction = new QAction(this);
    m_quickStartAction = new QAction(this);
    m_userGuideAction = new QAction(this);
    m_modeSwitchAction = new QAction(this);
    m_settingsAction = new QAction(QIcon(QStringLiteral(":/images/ic_menu_setting.png")), QString(), this);

    m_aboutMenu->addAction(m_checkUpdateAction);
    m_aboutMenu->addAction(m_aboutAction);
    m_aboutMenu->addAction(m_licenseAction);
    m_helpMenu->addAction(m_quickStartAction);
    m_helpMenu->addAction(m_userGuideAction);
    m_helpMenu->addAction(m_modeSwitchAction);
    m_moreMenu->addMenu(m_aboutMenu);
    m_moreMenu->addMenu(m_helpMenu);
    m_moreMenu->addMenu(m_languageMenu);
    m_moreMenu->addAction(m_settingsAction);

    connect(m_checkUpdateAction, &QAction::triggered, this, &NoDevicePage::checkForUpdateRequested);
    connect(m_aboutAction, &QAction::triggered, this, &NoDevicePage::aboutRequested);
    connect(m_licenseAction, &QAction::triggered, this, &NoDevicePage::licenseInfoRequested);
    connect(m_quickStartAction, &QAction::triggered, this, &NoDevicePage::quickStartRequested);
    connect(m_userGuideAction, &QAction::triggered, this, &NoDevicePage::userGuideRequested);
    // The lambda supplies the product number. Connected directly, the action's checked flag would
    // convert to ushort and be sent as the product.
    connect(m_modeSwitchAction, &QAction::triggered, this,
            [this] { emit modeSwitchRequested(kModeSwitchProduct); });
    connect(m_settingsAction, &QAction::triggered, this, &NoDevicePage::settingsRequested);

    createLanguageMenu();
}

void NoDevicePage::createLanguageMenu()
{
    m_languageMenu->setFont(languageMenuFont());
    m_languageGroup = new QActionGroup(m_languageMenu);
    m_languageGroup->setExclusive(true);
    // The group's signal comes from a user's choice, not from setChecked(), so
    // checkCurrentLanguage() can move the tick without requesting a language change.
    connect(m_languageGroup, &QActionGroup::triggered, this, &NoDevicePage::languageChanged);

    const QStringList names = host() ? host()->languageMenuNames() : QStringList();
    // With no names to offer, the menu still gets one ticked entry. The early return leaves that
    // tick alone, as there is no current language to look up.
    if (names.isEmpty()) {
        QAction *english = m_languageMenu->addAction(QStringLiteral("English"));
        english->setData(QStringLiteral("English"));
        english->setCheckable(true);
        english->setChecked(true);
        m_languageGroup->addAction(english);
        return;
    }
    for (const QString &name : names) {
        QAction *action = m_languageMenu->addAction(name);
        action->setData(name);
        action->setCheckable(true);
        m_languageGroup->addAction(action);
    }
    checkCurrentLanguage();
}

// Compares the name stored as each action's data with the host's current language. The exclusive
// group clears the old tick when a new one is set; if no entry matches, the old tick stays. An
// empty language table also changes nothing, which keeps the English fallback ticked.
void NoDevicePage::checkCurrentLanguage()
{
    if (!host() || host()->languageTable().isEmpty())
        return;
    const QString current = host()->currentLanguageName();
    for (QAction *action : m_languageGroup->actions()) {
        if (action->data().toString() == current)
            action->setChecked(true);
    }
}

void NoDevicePage::updateLanguage()
{
    const QFont menuFont = hostFont(13);
    // These actions include the entries that open the three submenus, so their titles get the font
    // as well as Settings.
    for (QAction *action : m_moreMenu->actions())
        action->setFont(menuFont);
    m_aboutMenu->setTitle(tr("About"));
    m_helpMenu->setTitle(tr("Help"));
    m_languageMenu->setTitle(tr("Language"));
    m_settingsAction->setText(tr("Settings"));
    for (QAction *action : m_aboutMenu->actions() + m_helpMenu->actions())
        action->setFont(menuFont);
    m_checkUpdateAction->setText(tr("Check for Updates"));
    m_aboutAction->setText(tr("About %1").arg(QStringLiteral("Zelk Halvenor")));
    // In an action's text a single "&" marks a shortcut letter; the doubled one is shown as one
    // "&".
    m_licenseAction->setText(tr("Open Source && Third Party Software"));
    m_quickStartAction->setText(tr("Quick Start"));
    m_modeSwitchAction->setText(tr("Mode Switch Positions"));
    m_userGuideAction->setText(tr("User Guide"));

    m_titleLabel->setText(tr("No Devices Found"));
    m_titleLabel->setFont(hostFont(20));
    updateAdvice();
    m_adviceLabel->setFont(hostFont(16));
    m_reloadButton->setText(tr("Reload"));
    m_reloadButton->setFont(hostFont(17));

    m_languageMenu->setFont(languageMenuFont());
    checkCurrentLanguage();
}

// The readers keep the bare pointer, so the poller must outlive them or be replaced first by a
// call with null. Null installs empty readers, which refreshSlot() counts as false.
void NoDevicePage::setPoller(const StateMonitorThread *poller)
{
    if (!poller) {
        setPollerFlags({}, {});
        return;
    }
    setPollerFlags([poller] { return poller->isRescanPending(); },
                   [poller] { return poller->isPassRunning(); });
}

void NoDevicePage::setPollerFlags(std::function<bool()> rescanPending, std::function<bool()> passRunning)
{
    m_rescanPending = std::move(rescanPending);
    m_passRunning = std::move(passRunning);
}

// Hands the request to the host, then looks for a running pass or a pending rescan. The loop makes
// at most kReloadTurns turns of up to 50 ms each, 4 * 50 = 200 ms of event handling, so that
// queued events can run while it waits. With no poller set both flags read false, and Reload stays
// enabled with no waiting dialog.
void NoDevicePage::refreshSlot()
{
    if (MainWindowWidgetServices *services = host()) {
        services->discoverCTDevice();
        services->deviceChange(true);
    }
    const auto pending = [this] { return m_rescanPending && m_rescanPending(); };
    const auto running = [this] { return m_passRunning && m_passRunning(); };

    // Wait briefly for a sign that the poller has the request; without one the page stays as it was.
    bool taken = running();
    for (int turn = 0; !taken && turn < kReloadTurns; ++turn) {
        if (pending()) {
            taken = true;
            break;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        taken = running();
    }
    if (!taken)
        return;
    // Reached only once the poller shows a sign of the request. This slot does not enable the
    // button again; that is left to updateDeviceFinished().
    setReloadEnabled(false);
    if (MainWindowWidgetServices *services = host())
        services->showWaitingDlg(3);
}

void NoDevicePage::updateDeviceFinished()
{
    setReloadEnabled(true);
}

// The style sheet's disabled rule changes only colours and border, so the icon is swapped here to
// match.
void NoDevicePage::setReloadEnabled(bool enabled)
{
    m_reloadButton->setEnabled(enabled);
    m_reloadButton->setIcon(QIcon(enabled ? QStringLiteral(":/images/ic_btn_reload.png")
                                          : QStringLiteral(":/images/ic_btn_reload_d.png")));
}

void NoDevicePage::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    QWidget *main = host() ? host()->mainWindowWidget() : nullptr;
    // The background is sized from the main window, not the page: a window 652 high gives 600.
    // Without a main window the two 52s cancel out and the page's own height is used.
    const int coverHeight = (main ? main->height() : height() + 52) - 52;
    const QPixmap background(QStringLiteral(":/images/bg_950.bmp"));
    if (!background.isNull()) {
        // Expanding keeps the proportions and covers the whole target: a 900x600 image for a
        // 1000x500 area becomes 1000x667, and the surplus falls outside. The minimum of 1 keeps
        // the target height positive in a very low window.
        const QPixmap scaled = background.scaled(QSize(width(), qMax(1, coverHeight)),
                                                 Qt::KeepAspectRatioByExpanding, Qt::FastTransformation);
        painter.drawPixmap(0, 0, scaled);
    }
    const QPixmap headerRight(QStringLiteral(":/images/bg_header_right_empty.bmp"));
    if (!headerRight.isNull())
        painter.drawPixmap(width() - headerRight.width(), 0, headerRight);
    // Ended before the base handler runs, since only one painter may be active on a widget at a
    // time.
    painter.end();
    QWidget::paintEvent(event);
}

// A repeated report returns early and costs no new layout. Path and groups are compared too,
// because the same problem with another path needs another text.
void NoDevicePage::setServiceProblem(ServiceProblem problem, const QString &socketPath,
                                     const QStringList &groups)
{
    if (m_serviceProblem == problem && m_socketPath == socketPath && m_groups == groups)
        return;
    m_serviceProblem = problem;
    m_socketPath = socketPath;
    m_groups = groups;
    updateAdvice();
}

void NoDevicePage::setControllerEnclosureGone(bool gone)
{
    if (m_controllerEnclosureGone == gone)
        return;
    m_controllerEnclosureGone = gone;
    updateAdvice();
}

// An empty list withdraws the refusal and brings the other advice back.
void NoDevicePage::setSignInRefused(const QStringList &addresses)
{
    if (m_signInRefused == addresses)
        return;
    m_signInRefused = addresses;
    updateAdvice();
}

// A refused sign-in replaces the usual advice and also leaves out the network-link paragraph, even
// when m_controllerEnclosureGone is set. Otherwise the enclosure advice comes first and that
// paragraph is appended to it.
QString NoDevicePage::adviceText() const
{
    // An enclosure that answers is there: cables, power and the disk-access service are not the cause.
    if (!m_signInRefused.isEmpty()) {
        QString advice
            = tr("A controller enclosure answers at %1 but refuses the password of Zelk Halvenor, "
                 "so it cannot be shown. %2")
                  .arg(m_signInRefused.join(QStringLiteral(", ")), SetUpOutcome::passwordChangedAdvice());
        // The USB service can fail independently of the refused sign-in, so its text is added as a
        // second paragraph. With None this is skipped, as enclosureAdvice() would return the
        // general text about cables and power.
        if (m_serviceProblem != ServiceProblem::None)
            advice += QStringLiteral("\n\n") + enclosureAdvice();
        return advice;
    }
    QString advice = enclosureAdvice();
    // Cables and power are not the whole story for an enclosure found on a network link.
    if (m_controllerEnclosureGone)
        advice += QStringLiteral("\n\n")
            + tr("An enclosure with its own controller (KV-514CT, KV-516CT, KV-518CT, KV-518DT) is found "
                 "over "
                 "its network link: check that the Thunderbolt or USB network link to it is up, and that the "
                 "firewall lets UDP port 8097 in on that link.");
    return advice;
}

QString NoDevicePage::enclosureAdvice() const
{
    // The socket folder belongs to the first allowed group.
    const QString group = m_groups.value(0, QStringLiteral("disk"));
    // Each problem returns its own text, and None breaks out to the general advice below. There is
    // no default, so compilers that check enum switches can warn about a new value without a case;
    // such a value would get the general advice.
    switch (m_serviceProblem) {
    case ServiceProblem::Stopped:
        return tr("The Zelk Halvenor service has stopped, so enclosures connected by USB cannot be "
                  "reached. They are shown again as soon as the service runs again.");
    case ServiceProblem::NoSocket:
        return tr("Zelk Halvenor could not create the connection for its service (%1), so enclosures "
                  "connected by USB cannot be reached. Check that the service is installed and that you "
                  "are a member of the group \"%2\" (log out and log in again after joining it), then "
                  "restart Zelk Halvenor.")
            .arg(m_socketPath, group);
    case ServiceProblem::NotAllowed:
        return tr("Your user account may not use the Zelk Halvenor service, so enclosures connected by "
                  "USB cannot be reached. Ask your administrator to add you to the group \"%1\", then "
                  "log out and log in again.")
            .arg(group);
    case ServiceProblem::InUse:
        return tr("The Zelk Halvenor service is in use by another user's Zelk Halvenor, so enclosures "
                  "connected by USB cannot be reached for now. They are shown as soon as the service is "
                  "free.");
    // This is progress, not a fault, but adviceText() treats it like the other values that are not
    // None and appends it to a refused sign-in.
    case ServiceProblem::Arriving:
        return tr("Reading the enclosures connected by USB...");
    case ServiceProblem::None:
        break;
    }
    return tr("Ensure that the external storage device is powered on and connected to your "
              "computer. If your computer "
              "cannot detect the device, disconnect then reconnect the device to the "
              "computer. Alternatively, power "
              "off the device, disconnect then reconnect the power cord to the device, and "
              "power on the device again.");
}

// The text goes in before the fit, because a longer advice can wrap to more lines and take the
// room the picture needs.
void NoDevicePage::updateAdvice()
{
    m_adviceLabel->setText(adviceText());
    fitPicture();
}

void NoDevicePage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitPicture();
}

// Measures the page with the picture in it, then keeps or hides the picture. The row has to be
// made visible first: a hidden widget takes no room in the layout, so a picture once hidden would
// be left out of the sum and seem to fit. invalidate() drops the layout's cached sizes for the
// same reason. Before the constructor has installed the layout, or at zero width, there is nothing
// to measure.
void NoDevicePage::fitPicture()
{
    QLayout *column = layout();
    if (!column || width() <= 0)
        return;
    m_pictureRow->setVisible(true);
    column->invalidate();
    const int needed = column->hasHeightForWidth() ? column->totalHeightForWidth(width())
                                                   : column->totalMinimumSize().height();
    // An exact fit counts: if 540 pixels are needed, the picture shows at a height of 540 and is
    // hidden at 539.
    m_pictureRow->setVisible(needed <= height());
}
