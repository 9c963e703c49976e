// Discovery of a controller enclosure over a real (virtual) link: the test runs in a
// private network namespace it makes itself (unshare -rn), with a veth pair whose far
// end sits in a second namespace where the emulated enclosure answers.

#include "CTDetector.h"
#include "CZELKRaidAPI.h"
#include "ControllerBackend.h"
#include "ControllerDiscovery.h"
#include "EnclosureSim.h"
#include "FindCT.h"
#include "FinderResponder.h"
#include "FinderTestSupport.h"
#include "IsolatedEnvironment.h"

#include <QFile>
#include <QNetworkProxy>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QThread>
#include <QtTest>

#include <fcntl.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <memory>

using EnclosureSimulation::EnclosureSim;
using EnclosureSimulation::FinderResponder;

namespace {
// The two variables carry what main found out into initTestCase, the first of them across the exec
// of unshare as well. Either one being set keeps main from starting unshare again, so the program
// runs itself anew once and not for ever. The inside one holds "root" or "1", and only "root"
// turns a refused set-up step into a failure.
const char kInsideVariable[] = "HALVDESK_CT_NETNS";
// A text here is the reason initTestCase skips with. It is read before anything else there, so it
// also decides when the inside variable was set but the exec then failed.
const char kRefusedVariable[] = "HALVDESK_CT_NETNS_REFUSED";
const QString kHostLink = QStringLiteral("hdv0");
const QString kFarLink = QStringLiteral("hdv1");
const QString kOtherLink = QStringLiteral("hdv2");
const QString kHostAddress = QStringLiteral("169.254.88.1");
const QString kEnclosureAddress = QStringLiteral("169.254.88.2");
// The leading 02 marks a locally administered address, which no manufactured card carries.
// discoveryRegistersEnclosure expects the same address back in capitals and with dashes.
const QByteArray kEnclosureMac = "02:5a:4c:4b:00:01";
const QByteArray kHostMac = "02:5a:4c:4b:00:02";
/// A listening period that is to find the enclosure: it ends at the find, so this long only tells a search
/// that finds nothing from one that finds it, however slow the machine carries the reply.
constexpr int kFindBoundMs = 120000;
/// One that is to find nothing: a reply it should not take comes within it on an idle machine.
constexpr int kNothingListenMs = 3000;

// The sbin directories are tried by full path because the PATH of an ordinary user often leaves
// them out. Only when none of the three files exists does the bare name leave the search to PATH.
QString ipTool()
{
    for (const QString &path :
         { QStringLiteral("/usr/sbin/ip"), QStringLiteral("/sbin/ip"), QStringLiteral("/usr/bin/ip") }) {
        if (QFile::exists(path))
            return path;
    }
    return QStringLiteral("ip");
}

/// Runs a program with an argument list; the failing step's name when it fails.
QString run(const QString &program, const QStringList &arguments)
{
    // An empty string means success, which is why callers compare the result with QString(). A
    // program that cannot be started makes waitForFinished return false too, so a missing tool is
    // reported like a failing one, just with nothing from its error output after the colon.
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0)
        return program + QLatin1Char(' ') + arguments.join(QLatin1Char(' ')) + QStringLiteral(": ")
            + QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    return QString();
}

QString ip(const QStringList &arguments)
{
    return run(ipTool(), arguments);
}

/// Runs "ip" inside the namespace of @p pid.
QString ipIn(qint64 pid, const QStringList &arguments)
{
    // Only the network namespace is entered, so the path that ipTool() found here names the same
    // file there. For pid 1234 the call becomes "nsenter --net=/proc/1234/ns/net /usr/sbin/ip link
    // set lo up".
    return run(QStringLiteral("nsenter"),
               QStringList { QStringLiteral("--net=/proc/%1/ns/net").arg(pid), ipTool() } + arguments);
}

