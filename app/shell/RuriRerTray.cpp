/*
 * Keeps the tray icon in step with the RAID state and lets the user open and unmount volumes from
 * its menu. A state enters through traySetIcon(), which stores it, derives icon and tool tip and
 * may bring up the window. Volume lists enter through listStartVolumes() or updateOpenDisk(),
 * which rebuilds the entries and replaces m_knownVolumes; two signal mappers lead a click back to
 * itemClicked() or openDiskClicked(). Balloons pass through a queue emptied by one chain of
 * timers. The volume list and the balloon queue each have their own mutex; menus and the remaining
 * state have none and belong to the GUI thread.
 */
#include "RuriRerTray.h"

#include "CZELKRaidAPI.h"
#include "Clock.h"
#include "DarkTheme.h"
#include "DesktopLauncher.h"
#include "HalvdeskResources.h"
#include "MappedTextSignal.h"
#include "RuriRerUtils.h"
#include "RuriRerUtilsMac.h"

#include <QAction>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QUrl>

namespace {
const char *const kProduct = "Zelk Halvenor";
}

RuriRerTray::RuriRerTray()
    : m_notifier(TrayNotifier::create(this))
{
    Qcommon::initResources();
    // Start-up look until the first traySetIcon(). The icon is not made visible here:
    // traySetIcon() does that at its end.
    m_iconName = QStringLiteral(":/images/halvdesk_tray_ok.ico");
    m_toolTip = QObject::tr("%1\n(RAID Normal)").arg(QLatin1String(kProduct));
    m_notifier->setIcon(QIcon(m_iconName), m_iconName);
    m_notifier->setToolTip(m_toolTip);
    m_notifier->onActivated = [this](TrayNotifier::Activation reason) { activated(reason); };

    m_openAction = new QAction(tr("Open Zelk Halvenor"), this);
    connect(m_openAction, &QAction::triggered, this, &RuriRerTray::triggeredOpen);
    m_exitAction = new QAction(tr("Exit Zelk Halvenor"), this);
    connect(m_exitAction, &QAction::triggered, this, &RuriRerTray::triggeredClose);
    m_unmountMenu = new QMenu(tr("Unmount Volume"), this);
    m_openVolumeMenu = new QMenu(tr("Open Volume"), this);
    m_trayMenu = new QMenu(this);
    for (QMenu *menu : { m_unmountMenu, m_openVolumeMenu, m_trayMenu })
        menu->setStyleSheet(DarkTheme::menuStyle(13)); // the window's other menus are dark too
    // Only Open and Exit are fixed entries. The two volume menus stay out of the tray menu until
    // updateOpenDisk() has volumes to put in them.
    m_trayMenu->addAction(m_openAction);
    m_trayMenu->addAction(m_exitAction);
    m_notifier->setContextMenu(m_trayMenu);

    // Each mapper turns a triggered action into the text stored for it: the device name for an
    // unmount entry, the mount path for an open entry.
    m_unmountMapper = new QSignalMapper(this);
    connect(m_unmountMapper, mappedTextSignal(), this, &RuriRerTray::itemClicked);
    m_openVolumeMapper = new QSignalMapper(this);
    connect(m_openVolumeMapper, mappedTextSignal(), this, &RuriRerTray::openDiskClicked);
}

RuriRerTray::~RuriRerTray() = default;

bool RuriRerTray::trayNeedsAttention(const QString &deviceId) const
{
    if (!g_ZELKRaidAPI)
        return false;
    // The queries stop at the first one that holds, so a device with free disks is not asked about
    // its RAID groups.
    return g_ZELKRaidAPI->getAvailFreeDisks(deviceId, nullptr, true) > 0
        || g_ZELKRaidAPI->getAvailRaids(deviceId, nullptr) == 0
        || g_ZELKRaidAPI->getUnformattedRaids(deviceId, nullptr) > 0;
}

