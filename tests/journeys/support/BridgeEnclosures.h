#pragma once

#include "HostRoot.h"
#include "ShellAssembly.h"
#include "TestChildProcess.h"

#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace halvdesk::test {

class JourneyApp;

/**
 * Emulated bridge enclosures as the program finds real ones: the emulator's host tree
 * as the host root, its disk images served by the emulator's service (the real
 * QIPCService, as a child process that tests may stop and start again) on a socket
 * that the application's service channel listens on.
 */
class BridgeEnclosures
{
public:
    /// @p enclosures: "KV-73:4", "KV-71:2", ... as halvdesk-bridge-sim takes them.
    explicit BridgeEnclosures(const QStringList &enclosures);
    ~BridgeEnclosures();
    BridgeEnclosures(const BridgeEnclosures &) = delete;
    BridgeEnclosures &operator=(const BridgeEnclosures &) = delete;

    /// True once the tree was made, the service runs and the application's channel has it.
    bool isReady() const { return m_ready; }
    /// Options for a window that watches the emulator's tree and looks for no controller enclosures.
    static ShellAssembly::Options windowOptions();

    /// The program that showed the enclosures ended (its window is gone): its detector and what its bridge
    /// back end kept go with it, so that the next window starts as a new program does.
    void programEnded();

    bool stopService();
    bool startService();
    /// Starts the service again with @p unplugged enclosures unplugged while it was away: the service finds
    /// them gone before it serves the window.
    bool startServiceUnplugged(const QList<int> &unplugged);
    /// Asked from any thread: true once the service running now has ended, reaped or not.
    std::function<bool()> serviceEnded() const;
    bool unplug(int enclosure);
    /// The enclosure's cable is pulled right after its controller took the next RAID configuration.
    bool unplugWhenConfigured(int enclosure);
    /// The service stops once the window's worker handed over the enclosure's next RAID configuration.
    bool stopServiceWhenConfigured(int enclosure);
    bool replug(int enclosure);
    /// Shows the volume of the group in RAID slot @p slot as mounted on the host, or no longer.
    bool setGroupMounted(int enclosure, int slot, bool mounted);
    /// Pulls the disk out of bay @p bay (a failed one is thrown away).
    bool pullDisk(int enclosure, int bay);
    /// The disk in bay @p bay fails.
    bool failDisk(int enclosure, int bay);
    /// Puts the disk pulled from bay @p bay back, or a new one.
    bool insertDisk(int enclosure, int bay);
    /// Pulls the disk out of bay @p bay and puts it back (@p newDisk: a new one in its place) at once,
    /// between two looks of the window.
    bool swapDisk(int enclosure, int bay, bool newDisk);
    /// How the rebuilds the enclosure's controller starts go on, so that a test decides what the window
    /// can see of them: at the pace of the window's polls (the default), held running, or ended as they
    /// start.
    enum class RebuildPace { ByHost, Held, AtOnce };
    bool setRebuildPace(int enclosure, RebuildPace pace);
    /// Ends the rebuilds running now; those the controller starts next are held.
    bool endRunningRebuilds(int enclosure);
    /// Pulls the disk out of bay @p bay right after the controller made the groups of its next RAID
    /// configuration, while the window waits to see them.
    bool pullDiskWhenConfigured(int enclosure, int bay);
    /// Pulls the disk out of bay @p bay between the pieces of the window's next look at the enclosure: right
    /// after the controller answered its next read of the chip state, which begins each look.
    bool pullDiskMidLook(int enclosure, int bay);
    /// Switches every enclosure off and on (they leave the host for a moment); true once done.
    bool powerCycle();
    /// The state file of the enclosure's emulated bridge chip (ejectanswer=0 presses its eject button).
    QString chipState(int enclosure) const;
    /// Sets @p key of the chip's state (as its requests do: under the state's lock, so that a
    /// request running meanwhile cannot write the old state over the change); true once written.
    bool setChipValue(int enclosure, const QByteArray &key, long value) const;
    QString folder() const { return m_dir.filePath(QStringLiteral("sim")); }

private:
    bool run(const QStringList &arguments) const;
    /// Leaves @p word for enclosure @p enclosure and bay or RAID slot @p slot with the serving emulator.
    bool request(const QString &word, int enclosure, int slot) const;
    bool waitConnected(bool connected) const;

    QTemporaryDir m_dir;
    TestChildProcess m_service;
    std::unique_ptr<HostPlatform::ScopedHostRoot> m_root;
    bool m_ready = false;
};

/**
 * One KV-73 of four disks and the window showing it, the window's waits on the real clock capped at 5 ms:
 * the set-up of the bridge journeys whose functions share one window. False when either does not come.
 */
bool startKv73Window(std::unique_ptr<BridgeEnclosures> &enclosures, std::unique_ptr<JourneyApp> &app);

} // namespace halvdesk::test