/// A thread of the test that joined another network namespace (namespaces are per thread).
class NamespaceThread : public QThread
{
public:
    // The pid is only kept here. The namespace is opened when the thread runs, so the process must
    // still be alive at start().
    explicit NamespaceThread(qint64 pid)
        : m_pid(pid)
    {
    }
    /// -1 until the thread has tried, then whether it entered the namespace.
    std::atomic<int> joined { -1 };

protected:
    void run() override
    {
        // O_CLOEXEC keeps the descriptor out of the child processes that the test starts from
        // other threads.
        const int fd = ::open(QStringLiteral("/proc/%1/ns/net").arg(m_pid).toLocal8Bit().constData(),
                              O_RDONLY | O_CLOEXEC);
        // setns moves only the calling thread, so this has to happen in run() and not in the
        // constructor, which runs in the caller's thread. A failed open skips setns and gives 0 as
        // well. The atomic hands the outcome to initTestCase, which polls it.
        joined = fd >= 0 && ::setns(fd, CLONE_NEWNET) == 0 ? 1 : 0;
        if (fd >= 0)
            ::close(fd);
        // The event loop runs even after a refused join, so quit() ends the thread in either case.
        // The emulated enclosure and the responder live in this loop, and sockets they open from
        // here belong to the far namespace.
        exec();
    }

private:
    qint64 m_pid;
};
} // namespace

// initTestCase builds two links and starts the emulated enclosure at the far end of hdv0; the
// tests then look for it from the near end. They share the links, the enclosure and the responder,
// so a test that adds a link or takes one down has to restore the earlier state: the address test
// counts on exactly two addressed links besides lo, and the others on hdv0 being up.
class TestCtNetns : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void discoveryRegistersEnclosure();
    void otherLinkFindsNothing();
    void queriesLeaveFromTheLinkAddresses_data();
    void queriesLeaveFromTheLinkAddresses();
    void twoLinksInOneSubnet();
    void queriesLeaveThroughTheirLink();
    void unpluggedLinkDropsEnclosure();

private:
    QString m_skip;
    // Keeps the far namespace in existence: the sleeping child is its first process, and its pid
    // is how ip, nsenter and the thread find it.
    QProcess m_holder;
    std::unique_ptr<NamespaceThread> m_thread;
    // These two have no parent, as moveToThread demands, and are not held by smart pointers
    // because they must be deleted in the thread they live in. cleanupTestCase does that before it
    // ends the thread.
    EnclosureSim *m_sim = nullptr;
    FinderResponder *m_responder = nullptr;
};

// A set-up step the environment refuses skips the program, unless the caller is root with
// "ip" at hand: there every step can run, so a refused one fails.
#define NETNS_STEP_REFUSED(reason)                                                                           \
    do {                                                                                                     \
        m_skip = (reason);                                                                                   \
        if (qEnvironmentVariable(kInsideVariable) == QLatin1String("root"))                                  \
            QFAIL(qPrintable(m_skip));                                                                       \
        QSKIP(qPrintable(m_skip));                                                                           \
    } while (false)

