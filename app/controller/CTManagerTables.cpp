/*
 * Keeps the controller back end's shared state in maps behind one mutex, reached through a single
 * process-wide object, and fits enclosure names to their record field. Readers get copies, or a
 * false or default result for an unknown key, so what they hold does not change under them. Event
 * detection uses two record maps: seedPrevious supplies the first baseline for an id, then advance
 * puts a fresh record into both maps and hands the old baseline back.
 */
#include "CTManagerTables.h"

#include <cstring>
#include <iterator>

QString keepEnclosureName(_CONTROLLER_INFO &info, const QString &name)
{
    constexpr int kCharacters = 15;
    // Fifteen characters of many accents each: fewer whole ones, so that a name stays a name's length.
    constexpr int kRoom = 63;
    QString kept = RuriRer::leftCharacters(name, kCharacters);
    // One character can be a letter with many accents, so the 15 are limited by length too.
    // Fifteen characters of 5 UTF-16 units make 75; the loop tries 14 (70) and 13 (65) and stops
    // at 12 (60).
    for (int count = kCharacters - 1; kept.size() > kRoom && count > 0; --count)
        kept = RuriRer::leftCharacters(name, count);
    // The loop ends at one character; if that alone is longer than 63 units, the field gets an
    // empty name rather than part of a character.
    if (kept.size() > kRoom)
        kept.clear();
    RuriRer::setText(info.enclosureName, sizeof info.enclosureName, kept);

    // The window shows the name whole (its widgets elide it where room runs out, with the whole name in
    // a tool tip); only a name past any enclosure's is cut, on a character boundary and marked so.
    QString shown = RuriRer::leftCharacters(name, kRoom);
    // A name of 70 plain letters is shown as 62 letters and the ellipsis, which together stay
    // within the 63.
    if (shown.size() < name.size())
        shown = RuriRer::leftCharacters(name, kRoom - 1) + QChar(0x2026);
    return shown;
}

CTManagerTables &CTManagerTables::instance()
{
    static CTManagerTables tables;
    return tables;
}

void CTManagerTables::setInterface(const QString &interfaceName, const CTInterfaceIPInfo &info,
                                   const QString &hostMac)
{
    QMutexLocker lock(&m_mutex);
    m_interfaces.insert(interfaceName, info);
    // An empty MAC, the default argument, leaves the one stored earlier in place.
    if (!hostMac.isEmpty())
        m_hostMacs.insert(interfaceName, hostMac);
}

QString CTManagerTables::hostMacOf(const QString &interfaceName) const
{
    QMutexLocker lock(&m_mutex);
    return m_hostMacs.value(interfaceName);
}

bool CTManagerTables::interfaceInfo(const QString &interfaceName, CTInterfaceIPInfo *info) const
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_interfaces.constFind(interfaceName);
    if (it == m_interfaces.cend())
        return false;
    if (info)
        *info = *it;
    return true;
}

QString CTManagerTables::interfaceOfAddress(const QString &address) const
{
    QMutexLocker lock(&m_mutex);
    for (auto it = m_interfaces.cbegin(); it != m_interfaces.cend(); ++it) {
        if (RuriRer::textOf(it->ipAddress, sizeof it->ipAddress) == address)
            return it.key();
    }
    return QString();
}

void CTManagerTables::clearControllers()
{
    QMutexLocker lock(&m_mutex);
    // Names and previous records stay; only the current ones go.
    m_controllers.clear();
}

void CTManagerTables::retainControllers(const QSet<QString> &keep)
{
    QMutexLocker lock(&m_mutex);
    for (auto it = m_controllers.begin(); it != m_controllers.end();) {
        if (keep.contains(it.key()))
            ++it;
        else
            it = m_controllers.erase(it);
    }
    // Names sit in a map of their own and need the same pass. Previous records are left to
    // prunePrevious, which tells its caller what it dropped.
    for (auto it = m_names.begin(); it != m_names.end();) {
        if (keep.contains(it.key()))
            ++it;
        else
            it = m_names.erase(it);
    }
}

bool CTManagerTables::controllerAt(const QString &address, CTControllerRecord *record) const
{
    QMutexLocker lock(&m_mutex);
    // Records are keyed by id, so an address needs a scan; of two matches the one with the lower
    // id wins.
    for (const CTControllerRecord &stored : m_controllers) {
        if (RuriRer::textOf(stored.info.ipAddress, sizeof stored.info.ipAddress) != address)
            continue;
        if (record)
            *record = stored;
        return true;
    }
    return false;
}

void CTManagerTables::setControllerName(const QString &id, const QString &name)
{
    QMutexLocker lock(&m_mutex);
    m_names.insert(id, name);
}

QString CTManagerTables::controllerName(const QString &id) const
{
    QMutexLocker lock(&m_mutex);
    return m_names.value(id);
}

void CTManagerTables::setController(const QString &id, const CTControllerRecord &record)
{
    QMutexLocker lock(&m_mutex);
    m_controllers.insert(id, record);
}

bool CTManagerTables::controller(const QString &id, CTControllerRecord *record) const
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_controllers.constFind(id);
    if (it == m_controllers.cend())
        return false;
    // A byte copy, which requires the record to stay plain data: a QString member would break it.
    if (record)
        std::memcpy(record, &*it, sizeof *record);
    return true;
}

