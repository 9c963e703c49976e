/*
 * Holds the state that bridge operations share and the locks that guard it. An operation creates a
 * JMControllerAccess, which takes the module lock for reading and then its controller's lock, and
 * reaches the disk through a JMRawDevice. Slot records are copied in and out under a per-slot
 * record lock, while the maps keyed by enclosure id have one mutex of their own. Locks are taken
 * in the order module, controller, then record or maps; the last two are held only for short
 * copies and lookups.
 */
#include "JMControllerState.h"

#include "Logger.h"
#include "MailboxTransport.h"
#include "OSXJMDetector.h"
#include "QIPCRAIDHelper.h"

#include <QFileInfo>
#include <QSet>

#include <cerrno>
#include <cstring>

namespace JMBridgeState {

JMControllerSlot g_slots[kSlots];
JMNumberRecord g_numbers[kSlots];
_JMCONTROLLER g_JMControllers[kSlots];
int g_discoveryCount = 0;
int g_controllerCount = 0;
bool g_configuring = false;
QString g_configuringId;

// Recursive, so a thread that holds it for reading may lock it for reading again, as nested
// JMControllerAccess objects do. Qt does not let a reader turn its hold into a write lock.
QReadWriteLock &moduleLock()
{
    static QReadWriteLock lock(QReadWriteLock::Recursive);
    return lock;
}

QMutex &controllerLock(int slot)
{
    // Recursive: an operation may call another of the same controller. Kept for the process.
    static QMutex *const locks[kSlots] = { new QMutex(QMutex::Recursive), new QMutex(QMutex::Recursive),
                                           new QMutex(QMutex::Recursive), new QMutex(QMutex::Recursive) };
    // Out-of-range slots are clamped, so -1 gives the lock of slot 0 and 7 that of slot 3;
    // JMControllerAccess checks the range itself before it comes here.
    return *locks[qBound(0, slot, kSlots - 1)];
}

// Not recursive: a thread holding this lock must not call controllerInfo(), firmwareInfo() or the
// setters for the same slot, or it blocks on itself.
QMutex &recordLock(int slot)
{
    static QMutex locks[kSlots];
    return locks[qBound(0, slot, kSlots - 1)];
}

_CONTROLLER_INFO controllerInfo(int slot)
{
    QMutexLocker lock(&recordLock(slot));
    return g_JMControllers[qBound(0, slot, kSlots - 1)].info;
}

// Locks one slot at a time: a reader gets each slot's record whole, though not all four slots
// change in a single step.
void setControllerRecords(const _JMCONTROLLER (&records)[kSlots])
{
    for (int slot = 0; slot < kSlots; ++slot) {
        QMutexLocker record(&recordLock(slot));
        std::memcpy(static_cast<void *>(&g_JMControllers[slot]), &records[slot], sizeof records[slot]);
    }
}

_JM_FIRMWARE_INFO firmwareInfo(int slot)
{
    QMutexLocker record(&recordLock(slot));
    return g_JMControllers[qBound(0, slot, kSlots - 1)].firmware;
}

void setFirmwareInfo(int slot, const _JM_FIRMWARE_INFO &firmware)
{
    QMutexLocker record(&recordLock(slot));
    g_JMControllers[qBound(0, slot, kSlots - 1)].firmware = firmware;
}

namespace {

QMap<QString, _JMCONTROLLER> g_JMControllerMap;
QSet<QString> g_looksDue;
QMap<QString, _CONTROLLER_INFO> g_lastShown;
QMap<QString, QVector<JMInitialRaidParams>> g_initialRaidParams;

// Guards the four maps above. It is not recursive, so the functions that hold it must not call one
// another.
QMutex &mapsMutex()
{
    static QMutex mutex;
    return mutex;
}

} // namespace

// The initial RAID parameters stay, so the values first seen for an enclosure outlast a new first
// discovery.
void clearControllerRecords()
{
    QMutexLocker maps(&mapsMutex());
    g_JMControllerMap.clear();
    g_looksDue.clear();
    g_lastShown.clear();
}

bool registerController(const QString &id, const _JMCONTROLLER &record, bool keepKnown)
{
    QMutexLocker maps(&mapsMutex());
    const auto known = g_JMControllerMap.find(id);
    if (!keepKnown || known == g_JMControllerMap.end()) {
        g_JMControllerMap.insert(id, record);
        g_looksDue.remove(id);
        return false;
    }
    // The number has to follow, because replaceControllerRecord() compares it: if an enclosure
    // known as 10 is now 11, a fresh record numbered 11 would otherwise be refused.
    known->number = record.number;
    return true;
}

bool replaceControllerRecord(const QString &id, const _JMCONTROLLER &fresh, _JMCONTROLLER *previous)
{
    QMutexLocker maps(&mapsMutex());
    const auto it = g_JMControllerMap.find(id);
    if (it == g_JMControllerMap.end() || it->number != fresh.number)
        return false;
    *previous = *it;
    *it = fresh;
    // The fresh record answers the pending look and becomes what was last shown, all under one
    // hold of the mutex, so no other thread sees a half-made change.
    g_looksDue.remove(id);
    g_lastShown.insert(id, fresh.info);
    return true;
}

void markLookDue(const QString &id)
{
    QMutexLocker maps(&mapsMutex());
    g_looksDue.insert(id);
}

bool isLookDue(const QString &id)
{
    QMutexLocker maps(&mapsMutex());
    return g_looksDue.contains(id);
}

bool lastShown(const QString &id, _CONTROLLER_INFO *shown)
{
    QMutexLocker maps(&mapsMutex());
    const auto it = g_lastShown.constFind(id);
    if (it == g_lastShown.constEnd())
        return false;
    *shown = *it;
    return true;
}

void setLastShown(const QString &id, const _CONTROLLER_INFO &shown)
{
    QMutexLocker maps(&mapsMutex());
    g_lastShown.insert(id, shown);
}

QStringList controllerRecordIds()
{
    QMutexLocker maps(&mapsMutex());
    return g_JMControllerMap.keys();
}

QVector<JMInitialRaidParams> initialRaidParams(const QString &id)
{
    QMutexLocker maps(&mapsMutex());
    return g_initialRaidParams.value(id);
}

void setInitialRaidParams(const QString &id, const QVector<JMInitialRaidParams> &params)
{
    QMutexLocker maps(&mapsMutex());
    g_initialRaidParams.insert(id, params);
}

void keepInitialRaidParams(const QString &id, const QVector<JMInitialRaidParams> &params)
{
    QMutexLocker maps(&mapsMutex());
    // The test is for the key, not the content: an empty list that was stored also counts as kept.
    if (!g_initialRaidParams.contains(id))
        g_initialRaidParams.insert(id, params);
}

bool leftHost(const QString &locationText, const QString &diskPath)
{
    bool known = false;
    // Only plain decimal text counts as a location; empty text fails the conversion and leads to
    // the disk-node test.
    const unsigned location = locationText.toUInt(&known);
    if (known)
        return !OSXJMDetector::isBridgeAttachedAt(location);
    return !diskPath.isEmpty() && !QFileInfo::exists(diskPath);
}

void resetForTests()
{
    // Taken first, as in discovery, so no operation holding the module lock for reading runs
    // during the reset.
    QWriteLocker lock(&moduleLock());
    for (int i = 0; i < kSlots; ++i) {
        g_slots[i] = JMControllerSlot();
        g_numbers[i] = JMNumberRecord();
    }
    static const _JMCONTROLLER empty[kSlots] = {};
    setControllerRecords(empty);
    {
        QMutexLocker maps(&mapsMutex());
        g_JMControllerMap.clear();
        g_looksDue.clear();
        g_lastShown.clear();
        g_initialRaidParams.clear();
    }
    g_discoveryCount = 0;
    g_controllerCount = 0;
    g_configuring = false;
    g_configuringId.clear();
}

} // namespace JMBridgeState