void TestCtNetns::initTestCase()
{
    // main left this text when it could not enter a private namespace. The skip comes before any
    // ip command, so the links of the machine itself are never touched.
    m_skip = qEnvironmentVariable(kRefusedVariable);
    if (!m_skip.isEmpty())
        QSKIP(qPrintable(m_skip));
    // The enclosure's namespace, held by a child for the test's lifetime.
    m_holder.start(QStringLiteral("unshare"),
                   { QStringLiteral("-n"), QStringLiteral("sleep"), QStringLiteral("600") });
    if (!m_holder.waitForStarted(5000))
        NETNS_STEP_REFUSED(QStringLiteral("unshare -n refused"));
    const qint64 pid = m_holder.processId();
    // The link under /proc names the namespace by its number, so two processes share a namespace
    // exactly when their link targets are equal.
    const QString own = QFile::symLinkTarget(QStringLiteral("/proc/self/ns/net"));
    // waitForStarted only says that unshare was started, not that it has already left this
    // namespace. Going on too early would move the far link to a pid that is still in the test's
    // own namespace. The pid stays valid because unshare replaces itself with sleep instead of
    // forking.
    QTRY_VERIFY(QFile::symLinkTarget(QStringLiteral("/proc/%1/ns/net").arg(pid)) != own);
    // The order counts: a pair must exist before it is addressed, and hdv1 is named here for the
    // last time when it is handed to the holder's namespace. hdv3 stays on this side and is
    // brought up only because a veth end has no carrier until its peer is up.
    const QList<QStringList> steps {
        { QStringLiteral("link"), QStringLiteral("set"), QStringLiteral("lo"), QStringLiteral("up") },
        { QStringLiteral("link"), QStringLiteral("add"), kHostLink, QStringLiteral("type"),
          QStringLiteral("veth"), QStringLiteral("peer"), QStringLiteral("name"), kFarLink },
        { QStringLiteral("link"), QStringLiteral("set"), kHostLink, QStringLiteral("address"),
          QString::fromLatin1(kHostMac) },
        { QStringLiteral("addr"), QStringLiteral("add"), kHostAddress + QStringLiteral("/24"),
          QStringLiteral("dev"), kHostLink },
        { QStringLiteral("link"), QStringLiteral("set"), kFarLink, QStringLiteral("netns"),
          QString::number(pid) },
        { QStringLiteral("link"), QStringLiteral("set"), kHostLink, QStringLiteral("up") },
        // A second link without an enclosure behind it.
        { QStringLiteral("link"), QStringLiteral("add"), kOtherLink, QStringLiteral("type"),
          QStringLiteral("veth"), QStringLiteral("peer"), QStringLiteral("name"), QStringLiteral("hdv3") },
        { QStringLiteral("link"), QStringLiteral("set"), kOtherLink, QStringLiteral("address"),
          QStringLiteral("02:5a:4c:4b:00:12") },
        { QStringLiteral("addr"), QStringLiteral("add"), QStringLiteral("169.254.99.1/24"),
          QStringLiteral("dev"), kOtherLink },
        { QStringLiteral("link"), QStringLiteral("set"), kOtherLink, QStringLiteral("up") },
        { QStringLiteral("link"), QStringLiteral("set"), QStringLiteral("hdv3"), QStringLiteral("up") },
    };
    // The first refused step ends the set-up, since the later ones build on it. The macro returns
    // from initTestCase, and no test function runs after a skip or a failure there.
    for (const QStringList &step : steps) {
        const QString failed = ip(step);
        if (!failed.isEmpty())
            NETNS_STEP_REFUSED(failed);
    }
    // These steps run after the move because hdv1 is now visible only in the far namespace, and
    // because a link loses its addresses when it changes namespace. Bringing it up last gives hdv0
    // its carrier.
    const QList<QStringList> farSteps {
        { QStringLiteral("link"), QStringLiteral("set"), QStringLiteral("lo"), QStringLiteral("up") },
        { QStringLiteral("link"), QStringLiteral("set"), kFarLink, QStringLiteral("address"),
          QString::fromLatin1(kEnclosureMac) },
        { QStringLiteral("addr"), QStringLiteral("add"), kEnclosureAddress + QStringLiteral("/24"),
          QStringLiteral("dev"), kFarLink },
        { QStringLiteral("link"), QStringLiteral("set"), kFarLink, QStringLiteral("up") },
    };
    for (const QStringList &step : farSteps) {
        const QString failed = ipIn(pid, step);
        if (!failed.isEmpty())
            NETNS_STEP_REFUSED(failed);
    }

    m_thread = std::make_unique<NamespaceThread>(pid);
    m_thread->start();
    // The atomic starts at -1 and turns to 0 or 1 once the thread has tried, so this waits for the
    // attempt and the next line judges it.
    QTRY_VERIFY(m_thread->joined.load() >= 0);
    if (m_thread->joined.load() == 0)
        NETNS_STEP_REFUSED(QStringLiteral("setns into the enclosure's namespace refused"));
    EnclosureSimulation::SimConfig config;
    config.listenAddress = kEnclosureAddress;
    m_sim = new EnclosureSim(config);
    // Both objects move before they listen, so that listen() opens their sockets in the thread
    // that has joined the far namespace. Opened from here, the sockets would sit on the test's
    // side of the link.
    m_sim->moveToThread(m_thread.get());
    m_responder = new FinderResponder;
    m_responder->moveToThread(m_thread.get());
    // The lambda below writes this local by reference from another thread. That holds because the
    // blocking connection keeps this function waiting until the lambda has returned.
    bool listening = false;
    QMetaObject::invokeMethod(
        m_sim,
        [&] {
            listening = m_sim->listen(8080);
            FinderResponder::Settings settings;
            settings.httpPort = 8080;
            m_responder->setSettings(settings);
            // The responder is asked to listen only when the enclosure's own port could be opened,
            // so the flag is true only if both are up.
            listening = listening && m_responder->listen(QStringLiteral("0.0.0.0"), 8097);
        },
        Qt::BlockingQueuedConnection);
    QVERIFY(listening);
}

