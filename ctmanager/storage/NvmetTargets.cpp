// NVMe-oF target of an enclosure: ports, subsystems and namespaces.

#include "zelkCTManager.h"

#include "CtPaths.h"
#include "CtXml.h"

namespace {
using Vars = QList<QPair<QString, QString>>;
} // namespace

// Walks the reply itself: nextStart() moves from element to element, and an NVMET element is then
// read child by child. Ports are appended as they are read, so the list can hold entries even when
// the return value is not Success.
int zelkCTManager::nvmetGetPortList(QList<nvmePortInfo> &list)
{
    if (isAborted())
        return Aborted;
    list = QList<nvmePortInfo>();
    Request r = request(QLatin1String(CtPath::Qnvmet), 60000, QStringLiteral("GET"));
    r.configGuard = false;
    r.withSid().var(QStringLiteral("func"), QStringLiteral("get_ports_status"));
    QByteArray body;
    const int sent = send(r, body);
    if (sent != Success)
        return sent;

    // Stays a failure until a "result" of 0 or more is read; the walk goes on after it because
    // NVMET may follow.
    int result = UnexpectedReply;
    CtXmlReader reader(body);
    while (reader.nextStart()) {
        // A lost session ends the walk at once, before a later "result" could turn the outcome
        // into Success.
        if (reader.is("authPassed")) {
            if (sessionLost(reader))
                return NotAuthenticated;
        } else if (reader.is("result")) {
            result = reader.resultText() >= 0 ? Success : UnexpectedReply;
        } else if (reader.is("NVMET")) {
            // PortInfo is looked for among the direct children; anything else is skipped with its
            // whole content.
            while (reader.nextChild()) {
                if (!reader.is("PortInfo")) {
                    reader.skip();
                    continue;
                }
                // A port without "portid" or "addr_trtype" reads as port 0 over a fabric.
                nvmePortInfo port;
                // Set before the fields are read, so a present "addr_trtype" overrides it: "pcie"
                // gives 0 and any other text 1.
                port.trType = 1;
                while (reader.nextChild()) {
                    if (reader.is("portid"))
                        port.portId = reader.intText();
                    else if (reader.is("addr_trtype"))
                        port.trType = reader.text() == QLatin1String("pcie") ? 0 : 1;
                    else if (reader.is("subsysname"))
                        port.subsysName = reader.text();
                    else
                        reader.skip();
                }
                list.append(port);
            }
        }
    }
    return result;
}

// The abort test precedes the argument test, so an aborted manager answers Aborted even for port
// 0. Ids of 1 and up are sent.
int zelkCTManager::nvmetAddPort(int portId)
{
    if (isAborted())
        return Aborted;
    if (portId <= 0)
        return InvalidArgument;
    return sendChange({QLatin1String(CtPath::Qnvmet),
                       {{QStringLiteral("func"), QStringLiteral("add_port")},
                        {QStringLiteral("port_id"), QString::number(portId)}},
                       60000, QStringLiteral("POST"), false},
                      ResultRule::NonNegative);
}

// Same range as nvmetAddPort(): portId 0 returns InvalidArgument before any request.
int zelkCTManager::nvmetRemovePort(int portId)
{
    if (isAborted())
        return Aborted;
    if (portId <= 0)
        return InvalidArgument;
    return sendChange({QLatin1String(CtPath::Qnvmet),
                       {{QStringLiteral("func"), QStringLiteral("remove_port")},
                        {QStringLiteral("port_id"), QString::number(portId)}},
                       60000, QStringLiteral("POST"), false},
                      ResultRule::NonNegative);
}

/// The subsystem changes: "func", "subsys_name" and @p extra; an empty name is refused.
static Vars subsystemVars(const char *func, const QString &subsysName, const Vars &extra = {})
{
    // The name is not tested in this helper; each method that calls it returns InvalidArgument for
    // an empty one first. With port_id=2 as the extra pair, the order is func, subsys_name,
    // port_id.
    Vars vars = {{QStringLiteral("func"), QLatin1String(func)}, {QStringLiteral("subsys_name"), subsysName}};
    return vars + extra;
}

int zelkCTManager::nvmetAddSubsys(const QString &subsysName)
{
    if (isAborted())
        return Aborted;
    if (subsysName.isEmpty())
        return InvalidArgument;
    return sendChange({QLatin1String(CtPath::Qnvmet), subsystemVars("add_subsys", subsysName), 60000,
                       QStringLiteral("POST"), false},
                      ResultRule::NonNegative);
}

int zelkCTManager::nvmetRemoveSubsys(const QString &subsysName)
{
    if (isAborted())
        return Aborted;
    if (subsysName.isEmpty())
        return InvalidArgument;
    return sendChange({QLatin1String(CtPath::Qnvmet), subsystemVars("remove_subsys", subsysName), 60000,
                       QStringLiteral("POST"), false},
                      ResultRule::NonNegative);
}

