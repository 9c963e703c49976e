// Change detection: a fresh snapshot compared with the one kept per enclosure.
#include "JMRuriRerMan.h"

#include "JMEventDetector.h"
#include "Logger.h"
#include "MailboxTransport.h"

#include <cstring>
#include <memory>

using namespace JMBridgeState;

int JMRuriRerMan::controllerEvent(_CONTROLLER_INFO *previousOut, _CONTROLLER_INFO *currentOut,
                                  _NOTIFICATION_GROUP *group, _EVENT_TYPE *events, int *count, bool)
{
    const int slot = getCtrlIndex();
    if (slot < 0 || slot >= kSlots || !group)
        return 0;
    JMControllerAccess access(slot);
    if (!access.ok())
        return 0;
    auto fresh = std::make_unique<_JMCONTROLLER>();
    bool read = false;
    for (int attempt = 0; attempt < 12 && !read; ++attempt) {
        read = _GetControllerInfo(slot, fresh.get());
        if (!read) {
            QCOMMON_LOG(Debug, "[RURIRer] ControllerEvent _GetControllerInfo failed");
            MailboxTransport::_Wait(300);
        }
    }
    if (!read) {
        QCOMMON_LOG(Debug, "[RURIRer] ControllerEvent get controllder info failed");
        return 0;
    }
    const QString id = QString::fromUtf8(fresh->info.deviceId);
    auto previous = std::make_unique<_JMCONTROLLER>();
    if (fresh->number < kFirstNumber || !replaceControllerRecord(id, *fresh, previous.get()))
        return 0;
    // The slot's record answers the disk-type and space questions until the next rescan: it
    // follows the disks and groups just read (under the record lock, as a rescan writes it).
    {
        QMutexLocker record(&recordLock(slot));
        _CONTROLLER_INFO &live = g_JMControllers[slot].info;
        std::memcpy(live.sataPorts, fresh->info.sataPorts, sizeof live.sataPorts);
        std::memcpy(live.raidPorts, fresh->info.raidPorts, sizeof live.raidPorts);
    }

    auto *g = reinterpret_cast<unsigned char *>(group);
    JMEventDetector detector(previous->info, fresh->info);
    QVector<JMEventDetector::Event> found = detector.detect(g[0], g[1]);

    if (g[0] == 4 || g[0] == 5) {
        // Only this enclosure's thread changes its entry: a copy is worked on between the
        // mailbox commands and put back.
        QVector<JMInitialRaidParams> cache = initialRaidParams(id);
        cache.resize(5);
        for (int k = 0; k < 5; ++k) {
            _RAID_PORT raid;
            if (!getRaidPortInfo(slot, std::uint8_t(k), &raid) || (raid.valid & 0x7F) != 1)
                continue;
            JMInitialRaidParams &p = cache[k];
            if (raid.resyncPriority != p.priority) {
                found.append({ 24, std::uint8_t(k), 0 });
                p.priority = raid.resyncPriority;
            }
            if (raid.priorityWord != p.word) {
                found.append({ 25, std::uint8_t(k), 0 });
                p.word = raid.priorityWord;
            }
            if (std::memcmp(raid.raidData, p.bytes, 8) != 0) {
                found.append({ 26, std::uint8_t(k), 0 });
                std::memcpy(p.bytes, raid.raidData, 8);
            }
        }
        setInitialRaidParams(id, cache);
    }
    // The caller's array holds ten records: the first ten are kept.
    const int kept = qMin(found.size(), RuriRer::kMaxEventsPerEnclosure);
    const QByteArray idText = id.toLocal8Bit();
    for (int n = 0; n < kept && events; ++n) {
        events[n].code = found.at(n).code;
        events[n].raidIndex = found.at(n).raid;
        events[n].port = found.at(n).port;
        std::memcpy(events[n].deviceId, idText.constData(),
                    size_t(qMin(idText.size(), RuriRer::kEventDeviceIdBytes)));
    }
    if (count)
        *count = kept;
    if (previousOut)
        std::memcpy(static_cast<void *>(previousOut), &previous->info, sizeof *previousOut);
    if (currentOut)
        std::memcpy(static_cast<void *>(currentOut), &fresh->info, sizeof *currentOut);
    return kept;
}