void TestCtNetns::cleanupTestCase()
{
    // Runs after a skipped or failed set-up too, when the thread may never have been made.
    if (m_thread) {
        // The objects are deleted in the thread they live in and while its loop still runs,
        // because a blocking call into a finished loop would never return. For that reason quit()
        // comes after it.
        QMetaObject::invokeMethod(
            m_sim,
            [this] {
                delete m_responder;
                delete m_sim;
            },
            Qt::BlockingQueuedConnection);
        m_thread->quit();
        // A QThread destroyed while running ends the program, so the thread must have finished
        // before the unique_ptr lets go of it.
        m_thread->wait();
    }
    if (m_holder.state() != QProcess::NotRunning) {
        m_holder.kill();
        m_holder.waitForFinished(3000);
    }
}

void TestCtNetns::discoveryRegistersEnclosure()
{
    ControllerBackend::install(ControllerBackend::Options());
    // An application-wide proxy that answers nothing: enclosures are still reached directly.
    QNetworkProxy::setApplicationProxy(
        QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), 9));
    auto api = std::make_unique<CZELKRaidAPI>();
    // The global points at a local object, so it is set back to null before this function ends.
    g_ZELKRaidAPI = api.get();
    auto *detector = new CTDetector([] { return QStringList { kHostLink }; },
                                    [](const QString &link) {
                                        // Each worker listens for 20 seconds, as long as the wait
                                        // below, so a slow reply is not lost to a short search.
                                        auto *worker = new FindCTWorker(link);
                                        worker->setListenTimeMs(20000);
                                        return worker;
                                    });
    detector->setReportDelayMs(200);
    ControllerDiscovery discovery([&] { api->initializeAllControllerInfo(); }, detector);
    discovery.start();
    // The wait keeps the event loop running, without which neither the detector's reports nor the
    // callback that fills the controller list would be delivered here.
    QTRY_VERIFY_WITH_TIMEOUT(api->getControllerNumber() == 1, 20000);
    _CONTROLLER_INFO info;
    QVERIFY(api->getControllerInfo(QStringLiteral("Q23CT0001"), info));
    QCOMPARE(RuriRer::textOf(info.ipAddress, sizeof info.ipAddress), kEnclosureAddress);
    // The enclosure's link address comes back in the controller's own form: 02:5a:4c:4b:00:01 is
    // listed as 02-5A-4C-4B-00-01.
    QCOMPARE(RuriRer::textOf(info.macAddress, sizeof info.macAddress), QStringLiteral("02-5A-4C-4B-00-01"));
    QCOMPARE(info.busType, int(RURIRER_BUS_USB));
    QCOMPARE(api->getCTDevIPPortInfo().value(kEnclosureAddress).interfaceName, kHostLink);
    // Stopped before the records are freed, because the callback given to discovery reaches the
    // api object by reference and must not run once that is being taken down.
    discovery.stop();
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    api->freeControllerInfo();
    g_ZELKRaidAPI = nullptr;
    DeviceFamilies::setController(nullptr);
}

void TestCtNetns::otherLinkFindsNothing()
{
    auto *worker = new FindCTWorker(kOtherLink);
    // With nothing to find the worker listens for its whole time, so this length is also what the
    // test costs.
    worker->setListenTimeMs(kNothingListenMs);
    QCOMPARE(halvdesk::test::runWorker(worker).size(), 0);
}

void TestCtNetns::queriesLeaveFromTheLinkAddresses_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QStringList>("addresses");
    // The addresses are written in sorted order because the test sorts what it collects. The
    // loopback address is not among them even for every link. The row holds only while hdv0 and
    // hdv2 are the addressed links, so tests that add others remove them again.
    QTest::newRow("every link") << int(Qcommon::ServerSocket::AllInterfaces) << QString()
                                << QStringList { QStringLiteral("169.254.88.1"),
                                                 QStringLiteral("169.254.99.1") };
    QTest::newRow("one link") << int(Qcommon::ServerSocket::OneInterface) << kOtherLink
                              << QStringList { QStringLiteral("169.254.99.1") };
    // An unknown link must yield no address at all, not a fallback to the other links.
    QTest::newRow("no such link") << int(Qcommon::ServerSocket::OneInterface) << QStringLiteral("hdv9")
                                  << QStringList();
}

