#pragma once

#include "DeviceNodeAccess.h"

#include <QByteArray>
#include <QHash>
#include <QMap>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QVector>

#include <cstdint>
#include <functional>
#include <memory>

namespace halvdesk::test {
class HostFixture;
}

/**
 * Emulated bridge enclosures: each enclosure's RAID controller watches the sectors
 * of its member disks' images. Four valid handshake sectors arm a sector; a command
 * sector written there is answered in place. The emulator also writes the host tree
 * (USB device, SCSI units "ZELK KV-73 DISK0p", block devices with the images as
 * /dev/sdX) under root().
 *
 * Thread-safe: the service thread does the I/O while a test drives the controls.
 */
class BridgeSim
{
public:
    enum class Family { JMB393, JMS562 };
    enum class Layout { Blank, Mbr, Gpt, Apm };
    /// LostWriteAnswer: the controller takes the next configuration block, but the host's write of it
    /// reports a failure (as when the cable goes during the write); once.
    enum class Fault { None, Silence, BadStatus, StaleSequence, CorruptReadBack, LostWriteAnswer };

    struct EnclosureSetup
    {
        QString model = QStringLiteral("KV-73"); ///< KV-71, KV-73, KV-73R or PXA-B7KR
        int disks = 4;
        Family family = Family::JMB393;
        Layout layout = Layout::Blank;
        QString serial; ///< empty: made from the enclosure's index
    };

    struct Disk
    {
        bool present = false;
        QByteArray model;
        QByteArray serial;
        QByteArray firmware = "FW1.0";
        std::uint32_t capacity = 0; ///< 32 MiB units
        unsigned char state = 0; ///< 0 none, 1 free, 2 in a group, 4 failed
        std::uint16_t errors = 0; ///< the error word the controller reports (14 bits)
        bool ssd = false;
        unsigned char temperature = 35;
        unsigned char membership[2][3] = {}; ///< kind, RAID slot, member index
    };

    struct RaidMember
    {
        unsigned char port = 0;
        unsigned char segment = 0;
        std::uint32_t offset = 0;
        std::uint32_t size = 0;
        /// Its share is whole on its disk: false from its loss until a rebuild onto a disk ends.
        bool whole = true;
    };

    struct Raid
    {
        unsigned char valid = 0;
        QByteArray name;
        QByteArray serial;
        std::uint32_t capacity = 0;
        unsigned char status = 3;
        unsigned char type = 0;
        std::uint16_t flags = 0;
        std::uint16_t priorityBits = 0x0100;
        std::uint32_t progress = 0;
        QByteArray password; ///< 8 bytes, empty for none
        std::uint16_t standbyTimer = 0;
        QVector<RaidMember> members;
    };

    /// @p folder: the emulator's folder; the host tree is folder/root.
    explicit BridgeSim(const QString &folder);
    ~BridgeSim();
    BridgeSim(const BridgeSim &) = delete;
    BridgeSim &operator=(const BridgeSim &) = delete;

    QString folder() const { return m_folder; }
    QString root() const;
    /// Adds an enclosure with its disks, images and host tree; returns its index.
    int addEnclosure(const EnclosureSetup &setup);
    int enclosureCount() const;
    /// The enclosure's device id (the decoded USB serial).
    QString deviceId(int enclosure) const;
    /// The image file of disk slot @p port (empty when it has none).
    QString imagePath(int enclosure, int port) const;
    /// Where a disk's image waits while its enclosure is unplugged.
    QString unpluggedImagePath(int enclosure, int port) const;