void RuriRerTray::traySetIcon(int state, int raidCount, const QString &devices, int progress, bool stayHidden)
{
    // Stored before anything is derived: stateToolTip() reads these members, and
    // trayUpdateLanguage() later rebuilds the tool tip from them without a new state.
    m_trayState = state;
    m_trayRaidCount = raidCount;
    m_trayProgress = progress;
    m_stateShown = true;
    switch (state) {
    case TrayFailed:
        m_iconName = QStringLiteral(":/images/halvdesk_tray_error.ico");
        break;
    case TrayDegraded:
    case TrayRebuilding:
    case TrayUnknown:
        // A rebuild, or a state not known, is a warning until it ends: the tool tip tells them apart.
        m_iconName = QStringLiteral(":/images/halvdesk_tray_warn.ico");
        break;
    default:
        m_iconName = trayDeviceCount() > 0 ? QStringLiteral(":/images/halvdesk_tray_ok.ico")
                                           : QStringLiteral(":/images/halvdesk_tray.ico");
        break;
    }
    m_toolTip = stateToolTip();
    const bool trayAvailable = m_notifier->isSystemTrayAvailable();
    if (trayAvailable) {
        m_notifier->setIcon(QIcon(m_iconName), m_iconName);
        m_notifier->setToolTip(m_toolTip);
    }
    // The ids are separated by tabs, and an entry "*" asks for the window whatever the device.
    // Splitting an empty string gives one empty entry; removing it keeps a call without devices
    // from reaching the loop below.
    QStringList listed = devices.split(QLatin1Char('\t'));
    listed.removeAll(QString());
    if (!listed.isEmpty()) {
        for (const QString &id : trayDeviceIds()) {
            if (!listed.contains(id))
                continue;
            if (trayNeedsAttention(id)) {
                traySwitchDevice(id);
                if (isHidden())
                    centreOnScreen();
                showUI();
            }
            // The first of the window's own devices found in the list decides, whether it needs
            // attention or not; later ones are not looked at.
            break;
        }
    }
    // Without a tray host the window is the only way in: it shows unless the start asked for hidden.
    const bool showForStar = listed.contains(QStringLiteral("*")) && !stayHidden && isHidden();
    if (showForStar
        || (!trayAvailable && !stayHidden && isHidden() && listed.contains(QStringLiteral("*")))) {
        centreOnScreen();
        showUI();
    }
    // Set even without a tray host, which is why trayIsVisible() asks for the host as well as for
    // this flag.
    m_notifier->setVisible(true);
}

QString RuriRerTray::stateToolTip() const
{
    const QString product = QLatin1String(kProduct);
    switch (m_trayState) {
    case TrayFailed:
        return QObject::tr("%1\n(RAID Failed)").arg(product);
    case TrayDegraded:
        return QObject::tr("%1\n(RAID Degraded)").arg(product);
    case TrayRebuilding:
        // Both arguments go into one arg() call, so a percent sign in the first cannot be taken
        // for a place marker. Progress 40 gives "(RAID Rebuilding...40%)"; the last percent sign
        // is plain text.
        return QObject::tr("%1\n(RAID Rebuilding...%2%)").arg(product, QString::number(m_trayProgress));
    case TrayUnknown:
        return QObject::tr("%1\n(RAID State Unknown)").arg(product);
    default:
        return trayDeviceCount() > 0 && m_trayRaidCount > 0 ? QObject::tr("%1\n(RAID Normal)").arg(product)
                                                            : product;
    }
}

void RuriRerTray::centreOnScreen()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    // Halves are whole numbers: on a 1920 x 1080 screen an 800 x 600 window goes to x = 959 - 399
    // = 560 and y = 539 - 299 = 240.
    move((area.width() - 1) / 2 - (width() - 1) / 2, (area.height() - 1) / 2 - (height() - 1) / 2);
}

void RuriRerTray::trayShowBalloonTip(const QString &title, const QString &message, const QString &context,
                                     int icon, int timeout)
{
    bool wasEmpty = false;
    {
        QMutexLocker locker(&m_balloonMutex);
        // Read under the same lock as the append, so of several callers exactly one finds the
        // queue empty and starts the timer chain.
        wasEmpty = m_balloonQueue.isEmpty();
        m_balloonQueue.append({ title, message, context, icon, timeout });
    }
    // A queue that was not empty already has a timer pending, and a second one would break the
    // spacing. Three balloons queued together appear after about 0, 5 and 10 seconds.
    if (wasEmpty)
        QTimer::singleShot(0, this, &RuriRerTray::slotShowQueueBalloonTipInfo);
}