// The path is passed on as given and no namespace id comes back; nvmetFindNamespaceId() finds the
// id later from the same path.
int zelkCTManager::nvmetAddNStoSubsys(const QString &subsysName, const QString &devicePath)
{
    if (isAborted())
        return Aborted;
    if (subsysName.isEmpty())
        return InvalidArgument;
    return sendChange({QLatin1String(CtPath::Qnvmet),
                       subsystemVars("add_ns_to_subsys", subsysName, {{QStringLiteral("device_path"), devicePath}}),
                       60000, QStringLiteral("POST"), false},
                      ResultRule::NonNegative);
}

// Addresses the namespace by number, not by path. The number is not tested here, so a lookup that
// ended in -1 has to be caught by the caller.
int zelkCTManager::nvmetRemoveNStoSubsys(const QString &subsysName, int namespaceId)
{
    if (isAborted())
        return Aborted;
    if (subsysName.isEmpty())
        return InvalidArgument;
    return sendChange({QLatin1String(CtPath::Qnvmet),
                       subsystemVars("remove_ns_to_subsys", subsysName,
                                     {{QStringLiteral("ns_id"), QString::number(namespaceId)}}),
                       60000, QStringLiteral("POST"), false},
                      ResultRule::NonNegative);
}

// The link is named by subsystem and port together; nvmetUnmapPorttoSubsys() takes the same pair.
// Of the two, the name is tested here and the port is sent as given.
int zelkCTManager::nvmetMapPorttoSubsys(const QString &subsysName, int portId)
{
    if (isAborted())
        return Aborted;
    if (subsysName.isEmpty())
        return InvalidArgument;
    return sendChange({QLatin1String(CtPath::Qnvmet),
                       subsystemVars("map_subsys_port", subsysName, {{QStringLiteral("port_id"), QString::number(portId)}}),
                       60000, QStringLiteral("POST"), false},
                      ResultRule::NonNegative);
}

int zelkCTManager::nvmetUnmapPorttoSubsys(const QString &subsysName, int portId)
{
    if (isAborted())
        return Aborted;
    if (subsysName.isEmpty())
        return InvalidArgument;
    return sendChange({QLatin1String(CtPath::Qnvmet),
                       subsystemVars("unmap_subsys_port", subsysName,
                                     {{QStringLiteral("port_id"), QString::number(portId)}}),
                       60000, QStringLiteral("POST"), false},
                      ResultRule::NonNegative);
}

// The default is the first subsystem in the order nvmetGetSubsysInfoList() delivers. The name is
// emptied up front and stays empty on each failure.
int zelkCTManager::nvmetGetDefaultSubsysName(QString &name)
{
    name.clear();
    QList<nvmeSubsysInfo> subsystems;
    const int result = nvmetGetSubsysInfoList(subsystems);
    if (result != Success)
        return result;
    // An enclosure without any subsystem has no default one to name.
    if (subsystems.isEmpty())
        return UnexpectedReply;
    name = subsystems.first().subsysName;
    return Success;
}

// Success with namespaceId -1 means the query worked but no subsystem of that name holds the path,
// so callers test both values. The path has to match exactly.
int zelkCTManager::nvmetFindNamespaceId(const QString &subsysName, const QString &devicePath, int &namespaceId)
{
    namespaceId = -1;
    QList<nvmeSubsysInfo> subsystems;
    const int result = nvmetGetSubsysInfoList(subsystems);
    if (result != Success)
        return result;
    for (const nvmeSubsysInfo &subsystem : qAsConst(subsystems)) {
        // A matching name without the path does not end the search; a later entry of the same name
        // is looked at too.
        if (subsystem.subsysName != subsysName)
            continue;
        for (const nvmeNSInfo &ns : subsystem.nsList) {
            if (ns.devicePath == devicePath) {
                namespaceId = ns.nsid;
                return Success;
            }
        }
    }
    return Success;
}

// Looks up the LUN's path by index, since namespaces are added by device path; a failed lookup is
// returned as it is and no change is sent.
int zelkCTManager::nvmetAddLUNtoSubsys(const QString &subsysName, int lunIndex)
{
    QLUNInfo lun;
    const int result = getLUNInfo(lunIndex, lun);
    if (result != Success)
        return result;
    return nvmetAddNStoSubsys(subsysName, lun.LUNPath);
}

int zelkCTManager::nvmetRemoveLUNtoSubsys(const QString &subsysName, int lunIndex)
{
    QLUNInfo lun;
    int result = getLUNInfo(lunIndex, lun);
    if (result != Success)
        return result;
    // The enclosure chose the namespace id when it was added: find it by the LUN's path.
    int namespaceId = -1;
    result = nvmetFindNamespaceId(subsysName, lun.LUNPath, namespaceId);
    if (result != Success)
        return result;
    // Without this test a LUN that is not in the subsystem would lead to a removal request with
    // ns_id=-1.
    if (namespaceId == -1)
        return UnexpectedReply;
    return nvmetRemoveNStoSubsys(subsysName, namespaceId);
}