    // --- controls ----------------------------------------------------------------
    // The controller follows its disks as the device does: a redundant group that loses a member
    // (pulled or failed) is degraded, one that loses more, or any group that keeps no copy, failed.
    // A degraded group takes the first enclosure spare that can hold the lost member's share and
    // rebuilds onto it; a rebuild it started goes on by an eighth each time the host takes in its
    // progress (acknowledges it, 1/3), so that the host's poll sees it run whoever else reads
    // (setRebuildPace holds them, or ends them as they start).
    /**
     * Puts a disk into bay @p port: the disk pulled from it, with its data (a degraded group still
     * counting on it there takes it back and rebuilds it; otherwise it comes back free), or else a
     * new blank disk. A free disk becomes an enclosure spare where a redundant group is (four bays).
     */
    void insertDisk(int enclosure, int port);
    enum class Swap {
        SameDisk, ///< the disk pulled goes back in
        NewDisk, ///< a new blank disk goes in its place (the one pulled is put aside for good)
    };
    /// Pulls the disk out of bay @p port and puts one back in at once, before the host looks again: to
    /// the host's poll the bay's disk changed, or stayed, rather than went and came back. An empty bay
    /// takes the disk pulled from it before (SameDisk) or a new one.
    void swapDisk(int enclosure, int port, Swap swap);
    /// Pulls the disk out of bay @p port (its image waits for insertDisk outside the host's tree; a
    /// failed disk is thrown away, and insertDisk puts a new one there).
    void removeDisk(int enclosure, int port);
    /// The disk in bay @p port fails: it stays in its bay, reported failed.
    void failDisk(int enclosure, int port);
    /// Pulls the disk out of bay @p port right after the enclosure's controller made the groups of its next
    /// RAID configuration block, while the host waits to see them: a user pulling it meanwhile.
    void pullDiskWhenConfigured(int enclosure, int port);
    /// A user at a bay while the host reads the enclosure command by command.
    enum class BayChange { Pull, Insert };
    /// @p change at bay @p port (as removeDisk or insertDisk) right after the controller answered its next
    /// command @p group / @p id: the host's later commands see it, that one and those before did not.
    void changeBayAfterCommand(int enclosure, int port, BayChange change, unsigned char group,
                               unsigned char id);
    /// @p change at bay @p port right after the controller answered the host's next read of its chip state
    /// (with the notifications), the first piece of each look: the reads that follow see the bay changed.
    void changeBayMidLook(int enclosure, int port, BayChange change);
    /// Puts RAID slot @p slot into rebuild at @p progress units.
    void startRebuild(int enclosure, int slot, std::uint32_t progress);
    /// How the rebuilds the controller starts go on.
    enum class RebuildPace {
        Host, ///< by an eighth each time the host takes in their progress (the device's pace, seen)
        Held, ///< not at all: each stays where it is, running, until the pace changes
        AtOnce, ///< ended as they start: the host only ever sees them done
    };
    /// From now on; a rebuild running meanwhile goes on at the new pace (ends now for AtOnce).
    void setRebuildPace(int enclosure, RebuildPace pace);
    /// Ends the rebuilds running now and holds those the controller starts next (one it chains onto an
    /// ended one in the same step).
    void endRunningRebuilds(int enclosure);
    /// The controller forgets its armed sectors (as after a power cycle of the controller).
    void loseMailbox(int enclosure);
    /**
     * After the enclosure's next read of sector 0 (the host looking for a mailbox sector), its next
     * @p count sector reads fail, as a disk that is busy for a moment answers them.
     */
    void failReadsAfterPartitionTable(int enclosure, int count);
    /**
     * Pulls the enclosure's cable: its USB device, SCSI units and /dev nodes leave the host tree (the
     * host's watchers see /dev change) and its controller answers nothing. The enclosure keeps its
     * disks, groups and chip state for replug(), which puts it back as a new plug does.
     */
    void unplug(int enclosure);
    /// Pulls the cable right after the enclosure's controller took its next RAID configuration block,
    /// while the host waits for the new groups: a user unplugging it meanwhile. The groups are made.
    void unplugWhenConfigured(int enclosure);
    /// The service stops, as a killed one does, when the host closes the enclosure's disk after its next
    /// RAID configuration took effect: the host's worker has handed the change over, and the host
    /// can no longer see it. @p stop ends the service (the serving process sets it; nothing without).
    void stopServiceWhenConfigured(int enclosure);
    void setServiceStop(std::function<void()> stop) { m_serviceStop = std::move(stop); }
    void replug(int enclosure);
    bool isPlugged(int enclosure) const;
    /// Disk bays of a model (the emulator refuses more disks than that).
    static int bayCount(const QString &model);
    void setFault(int enclosure, Fault fault);
    void setNotification(int enclosure, int byte, unsigned char bits);
    /// A group as the controller makes one (with the enclosure spares a redundant group keeps).
    void setRaid(int enclosure, int slot, const Raid &raid);
    /**
     * Shows the volume of RAID slot @p slot's group as mounted on the host, or no longer: a mount-table
     * line for its host disk (the first member's, its first partition when it has one) at
     * /media/<group name>. The host's table lists every group shown mounted whose slot holds a group.
     */
    void setGroupMounted(int enclosure, int slot, bool mounted);
    Disk disk(int enclosure, int port) const;
    Raid raid(int enclosure, int slot) const;
    std::uint16_t controllerNumber(int enclosure) const;
    QByteArray notifications(int enclosure) const;
    /// The controller's SPI flash 0 or 1.
    QByteArray controllerFlash(int enclosure, int flash) const;
    void setControllerFlash(int enclosure, int flash, int address, const QByteArray &bytes);
    void setRunningFlash(int enclosure, unsigned char flash);
    /// The busy bit of the SPI flashes never clears.
    void setFlashBusyForever(int enclosure, bool stuck);
    /// The next @p count whole-chip erases never finish: their busy bit stays until the status is cleared.
    void setStuckErases(int enclosure, int count);
    /**
     * SPI flash @p flash is write-protected, as by its WP pin: erase and program requests are
     * accepted and finish, but change nothing.
     */
    void setFlashWriteProtected(int enclosure, int flash, bool protectedFlash);
    /**
     * Switches the enclosure off and on: the controller forgets its armed sectors and runs the
     * image in its running flash, the bridge chip the image in its serial flash. The emulator's
     * images carry their versions: a controller image its version word at bytes 8-9 and its
     * build word at 12-13 (little-endian), a bridge image its four version bytes at 0x80.
     * Flashes never programmed keep the versions the enclosure came with. One unplugged shows it once
     * plugged back; a cable pulled and put back alone (unplug(), replug()) leaves it running what it ran.
     */
    void powerCycle(int enclosure);
    /// Erase and program requests that reached flash @p flash.
    int flashWrites(int enclosure, int flash) const;
    /// The controller's 251-byte vendor-settings block.
    QByteArray vendorSettings(int enclosure) const;
    void setVendorSetting(int enclosure, int offset, unsigned char value);