bool CTManagerTables::hasController(const QString &id) const
{
    QMutexLocker lock(&m_mutex);
    return m_controllers.contains(id);
}

QStringList CTManagerTables::controllerIds() const
{
    QMutexLocker lock(&m_mutex);
    // The list is a copy: an id in it may be gone by the next call, so the result of controller()
    // still has to be checked.
    return m_controllers.keys();
}

bool CTManagerTables::editController(const QString &id, const std::function<void(CTControllerRecord &)> &edit)
{
    QMutexLocker lock(&m_mutex);
    auto it = m_controllers.find(id);
    if (it == m_controllers.end())
        return false;
    // The callback runs with the mutex held, and the mutex is not recursive: calling a locking
    // method of this class from it would deadlock. It should be short, as every other table access
    // waits meanwhile.
    edit(*it);
    return true;
}

bool CTManagerTables::previous(const QString &id, CTControllerRecord *record) const
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_previous.constFind(id);
    if (it == m_previous.cend())
        return false;
    if (record)
        std::memcpy(record, &*it, sizeof *record);
    return true;
}

QStringList CTManagerTables::prunePrevious(const QSet<QString> &keep)
{
    QMutexLocker lock(&m_mutex);
    QStringList dropped;
    for (auto it = m_previous.begin(); it != m_previous.end();) {
        if (keep.contains(it.key())) {
            ++it;
        } else {
            dropped.append(it.key());
            it = m_previous.erase(it);
        }
    }
    return dropped;
}

QStringList CTManagerTables::seedPrevious()
{
    QMutexLocker lock(&m_mutex);
    QStringList seeded;
    for (auto it = m_controllers.cbegin(); it != m_controllers.cend(); ++it) {
        const auto previous = m_previous.constFind(it.key());
        // A new enclosure is registered with its identity only: that is no state to compare the
        // set-up enclosure with, whose first snapshot takes its place.
        const bool identityOnly = previous != m_previous.cend()
            && previous->info.controllerType != RURIRER_CONTROLLERTYPE_CONTROLLER
            && it->info.controllerType == RURIRER_CONTROLLERTYPE_CONTROLLER;
        // An id without a baseline, or with one from before its set-up, takes the current record.
        // When both records are set up the older one stays, so that advance can still hand it back
        // for comparison.
        if (previous == m_previous.cend() || identityOnly) {
            m_previous.insert(it.key(), *it);
            seeded.append(it.key());
        }
    }
    return seeded;
}

bool CTManagerTables::advance(const QString &id, const CTControllerRecord &fresh,
                              CTControllerRecord *previous)
{
    QMutexLocker lock(&m_mutex);
    auto it = m_previous.find(id);
    // Without a baseline neither map changes; seedPrevious has to supply one first.
    if (it == m_previous.end())
        return false;
    // The old record must be copied out before the assignment below overwrites it.
    if (previous)
        std::memcpy(previous, &*it, sizeof *previous);
    *it = fresh;
    m_controllers.insert(id, fresh);
    return true;
}

void CTManagerTables::setOneByOne(const QString &id, bool on)
{
    QMutexLocker lock(&m_mutex);
    m_oneByOne.insert(id, on);
}

bool CTManagerTables::oneByOne(const QString &id) const
{
    QMutexLocker lock(&m_mutex);
    return m_oneByOne.value(id, false);
}

QByteArray CTManagerTables::groupKey(const _RAID_PORT &group)
{
    // Both fields go in at full length, including the bytes behind a shorter text's end. The fixed
    // border keeps name "A" with serial "BC" apart from "AB" with "C", but the same group must
    // arrive with the same padding to be found again.
    return QByteArray(group.name, sizeof group.name - 1) + QByteArray(group.serial, sizeof group.serial - 1);
}

CTManagerTables::GroupTask CTManagerTables::groupTask(const QString &id, const QByteArray &group) const
{
    QMutexLocker lock(&m_mutex);
    // Two value() calls give a default task (start code 0) for an unknown enclosure or group,
    // without adding an entry.
    return m_groupTasks.value(id).value(group);
}

void CTManagerTables::setGroupTask(const QString &id, const QByteArray &group, const GroupTask &task)
{
    QMutexLocker lock(&m_mutex);
    // Only the code and the capacity decide: code 0 with a known capacity is kept, while a task
    // with both at 0 is removed even if its flags are set.
    if (task.startCode || task.poolBytesBefore)
        m_groupTasks[id].insert(group, task);
    else if (m_groupTasks.contains(id))
        m_groupTasks[id].remove(group);
}

void CTManagerTables::retainGroupTasks(const QString &id, const QSet<QByteArray> &groups)
{
    QMutexLocker lock(&m_mutex);
    auto tasks = m_groupTasks.find(id);
    if (tasks == m_groupTasks.end())
        return;
    for (auto it = tasks->begin(); it != tasks->end();)
        it = groups.contains(it.key()) ? std::next(it) : tasks->erase(it);
}

void CTManagerTables::reset()
{
    // One lock spans all the clearing, so no reader meets a mix of old and emptied tables.
    // ControllerBackend::install calls this before it registers the back end.
    QMutexLocker lock(&m_mutex);
    m_groupTasks.clear();
    m_interfaces.clear();
    m_hostMacs.clear();
    m_controllers.clear();
    m_names.clear();
    m_previous.clear();
    m_oneByOne.clear();
}