void TestCtNetns::queriesLeaveFromTheLinkAddresses()
{
    QFETCH(int, mode);
    QFETCH(QString, link);
    QFETCH(QStringList, addresses);
    Qcommon::ServerSocket socket(false, Qcommon::ServerSocket::SOCKET_MODE(mode));
    socket.setNICName(link);
    // The payload is a real query, so the socket treats it as it would in a search. Success is 0
    // here and not the number of bytes sent, unlike QUdpSocket.
    const QByteArray query = Qcommon::ServerSearcher::query();
    // To a port nobody answers on: only the addresses it left from matter.
    QCOMPARE(socket.writeDatagram(query.constData(), query.size(), QHostAddress::Broadcast, 9), qint64(0));
    QStringList sent;
    for (const QNetworkAddressEntry &entry : Qcommon::HostIPList::current())
        sent.append(entry.ip().toString());
    // The order in which the host lists its links is not promised, so it is sorted away.
    sent.sort();
    QCOMPARE(sent, addresses);
}

void TestCtNetns::twoLinksInOneSubnet()
{
    // A second link in the enclosure's subnet: the worker still takes the reply of its own link only.
    QCOMPARE(ip({ QStringLiteral("link"), QStringLiteral("add"), QStringLiteral("hdv4"),
                  QStringLiteral("type"), QStringLiteral("veth"), QStringLiteral("peer"),
                  QStringLiteral("name"), QStringLiteral("hdv5") }),
             QString());
    QCOMPARE(ip({ QStringLiteral("addr"), QStringLiteral("add"), QStringLiteral("169.254.88.3/24"),
                  QStringLiteral("dev"), QStringLiteral("hdv4") }),
             QString());
    QCOMPARE(
        ip({ QStringLiteral("link"), QStringLiteral("set"), QStringLiteral("hdv4"), QStringLiteral("up") }),
        QString());
    // The same search runs once for each link: hdv0 must give one enclosure, and hdv4 none
    // although its subnet is the enclosure's.
    for (const QString &link : { kHostLink, QStringLiteral("hdv4") }) {
        auto *worker = new FindCTWorker(link);
        // A find ends the search early, so the long bound costs nothing on hdv0, while hdv4 always
        // listens to the end and gets the short time.
        worker->setListenTimeMs(link == kHostLink ? kFindBoundMs : kNothingListenMs);
        QCOMPARE(halvdesk::test::runWorker(worker, kFindBoundMs + 10000).size(), link == kHostLink ? 1 : 0);
    }
    // Deleting one end of a veth pair removes the other too, so hdv5 needs no step of its own.
    QCOMPARE(ip({ QStringLiteral("link"), QStringLiteral("del"), QStringLiteral("hdv4") }), QString());
}

void TestCtNetns::queriesLeaveThroughTheirLink()
{
    // A newer link holding the host link's own address: a broadcast bound to that address alone
    // leaves through the newer link, and the enclosure never hears the queries.
    QCOMPARE(ip({ QStringLiteral("link"), QStringLiteral("add"), QStringLiteral("hdv6"),
                  QStringLiteral("type"), QStringLiteral("veth"), QStringLiteral("peer"),
                  QStringLiteral("name"), QStringLiteral("hdv7") }),
             QString());
    struct Remove
    {
        ~Remove() { ip({ QStringLiteral("link"), QStringLiteral("del"), QStringLiteral("hdv6") }); }
    } remove;
    QCOMPARE(ip({ QStringLiteral("addr"), QStringLiteral("add"), kHostAddress + QStringLiteral("/24"),
                  QStringLiteral("dev"), QStringLiteral("hdv6") }),
             QString());
    // Both ends come up so that hdv6 has a carrier and could really carry the broadcast away.
    for (const QString &link : { QStringLiteral("hdv6"), QStringLiteral("hdv7") })
        QCOMPARE(ip({ QStringLiteral("link"), QStringLiteral("set"), link, QStringLiteral("up") }),
                 QString());
    // The responder has counted since initTestCase, so only the growth during this search says
    // anything.
    const int queriesBefore = m_responder->queries();
    auto *worker = new FindCTWorker(kHostLink);
    worker->setListenTimeMs(kFindBoundMs);
    QCOMPARE(halvdesk::test::runWorker(worker, kFindBoundMs + 10000).size(), 1);
    // The find shows that a reply came back; this shows that the queries arrived at the far end of
    // hdv0.
    QVERIFY(m_responder->queries() > queriesBefore);
}