    // --- counters ----------------------------------------------------------------
    /// Opens, closes, reads and writes served since the last reset.
    quint64 requestCount() const;
    void resetCounters();
    /// Writes the request count to @p path at every close (for a reader in another process).
    void setCountFile(const QString &path);
    /// True when a reply was overwritten before anyone read it.
    bool replyOverwritten() const;

    // --- I/O hooks of the service's backend --------------------------------------
    void opened(int fd, const QString &path);
    void closing(int fd);
    /// Whether a read of @p sector is to fail (a fault the test set); asked before each read.
    bool readFails(int fd, qint32 sector);
    void readSeen(int fd, qint32 sector);
    /// A sector written to an image; returns the reply to store in its place, or an empty array.
    QByteArray written(int fd, qint32 sector, const QByteArray &data);
    /// Whether the write just passed to written() is to report a failure although it landed.
    bool takeLostWriteAnswer();
    /// The service re-probes a disk: a pending configuration takes effect and the host tree is rewritten.
    bool reprobed(int fd);
    /// The USB device folder of an enclosure, where its bridge chip keeps "zelk-chip" and "zelk-flash".
    QString chipFolder(int enclosure) const;

private:
    QString unpluggedFolder() const;
    struct Controller;
    struct Unit
    {
        int enclosure = -1;
        int port = -1;
    };

    QByteArray answer(Controller &c, const unsigned char *plain);
    /// Makes the groups of a RAID configuration block as the controller takes it; false when it refuses it.
    bool applyConfig(Controller &c, const QByteArray &config);
    /// Drops what a removed group kept on @p member's share of its disk (zeros in the image).
    void dropMemberData(const Controller &c, const RaidMember &member);
    void unplugLocked(int enclosure);
    /// The device number the bus gives the next device plugged in.
    int nextUsbNumber();
    void removeDiskLocked(int enclosure, int port);
    void insertDiskLocked(int enclosure, int port);
    void reserveEnclosureSpares(Controller &c);
    QString pulledImagePath(int enclosure, int port) const;
    /// Member @p index of the group in RAID slot @p slot has no disk of its own: the disk in its bay is gone,
    /// failed, or another member's or no member's.
    static bool memberMissing(const Controller &c, int slot, int index);
    /// Per member of the group in RAID slot @p slot: missing, or not yet rebuilt.
    static QVector<bool> membersLacking(const Controller &c, int slot);
    /// The groups with a member in bay @p port after it went: degraded or failed.
    void memberLost(Controller &c, int port);
    /// A disk put back into bay @p port that its degraded group still counts on: it rebuilds.
    bool rejoinGroup(Controller &c, int port);
    /// Member @p member of the group in RAID slot @p slot is rebuilt onto the disk in its bay.
    void rebuildMember(Controller &c, int slot, int member);
    void takeOverBySpares(Controller &c);
    void rebuildStep(Controller &c, int slot);
    /// The group is whole again, or degraded still: what it lacks besides is taken over next.
    void rebuildEnded(Controller &c, int slot);
    /// The chip's files: its state and serial flash when it has none yet, each with the user's access.
    void writeChip(int enclosure, const QString &usbFolder);
    void writeChipState(int enclosure, const QString &usbFolder);
    void fillChipInfo(const Controller &c, unsigned char *data) const;
    void writeTree(int enclosure);
    void writeAdapterTree(int enclosure);
    void writeSgNode(const QString &unit, int enclosure, int port);
    void writeImage(const QString &path, Layout layout);
    void writeMounts();
    QString blockName(int enclosure, int port) const;

    QString m_folder;
    DeviceNodeAccess m_access;
    mutable QMutex m_mutex;
    std::unique_ptr<halvdesk::test::HostFixture> m_tree;
    int m_plugs = 0; ///< USB attachments so far
    QVector<std::shared_ptr<Controller>> m_controllers;
    QHash<int, QString> m_fdPaths;
    QHash<QString, Unit> m_units; ///< canonical image path -> unit
    quint64 m_requests = 0;
    int m_countFd = -1; ///< the count file, written in place at each close
    bool m_overwritten = false;
    bool m_loseWriteAnswer = false;
    std::function<void()> m_serviceStop;
    int m_stopServiceAtClose = -1; ///< the host's descriptor whose close stops the service
};