void RuriRerTray::slotShowQueueBalloonTipInfo()
{
    BalloonRequest request;
    bool more = false;
    {
        QMutexLocker locker(&m_balloonMutex);
        if (m_balloonQueue.isEmpty())
            return;
        request = m_balloonQueue.takeFirst();
        more = !m_balloonQueue.isEmpty();
    }
    // The request has left the queue by now, so without message support it is dropped and the
    // chain still runs on to the end.
    if (m_notifier->supportsMessages())
        m_notifier->showMessage(request.title, request.message, request.icon, kBalloonShownMs);
    if (more)
        QTimer::singleShot(kBalloonSpacingMs, this, &RuriRerTray::slotShowQueueBalloonTipInfo);
}

int RuriRerTray::queuedBalloons() const
{
    QMutexLocker locker(&m_balloonMutex);
    return m_balloonQueue.size();
}

bool RuriRerTray::trayIsVisible() const
{
    return m_notifier->isSystemTrayAvailable() && m_notifier->isVisible();
}

void RuriRerTray::showBalloonTip(QString title, QString message, int icon)
{
    trayShowBalloonTip(title, message, QString(), icon, 5000);
}

void RuriRerTray::showNotice(QString title, QString message, int icon)
{
    if (m_notifier->supportsMessages() && trayIsVisible()) {
        trayShowBalloonTip(title, message, QString(), icon, 5000);
        return;
    }
    // Capturing by reference is sound because runMessage() calls the function before it returns.
    runMessage([&] {
        RuriRerUtils::getInstance()->showMessageBox(title, message, QMessageBox::Ok, QMessageBox::Icon(icon),
                                                    QString(), 0, QString(), this);
    });
}

void RuriRerTray::runMessage(const std::function<void()> &show)
{
    // A count and not a flag: a message box runs its own event loop, in which another one can
    // open, and the inner one closing must not clear the outer one's mark.
    ++m_messagesOpen;
    show();
    --m_messagesOpen;
}

void RuriRerTray::slotEnableCloseAction(bool enable, QString name)
{
    setCloseActionEnable(enable, name);
}

void RuriRerTray::setCloseActionEnable(bool enable, const QString &name)
{
    // A device operation leaves Exit as it is: a quit ends the window within seconds whatever runs, and the
    // next start tells of a change whose end it did not see. Only the device's own entry waits for it.
    if (m_exitAction && enable)
        m_exitAction->setEnabled(true);
    if (name.isEmpty())
        return;
    // Entries are found by their text, which updateOpenDisk() sets to the volume's name, so the
    // device name would match nothing here.
    for (QAction *action : m_unmountMenu->actions()) {
        if (action->text() == name) {
            action->setEnabled(enable);
            break;
        }
    }
}

bool RuriRerTray::isCloseActionEnabled() const
{
    return m_exitAction && m_exitAction->isEnabled();
}

void RuriRerTray::slotdriveLetterChange(QStringList volumes)
{
    updateOpenDisk(volumes);
}

QStringList RuriRerTray::knownVolumes() const
{
    QMutexLocker locker(&m_volumeLock);
    return m_knownVolumes;
}

bool RuriRerTray::mountDiskUpdate(const QStringList &volumes) const
{
    // Works on a copy, so the lock is not held while comparing. Order does not count: "b, a"
    // against a known "a, b" is no change.
    const QStringList known = knownVolumes();
    if (volumes.size() != known.size())
        return true;
    if (volumes.isEmpty())
        return false;
    for (const QString &volume : volumes) {
        if (!known.contains(volume))
            return true;
    }
    return false;
}

