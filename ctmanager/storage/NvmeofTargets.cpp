// NVMe-oF target of an enclosure: ports, subsystems and namespaces.

#include "CtPaths.h"
#include "CtXml.h"
#include "zelkCTManager.h"

namespace {
using Vars = QList<QPair<QString, QString>>;

/// Namespaces of one "NSInfo" element: each "device_nguid" closes one.
void readNamespaces(CtXmlReader &r, QList<zelkCTManager::nvmeNSInfo> &out)
{
    // Fields collect here until "device_nguid" arrives, so it has to come last of the four: an
    // "nsid" read after it counts for the next namespace, and a set without it is dropped.
    zelkCTManager::nvmeNSInfo ns;
    const int depth = 1;
    int level = depth;
    // The reader stands inside NSInfo, so one element is open at the start. An unknown wrapper
    // raises the level to 2, its end tag brings it back to 1, and the end of NSInfo to 0. The
    // count relies on text() and intText() consuming the end tag of what they read.
    while (level > 0 && !r.xml().atEnd()) {
        const auto token = r.xml().readNext();
        if (token == QXmlStreamReader::EndElement) {
            --level;
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        if (r.is("nsid")) {
            ns.nsid = r.intText();
        } else if (r.is("enable")) {
            ns.enable = r.intText() > 0;
        } else if (r.is("device_path")) {
            ns.devicePath = r.text();
        } else if (r.is("device_nguid")) {
            ns.deviceNguid = r.text();
            out.append(ns);
            ns = zelkCTManager::nvmeNSInfo();
        } else {
            ++level; // passed over: its children are looked at in turn
        }
    }
}

/// The subsystem changes: "func", "subsys_name" and @p extra.
Vars subsystemVars(const char *func, const QString &subsysName, const Vars &extra = {})
{
    Vars vars
        = { { QStringLiteral("func"), QLatin1String(func) }, { QStringLiteral("subsys_name"), subsysName } };
    return vars + extra;
}

// The id is not tested here; the callers pass portId > 0 to changeNvmetTarget() separately. For
// ("add_port", 3) the pairs are func=add_port and port_id=3.
Vars portVars(const char *func, int portId)
{
    return { { QStringLiteral("func"), QLatin1String(func) },
             { QStringLiteral("port_id"), QString::number(portId) } };
}

} // namespace

// Sends one status query and hands each NVMET element to readTarget. The result goes along by
// reference because a callback that consumes the children also consumes a "result" among them. The
// abort flag is not tested here; both callers do that first.
int zelkCTManager::queryNvmetTarget(const char *func,
                                    const std::function<void(CtXmlReader &, int &result)> &readTarget)
{
    Request r = request(QString::fromLatin1(CtPath::Qnvmet), 60000, QStringLiteral("GET"));
    r.configGuard = false;
    r.withSid().var(QStringLiteral("func"), QLatin1String(func));
    QByteArray body;
    const int sent = send(r, body);
    if (sent != Success)
        return sent;
    // A reply without any "result" element stays a failure. With several, the last one read
    // decides.
    int result = UnexpectedReply;
    const int walked = walkReply(body, [&](CtXmlReader &reader) {
        if (reader.is("result"))
            result = reader.resultText() >= 0 ? Success : UnexpectedReply;
        else if (reader.is("NVMET"))
            readTarget(reader, result);
        return true;
    });
    // A reply cut off by malformed XML keeps what was read before the fault.
    return walked == NotAuthenticated ? NotAuthenticated : result;
}

// Callers pass the outcome of their argument check instead of returning themselves, so the abort
// test comes first: an aborted manager answers Aborted even for an empty name. A bad argument ends
// here without a request.
int zelkCTManager::changeNvmetTarget(bool argumentsValid, const QList<QPair<QString, QString>> &vars)
{
    if (isAborted())
        return Aborted;
    if (!argumentsValid)
        return InvalidArgument;
    return sendChange({ QLatin1String(CtPath::Qnvmet), vars, 60000, QStringLiteral("POST"), false },
                      ResultRule::NonNegative);
}

// Runs the query under m_operationMutex. Each NVMET element of the reply becomes one entry, in
// reply order, which nvmetGetDefaultSubsysName() depends on.
int zelkCTManager::nvmetGetSubsysInfoList(QList<nvmeSubsysInfo> &list)
{
    OperationLock lock(&m_operationMutex);
    if (m_aborted)
        return Aborted;
    // Cleared after the abort test: Aborted leaves the caller's old entries in place, while a
    // failed request leaves an empty list.
    list.clear();
    return queryNvmetTarget("get_subsys_status", [&list](CtXmlReader &reader, int &result) {
        nvmeSubsysInfo subsystem;
        int level = 1;
        // Unknown elements raise the level, so their children are tested in turn. NSInfo leaves it
        // alone because readNamespaces() has already consumed the end tag.
        while (level > 0 && !reader.xml().atEnd()) {
            const auto token = reader.xml().readNext();
            if (token == QXmlStreamReader::EndElement) {
                --level;
            } else if (token == QXmlStreamReader::StartElement) {
                // A "result" nested in NVMET has to be caught here, since this loop consumes the
                // children before the outer walk could see them.
                if (reader.is("subsysname"))
                    subsystem.subsysName = reader.text();
                else if (reader.is("NSInfo"))
                    readNamespaces(reader, subsystem.nsList);
                else if (reader.is("result"))
                    result = reader.resultText() >= 0 ? Success : UnexpectedReply;
                else
                    ++level;
            }
        }
        // A subsystem cut off by malformed XML is not listed.
        if (!reader.hasError())
            list.append(subsystem);
    });
}

// Reads only direct PortInfo children of NVMET and skips others whole, while the subsystem query
// also descends into unknown elements.
int zelkCTManager::nvmetGetPortList(QList<nvmePortInfo> &list)
{
    if (isAborted())
        return Aborted;
    list = QList<nvmePortInfo>();
    return queryNvmetTarget("get_ports_status", [&list](CtXmlReader &reader, int &) {
        while (reader.nextChild()) {
            if (!reader.is("PortInfo")) {
                reader.skip();
                continue;
            }
            // A port without "portid" or "addr_trtype" reads as port 0 over a fabric.
            nvmePortInfo port;
            // Transport type 0 is "pcie" and 1 anything else, so "tcp" gives 1, the same as a
            // missing element.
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
    });
}

int zelkCTManager::nvmetAddPort(int portId)
{
    return changeNvmetTarget(portId > 0, portVars("add_port", portId));
}

int zelkCTManager::nvmetRemovePort(int portId)
{
    return changeNvmetTarget(portId > 0, portVars("remove_port", portId));
}

// The subsystem changes refuse an empty name.

int zelkCTManager::nvmetAddSubsys(const QString &subsysName)
{
    return changeNvmetTarget(!subsysName.isEmpty(), subsystemVars("add_subsys", subsysName));
}

int zelkCTManager::nvmetRemoveSubsys(const QString &subsysName)
{
    return changeNvmetTarget(!subsysName.isEmpty(), subsystemVars("remove_subsys", subsysName));
}

int zelkCTManager::nvmetAddNStoSubsys(const QString &subsysName, const QString &devicePath)
{
    return changeNvmetTarget(
        !subsysName.isEmpty(),
        subsystemVars("add_ns_to_subsys", subsysName, { { QStringLiteral("device_path"), devicePath } }));
}

// The id is not tested, so a caller that looked it up has to rule out -1 first, as
// nvmetRemoveLUNtoSubsys() does.
int zelkCTManager::nvmetRemoveNStoSubsys(const QString &subsysName, int namespaceId)
{
    return changeNvmetTarget(!subsysName.isEmpty(),
                             subsystemVars("remove_ns_to_subsys", subsysName,
                                           { { QStringLiteral("ns_id"), QString::number(namespaceId) } }));
}

int zelkCTManager::nvmetMapPorttoSubsys(const QString &subsysName, int portId)
{
    return changeNvmetTarget(!subsysName.isEmpty(),
                             subsystemVars("map_subsys_port", subsysName,
                                           { { QStringLiteral("port_id"), QString::number(portId) } }));
}

int zelkCTManager::nvmetUnmapPorttoSubsys(const QString &subsysName, int portId)
{
    return changeNvmetTarget(!subsysName.isEmpty(),
                             subsystemVars("unmap_subsys_port", subsysName,
                                           { { QStringLiteral("port_id"), QString::number(portId) } }));
}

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

// Success alone does not mean a match: namespaceId stays -1 when no subsystem of that name holds
// the path. Callers test both.
int zelkCTManager::nvmetFindNamespaceId(const QString &subsysName, const QString &devicePath,
                                        int &namespaceId)
{
    namespaceId = -1;
    QList<nvmeSubsysInfo> subsystems;
    const int result = nvmetGetSubsysInfoList(subsystems);
    if (result != Success)
        return result;
    for (const nvmeSubsysInfo &subsystem : qAsConst(subsystems)) {
        // The search goes on past a matching name without the path, so several entries of one name
        // are all covered; the first path match ends it.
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
    // Stops here so that a LUN not found in this subsystem does not lead to a removal request with
    // ns_id=-1.
    if (namespaceId == -1)
        return UnexpectedReply;
    return nvmetRemoveNStoSubsys(subsysName, namespaceId);
}
