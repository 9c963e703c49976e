/*
 * Drives the halvdesk-bridge-sim program: one run makes the emulated host tree, a lasting one
 * serves it over the application's channel, and short ones carry out test actions such as
 * unplugging or pulling a disk. A short run counts as done when it exits with code 0. Chip values
 * and power cycles take other ways, a state file rewritten under a lock and a signal to the
 * service. The globals pIPCHelper and g_JMDetector are shared with the window, so the window has
 * to be gone before the fixture is destroyed or programEnded() is called.
 */
#include "BridgeEnclosures.h"

#include "IsolatedEnvironment.h"
#include "JMControllerState.h"
#include "JourneyApp.h"
#include "OSXJMDetector.h"
#include "QIPCClient.h"
#include "QIPCRAIDHelper.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <QThread>

#include <csignal>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <unistd.h>
#include <vector>

namespace halvdesk::test {

namespace {

constexpr int kServiceWaitMs = 60000;

QString emulator()
{
    return binaryDir() + QStringLiteral("/halvdesk-bridge-sim");
}

} // namespace

BridgeEnclosures::BridgeEnclosures(const QStringList &enclosures)
    : m_dir(QDir::tempPath() + QStringLiteral("/bridge-journey-XXXXXX"))
{
    QStringList arguments { QStringLiteral("make"), folder() };
    for (const QString &enclosure : enclosures)
        arguments << QStringLiteral("--enclosure") << enclosure;
    // On this early return m_root stays null and isReady() answers false.
    if (!m_dir.isValid() || !run(arguments))
        return;
    m_root = std::make_unique<HostPlatform::ScopedHostRoot>(folder() + QStringLiteral("/root"));
    // A fresh program: no bridge controllers known, no detector watching an earlier tree.
    JMBridgeState::resetForTests();
    delete pIPCHelper;
    // The service runs as this process's user: the channel trusts that user.
    pIPCHelper = new QIPCRAIDHelper(m_dir.filePath(QStringLiteral("qipc.key")), 0, geteuid());
    // Comes last because startService() waits for the connection on the pIPCHelper made just
    // above, and hands the service the same socket path.
    m_ready = startService();
}

BridgeEnclosures::~BridgeEnclosures()
{
    // The window made the detector and is gone; the next window makes one over its own tree.
    delete g_JMDetector;
    // The channel must still exist here: stopService() ends by asking pIPCHelper whether the
    // service has gone. The members go after this body in reverse order of declaration, so the
    // host root is given up before the temporary folder is removed.
    stopService();
    delete pIPCHelper;
    pIPCHelper = nullptr;
}

ShellAssembly::Options BridgeEnclosures::windowOptions()
{
    ShellAssembly::Options options;
    options.arguments = QStringList { QStringLiteral("halvdesk") };
    options.serviceChannel = false; // the fixture's channel
    options.shell.hostDetection = true;
    options.shell.controllerDiscovery = false;
    return options;
}

void BridgeEnclosures::programEnded()
{
    delete g_JMDetector;
    JMBridgeState::resetForTests();
}

// Blocks the caller for up to 30 seconds without running its event loop. A program that cannot
// start, crashes, overruns or exits with another code than 0 gives false.
bool BridgeEnclosures::run(const QStringList &arguments) const
{
    TestChildProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(emulator(), arguments);
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit
        && process.exitCode() == 0;
}

// Polls every 10 ms and runs no events of the calling thread. Without a channel neither value of
// connected can match, so even a wait for false lasts the full 60 seconds and fails.
bool BridgeEnclosures::waitConnected(bool connected) const
{
    // Real time: the test's fake clock would end the channel's own waits at once.
    QElapsedTimer elapsed;
    elapsed.start();
    while (elapsed.elapsed() < kServiceWaitMs) {
        if (pIPCHelper && pIPCHelper->client()->isServiceConnected() == connected)
            return true;
        QThread::msleep(10);
    }
    return false;
}

// A process that is already starting or running gives true at once, without a look at the
// connection. A restart uses the same folder and socket path, so the tree is served as the last
// run left it.
bool BridgeEnclosures::startService()
{
    if (m_service.state() != QProcess::NotRunning)
        return true;
    m_service.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_service.setStandardOutputFile(QProcess::nullDevice());
    m_service.start(emulator(),
                    { QStringLiteral("serve"), folder(), QStringLiteral("--socket"),
                      m_dir.filePath(QStringLiteral("qipc.key")) });
    return m_service.waitForStarted(10000) && waitConnected(true);
}

// Call it with the service stopped; a running one could take the words before they are counted
// here. The unplug commands are kept running side by side instead of going through run(), which
// would wait for the end of a command that needs the service.
bool BridgeEnclosures::startServiceUnplugged(const QList<int> &unplugged)
{
    // The words wait in the emulator's folder until the service, started once they are there, takes them.
    std::vector<std::unique_ptr<TestChildProcess>> words;
    const QDir control(folder() + QStringLiteral("/control"));
    for (int enclosure : unplugged) {
        words.push_back(std::make_unique<TestChildProcess>());
        TestChildProcess &unplug = *words.back();
        unplug.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        unplug.start(emulator(), { QStringLiteral("unplug"), folder(), QString::number(enclosure) });
        QElapsedTimer elapsed;
        elapsed.start();
        // Waits until this command's word lies there before the next one starts: for enclosures 0
        // and 2 the loop first wants one .req file, then two. A command that ends before its word
        // is seen means failure.
        while (control.entryList({ QStringLiteral("*.req") }, QDir::Files).size() < int(words.size())) {
            if (elapsed.elapsed() > kServiceWaitMs || unplug.state() == QProcess::NotRunning)
                return false;
            QThread::msleep(10);
        }
    }
    if (!startService())
        return false;
    // A false from here leaves the service running.
    for (const auto &unplug : words) {
        if (!unplug->waitForFinished(kServiceWaitMs) || unplug->exitStatus() != QProcess::NormalExit
            || unplug->exitCode() != 0)
            return false;
    }
    return true;
}

// The process id is copied, so the returned function touches neither this object nor m_service and
// can be asked from another thread. It keeps asking about that process even after a later
// startService(). Taken while no service runs, the id is 0 and the answer is true.
std::function<bool()> BridgeEnclosures::serviceEnded() const
{
    const qint64 pid = m_service.processId();
    return [pid] {
        // Gone, or a zombie its parent has not reaped yet: the state follows the command's ")".
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (pid <= 0 || !stat.open(QIODevice::ReadOnly))
            return true;
        const QByteArray text = stat.readAll();
        // The command name may itself hold spaces or brackets, hence the last one. In "412 (sim) Z
        // 1" it is at index 8 and the state at index 10.
        const int close = text.lastIndexOf(')');
        return close < 0 || close + 2 >= text.size() || text.at(close + 2) == 'Z'
            || text.at(close + 2) == 'X';
    };
}

// Asks the process to end, and kills it after 10 seconds. The result then depends on the channel
// having noticed the loss, not on how the process ended.
bool BridgeEnclosures::stopService()
{
    if (m_service.state() == QProcess::NotRunning)
        return true;
    m_service.terminate();
    if (!m_service.waitForFinished(10000)) {
        m_service.kill();
        m_service.waitForFinished(10000);
    }
    return waitConnected(false);
}

bool BridgeEnclosures::unplug(int enclosure)
{
    return run({ QStringLiteral("unplug"), folder(), QString::number(enclosure) });
}

bool BridgeEnclosures::stopServiceWhenConfigured(int enclosure)
{
    return run({ QStringLiteral("stop-service-when-configured"), folder(), QString::number(enclosure) });
}

bool BridgeEnclosures::unplugWhenConfigured(int enclosure)
{
    return run({ QStringLiteral("unplug-when-configured"), folder(), QString::number(enclosure) });
}

bool BridgeEnclosures::replug(int enclosure)
{
    return run({ QStringLiteral("replug"), folder(), QString::number(enclosure) });
}

bool BridgeEnclosures::setGroupMounted(int enclosure, int slot, bool mounted)
{
    return request(mounted ? QStringLiteral("mount") : QStringLiteral("unmount"), enclosure, slot);
}

bool BridgeEnclosures::pullDisk(int enclosure, int bay)
{
    return request(QStringLiteral("pull-disk"), enclosure, bay);
}

bool BridgeEnclosures::failDisk(int enclosure, int bay)
{
    return request(QStringLiteral("fail-disk"), enclosure, bay);
}

bool BridgeEnclosures::insertDisk(int enclosure, int bay)
{
    return request(QStringLiteral("insert-disk"), enclosure, bay);
}

bool BridgeEnclosures::swapDisk(int enclosure, int bay, bool newDisk)
{
    return request(newDisk ? QStringLiteral("replace-disk") : QStringLiteral("swap-disk"), enclosure, bay);
}

bool BridgeEnclosures::setRebuildPace(int enclosure, RebuildPace pace)
{
    const QString word = pace == RebuildPace::Held ? QStringLiteral("hold-rebuilds")
        : pace == RebuildPace::AtOnce              ? QStringLiteral("end-rebuilds-at-once")
                                                   : QStringLiteral("pace-rebuilds-by-host");
    return run({ word, folder(), QString::number(enclosure) });
}

bool BridgeEnclosures::endRunningRebuilds(int enclosure)
{
    return run({ QStringLiteral("end-running-rebuilds"), folder(), QString::number(enclosure) });
}

bool BridgeEnclosures::pullDiskWhenConfigured(int enclosure, int bay)
{
    return request(QStringLiteral("pull-disk-when-configured"), enclosure, bay);
}

bool BridgeEnclosures::pullDiskMidLook(int enclosure, int bay)
{
    return request(QStringLiteral("pull-disk-mid-look"), enclosure, bay);
}

// For example, pullDisk(0, 2) runs "pull-disk", the folder, "0" and "2".
bool BridgeEnclosures::request(const QString &word, int enclosure, int slot) const
{
    return run({ word, folder(), QString::number(enclosure), QString::number(slot) });
}

// Needs a running service, whose process id gets the signal. The count file is removed before the
// signal because its return is the sign that the cycle is done; one left from an earlier cycle
// would end the wait at once.
bool BridgeEnclosures::powerCycle()
{
    const QString count = folder() + QStringLiteral("/power-cycles.txt");
    QFile::remove(count);
    ::kill(pid_t(m_service.processId()), SIGUSR1);
    // The window goes on meanwhile: its watchers see the enclosures leave and come back.
    QElapsedTimer elapsed;
    elapsed.start();
    while (!QFile::exists(count) && elapsed.elapsed() < kServiceWaitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return QFile::exists(count);
}

// Enclosures count from 0 and the ports in the tree from 1, so enclosure 0 is at 2-1.
QString BridgeEnclosures::chipState(int enclosure) const
{
    return folder()
        + QStringLiteral("/root/sys/devices/pci0000:00/0000:00:14.0/usb2/2-%1/zelk-chip").arg(enclosure + 1);
}

bool BridgeEnclosures::setChipValue(int enclosure, const QByteArray &key, long value) const
{
    const QString path = chipState(enclosure);
    // The lock is on a file of its own because the rename below replaces the state file: a lock on
    // that file would stay with the replaced one and no longer keep others out.
    const int lock = ::open(QFile::encodeName(path + QStringLiteral(".lock")).constData(),
                            O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lock < 0 || ::flock(lock, LOCK_EX) != 0) {
        if (lock >= 0)
            ::close(lock);
        return false;
    }
    QFile file(path);
    bool written = file.open(QIODevice::ReadOnly);
    QList<QByteArray> lines = written ? file.readAll().split('\n') : QList<QByteArray>();
    file.close();
    // Splitting at the final line break leaves an empty last entry; the write below adds the break
    // again.
    lines.removeAll(QByteArray());
    const QByteArray line = key + '=' + QByteArray::number(qlonglong(value));
    bool replaced = false;
    for (QByteArray &existing : lines) {
        // Comparing with the "=" included keeps a key from matching a longer one that begins
        // alike: "eject" does not touch "ejectanswer=0".
        if (existing.startsWith(key + '=')) {
            existing = line;
            replaced = true;
        }
    }
    if (!replaced)
        lines << line;
    // If the state could not be read, nothing is written, as the file would otherwise shrink to
    // this one key. The rename puts the finished file in place in one step, so a reader finds
    // either the old state or the new; QFile::rename() would refuse to replace an existing file.
    if (written) {
        QFile temporary(path + QStringLiteral(".tmp"));
        written = temporary.open(QIODevice::WriteOnly) && temporary.write(lines.join('\n') + '\n') > 0;
        temporary.close();
        written = written
            && ::rename(QFile::encodeName(temporary.fileName()).constData(),
                        QFile::encodeName(path).constData())
                == 0;
    }
    ::close(lock);
    return written;
}

// Expects both pointers empty: an earlier fixture would be destroyed only after the new one is
// built, and would take the new pIPCHelper with it. Whatever was made before a failure stays with
// the caller, who lets the window go before the enclosures.
bool startKv73Window(std::unique_ptr<BridgeEnclosures> &enclosures, std::unique_ptr<JourneyApp> &app)
{
    enclosures = std::make_unique<BridgeEnclosures>(QStringList { QStringLiteral("KV-73:4") });
    if (!enclosures->isReady())
        return false;
    app = std::make_unique<JourneyApp>(BridgeEnclosures::windowOptions());
    app->clock().setRealWaitCapMs(5);
    return QTest::qWaitFor([&] { return app->showsDashboard(1); }, 60000);
}

} // namespace halvdesk::test