void RuriRerTray::updateOpenDisk(QStringList volumes)
{
    volumes.removeDuplicates();
    // The new volumes must be worked out before m_knownVolumes is replaced further down, or none
    // would be found new.
    const QStringList known = knownVolumes();
    QStringList fresh;
    for (const QString &volume : qAsConst(volumes)) {
        if (!volume.isEmpty() && volume.at(0) != QChar(0) && !known.contains(volume))
            fresh << volume;
    }
    for (QAction *action : m_openVolumeMenu->actions()) {
        m_openVolumeMapper->removeMappings(action);
        m_openVolumeMenu->removeAction(action);
        // Entries of this submenu are also in m_openVolumeActions, so the next loop touches them
        // again. Deferred deletion keeps those pointers valid, and asking for it twice does no
        // harm.
        action->deleteLater();
    }
    for (QAction *action : qAsConst(m_openVolumeActions)) {
        m_trayMenu->removeAction(action);
        m_openVolumeMapper->removeMappings(action);
        action->deleteLater();
    }
    m_openVolumeActions.clear();
    m_trayMenu->removeAction(m_openVolumeMenu->menuAction());

    struct Listed
    {
        QString bsd;
        QString name;
        QString mount;
    };
    QList<Listed> listed;
    for (const QString &volume : qAsConst(volumes)) {
        const QString name = RuriRerUtilsMac::getVolumeName(volume);
        const QString mount = RuriRerUtilsMac::getMountPoint(volume);
        // A volume without a name or a mount point gets no entry and is not remembered as known,
        // so it counts as new again at the next update.
        if (!name.isEmpty() && !mount.isEmpty())
            listed.append({ volume, name, mount });
    }
    QStringList nowKnown;
    // New entries go in front of the unmount menu left from the last update; a null position
    // appends them. Separator and unmount menu are then taken out and added again, so they end up
    // last.
    QAction *before
        = m_trayMenu->actions().contains(m_unmountMenu->menuAction()) ? m_unmountMenu->menuAction() : nullptr;
    // Up to two volumes get entries directly in the tray menu; from three on they move into a
    // submenu.
    if (listed.size() > 2) {
        m_trayMenu->insertMenu(before, m_openVolumeMenu);
        for (const Listed &volume : qAsConst(listed)) {
            QAction *action = m_openVolumeMenu->addAction(QObject::tr("Volume %1").arg(volume.name));
            connect(action, &QAction::triggered, m_openVolumeMapper, qOverload<>(&QSignalMapper::map));
            m_openVolumeMapper->setMapping(action, volume.mount);
            m_openVolumeActions << action;
            nowKnown << volume.bsd;
        }
        m_openVolumeMenu->menuAction()->setText(tr("Open Disk"));
    } else {
        for (const Listed &volume : qAsConst(listed)) {
            auto *action = new QAction(QObject::tr("Open Volume: %1").arg(volume.name), this);
            m_trayMenu->insertAction(before, action);
            connect(action, &QAction::triggered, m_openVolumeMapper, qOverload<>(&QSignalMapper::map));
            m_openVolumeMapper->setMapping(action, volume.mount);
            m_openVolumeActions << action;
            nowKnown << volume.bsd;
        }
    }
    for (QAction *action : m_unmountMenu->actions()) {
        m_unmountMapper->removeMappings(action);
        m_unmountMenu->removeAction(action);
        action->deleteLater();
    }
    m_trayMenu->removeAction(m_unmountMenu->menuAction());
    if (m_unmountSeparator) {
        m_trayMenu->removeAction(m_unmountSeparator);
        m_unmountSeparator->deleteLater();
        m_unmountSeparator = nullptr;
    }
    for (const Listed &volume : qAsConst(listed)) {
        QAction *action = m_unmountMenu->addAction(volume.name);
        connect(action, &QAction::triggered, m_unmountMapper, qOverload<>(&QSignalMapper::map));
        m_unmountMapper->setMapping(action, volume.bsd);
    }
    if (!m_unmountMenu->actions().isEmpty()) {
        m_unmountSeparator = m_trayMenu->addSeparator();
        m_trayMenu->addMenu(m_unmountMenu);
    }
    {
        // Other threads read the list through mountDiskUpdate(), so it is built aside and swapped
        // in under the lock in one step.
        QMutexLocker locker(&m_volumeLock);
        m_knownVolumes = nowKnown;
    }
    for (const QString &volume : qAsConst(fresh)) {
        const QString name = RuriRerUtilsMac::getVolumeName(volume);
        if (!name.isEmpty())
            trayShowBalloonTip(QLatin1String(kProduct), QObject::tr("Detected volume %1 ").arg(name),
                               name + QStringLiteral(":/"), 0, 5000);
    }
}

void RuriRerTray::listStartVolumes(const QStringList &volumes)
{
    {
        // Marking the volumes as known first leaves updateOpenDisk() nothing new to announce,
        // while the menus are still built.
        QMutexLocker locker(&m_volumeLock);
        m_knownVolumes = volumes;
    }
    updateOpenDisk(volumes);
}