void TestCtNetns::unpluggedLinkDropsEnclosure()
{
    CTDetector detector([] { return QStringList { kHostLink }; },
                        [](const QString &link) {
                            auto *worker = new FindCTWorker(link);
                            worker->setListenTimeMs(20000);
                            return worker;
                        });
    detector.setReportDelayMs(200);
    // Set up before the search starts, so that no report is missed.
    QSignalSpy reports(&detector, &CTDetector::ruriRerDeviceChange);
    detector.discoverCTDev();
    QTRY_VERIFY_WITH_TIMEOUT(!detector.getCurrentCTDev().isEmpty(), 20000);
    // The host end goes down: the kernel's link message drops the enclosure.
    QCOMPARE(ip({ QStringLiteral("link"), QStringLiteral("set"), kHostLink, QStringLiteral("down") }),
             QString());
    // Five seconds is well below the 20 seconds a worker listens, so the drop has to follow from
    // the link message and not from a search that runs out.
    QTRY_VERIFY_WITH_TIMEOUT(detector.getCurrentCTDev().isEmpty(), 5000);
    // The list inside the detector and the last report sent out must agree: listeners see the
    // enclosure go.
    QVERIFY(reports.last().at(0).value<QList<CTDevInfo>>().isEmpty());
    detector.stop();
    // The link is shared by the whole class, so it is put back up for whatever test comes after
    // this one.
    QCOMPARE(ip({ QStringLiteral("link"), QStringLiteral("set"), kHostLink, QStringLiteral("up") }),
             QString());
}

namespace {
/// Whether "unshare -rn" runs here at all (no shell: fork and exec).
bool unshareWorks()
{
    // main calls this before there is an application object or a thread of its own, so a plain
    // fork is enough. The child either becomes unshare or leaves with 127 and never returns into
    // the test.
    const pid_t child = ::fork();
    if (child == 0) {
        // Silences the probe, whose refusal is an ordinary outcome and not an error worth
        // printing.
        const int null = ::open("/dev/null", O_WRONLY);
        if (null >= 0) {
            ::dup2(null, 1);
            ::dup2(null, 2);
        }
        ::execlp("unshare", "unshare", "-rn", "true", static_cast<char *>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    // A failed fork gives -1 and counts as refused, as do a child ended by a signal, a missing
    // unshare (127) and any other status but 0.
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status)
        && WEXITSTATUS(status) == 0;
}
} // namespace

int main(int argc, char *argv[])
{
    // The test runs itself again inside a private network namespace.
    if (!qEnvironmentVariableIsSet(kInsideVariable) && !qEnvironmentVariableIsSet(kRefusedVariable)) {
        // The probe comes first because a successful exec replaces this process, and a refusal
        // after it would leave nobody to report a skip. The user id is also asked before the
        // change: inside "unshare -r" every user looks like root.
        if (unshareWorks()) {
            // Root with "ip" at hand can make every link: a refused step is then a fault.
            qputenv(kInsideVariable,
                    ::geteuid() == 0 && !QStandardPaths::findExecutable(QStringLiteral("ip")).isEmpty()
                        ? "root"
                        : "1");
            // The command becomes, for example, "unshare -rn ./tst_ctnetns -v2". The test's own
            // arguments go along, so a chosen test function or output format survives the restart.
            std::vector<char *> arguments { const_cast<char *>("unshare"), const_cast<char *>("-rn") };
            for (int i = 0; i < argc; ++i)
                arguments.push_back(argv[i]);
            // execvp reads the list up to a null pointer. It returns only on failure, and control
            // then falls through to the refusal below.
            arguments.push_back(nullptr);
            ::execvp("unshare", arguments.data());
        }
        // The program goes on in this same process and still runs the test class, so the result is
        // a reported skip and not a bare exit code.
        qputenv(kRefusedVariable, "unshare -rn (a private network namespace) refused");
    }
    // Constructed before the application object, and only in the process that really runs the
    // tests, since the exec above leaves this function without running destructors.
    halvdesk::test::IsolatedEnvironment environment;
    QCoreApplication app(argc, argv);
    TestCtNetns test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ctnetns.moc"