JMControllerAccess::JMControllerAccess(int slot)
    : m_slot(slot)
{
    // Waits without a limit for a running discovery to finish; only the controller's lock below
    // has the 60-second bound. The read lock is held until destruction even when ok() is false.
    JMBridgeState::moduleLock().lockForRead();
    if (slot >= 0 && slot < JMBridgeState::kSlots)
        m_locked = JMBridgeState::controllerLock(slot).tryLock(JMBridgeState::kControllerWaitMs);
    if (!m_locked)
        QCOMMON_LOG(Debug, "[RURIRer] controller %d busy", slot);
}

JMControllerAccess::~JMControllerAccess()
{
    // Released in reverse order, and the controller's lock only if it was obtained; an invalid
    // slot never had one.
    if (m_locked)
        JMBridgeState::controllerLock(m_slot).unlock();
    JMBridgeState::moduleLock().unlock();
}

// Closes a device still open from an earlier call before the first try, so the object owns at most
// one descriptor. With the default pause of 0 the tries follow each other at once.
bool JMRawDevice::open(const QString &path, int tries, int pauseMs, const char *failLine)
{
    close();
    for (int attempt = 0; attempt < tries; ++attempt) {
        m_error = 0;
        // A disk that left the host (pulled, its enclosure unplugged) is not asked for: the service could
        // only refuse it. One listed again meanwhile (a disk read anew) is asked for at the next try.
        const bool listed = QFileInfo::exists(path);
        if (!listed)
            m_error = ENOENT;
        m_fd = listed && pIPCHelper ? pIPCHelper->opendev(path, 18, &m_error) : -1;
        if (m_fd >= 0)
            return true;
        m_fd = -1;
        if (failLine)
            QCOMMON_LOG(Debug, failLine, path.toUtf8().constData(), m_error);
        // No pause after the last try: three tries 200 ms apart wait 400 ms in all.
        if (pauseMs > 0 && attempt + 1 < tries)
            MailboxTransport::_Wait(pauseMs);
    }
    return false;
}

void JMRawDevice::close()
{
    if (m_fd >= 0 && pIPCHelper)
        pIPCHelper->closedev(m_fd);
    // Resetting the descriptor makes a second close, such as the destructor's, do nothing.
    m_fd = -1;
}