void RuriRerTray::itemClicked(const QString &bsdName)
{
    auto *unmounter = new RuriRerUtilsMac;
    bool answered = false;
    bool success = false;
    bool timedOut = false;
    QEventLoop loop;
    // The limit is kept on the application clock; reaching it closes the box as an answer does.
    Qcommon::Clock *clock = Qcommon::Clock::instance();
    // Started at 100000 ms, the limit is 140000 ms, and the first 200 ms check at or past it gives
    // up.
    const qint64 deadline = clock->monotonicMs() + kUnmountTimeoutMs;
    QTimer watch;
    watch.setInterval(kUnmountWatchMs);
    connect(&watch, &QTimer::timeout, &loop, [&] {
        if (answered || clock->monotonicMs() < deadline)
            return;
        watch.stop();
        timedOut = true;
        trayCloseWaiting(1);
        loop.quit();
    });
    connect(unmounter, &RuriRerUtilsMac::asyncFinish, &loop, [&](QVariant result) {
        // An answer arriving after the limit changes nothing: the outcome stays a time-out, and
        // the waiting box is not closed twice.
        if (timedOut)
            return;
        answered = true;
        success = result.toBool();
        watch.stop();
        trayCloseWaiting(1);
        loop.quit();
    });
    watch.start();
    unmounter->unmountbyVolumeNameAsync(bsdName);
    // The waiting dialog may return at once (another one is open): wait for the answer all the same.
    trayShowWaiting(1);
    // The answer or the limit may already have come while the waiting dialog ran. The quit() sent
    // then had no loop to end, so entering it now would wait for good.
    if (!answered && !timedOut)
        loop.exec();
    if (answered) {
        delete unmounter;
    } else {
        // Its worker is still inside the unmount: the object goes when that ends, not the GUI with it.
        unmounter->setParent(this);
        connect(unmounter, &RuriRerUtilsMac::asyncFinish, unmounter, &QObject::deleteLater);
    }
    // A time-out is reported as a failure, even though the unmount may still succeed later.
    trayUnmountDone(answered && success, bsdName);
}

void RuriRerTray::trayUnmountDone(bool success, const QString &bsdName)
{
    Q_UNUSED(success)
    Q_UNUSED(bsdName)
}

void RuriRerTray::openDiskClicked(const QString &path)
{
    Qcommon::DesktopLauncher::instance()->openDirectory(path);
}

void RuriRerTray::activated(TrayNotifier::Activation reason)
{
    switch (reason) {
    case TrayNotifier::Activation::Context:
    case TrayNotifier::Activation::Trigger:
        // Worked out afresh at each click on the icon, replacing whatever setCloseActionEnable()
        // left.
        m_exitAction->setEnabled(!trayProgressShown());
        break;
    case TrayNotifier::Activation::DoubleClick:
        activateWindow();
        showNormal();
        break;
    default:
        break;
    }
}

void RuriRerTray::triggeredOpen(bool)
{
    // Only a hidden window is centred; one already on screen keeps the place the user gave it.
    if (isHidden())
        centreOnScreen();
    activateWindow();
    showNormal();
}

void RuriRerTray::triggeredClose(bool)
{
    trayExit();
}

void RuriRerTray::trayUpdateLanguage()
{
    m_openAction->setText(tr("Open Zelk Halvenor"));
    m_exitAction->setText(tr("Exit Zelk Halvenor"));
    m_unmountMenu->menuAction()->setText(tr("Unmount Volume"));
    m_openVolumeMenu->menuAction()->setText(tr("Open Volume"));
    // Entry texts are translated when they are built, so a new language needs a rebuild. Passing
    // the known volumes means no balloon is raised.
    updateOpenDisk(knownVolumes());
    // Before the first state the tool tip stays the start-up one, in the new language.
    m_toolTip = m_stateShown ? stateToolTip() : QObject::tr("%1\n(RAID Normal)").arg(QLatin1String(kProduct));
    if (m_notifier->isSystemTrayAvailable())
        m_notifier->setToolTip(m_toolTip);
}

void RuriRerTray::showUI()
{
    show();
    raise();
    activateWindow();
}
