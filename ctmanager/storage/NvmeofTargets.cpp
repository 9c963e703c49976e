// The NVMe-oF subsystem list with its namespaces.

#include "CtPaths.h"
#include "CtXml.h"
#include "zelkCTManager.h"

namespace {

/// Namespaces of one "NSInfo" element: each "device_nguid" closes one.
void readNamespaces(CtXmlReader &r, QList<zelkCTManager::nvmeNSInfo> &out)
{
    zelkCTManager::nvmeNSInfo ns;
    const int depth = 1;
    int level = depth;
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

} // namespace

int zelkCTManager::nvmetGetSubsysInfoList(QList<nvmeSubsysInfo> &list)
{
    OperationLock lock(&m_operationMutex);
    if (m_aborted)
        return Aborted;
    list.clear();
    Request r = request(QString::fromLatin1(CtPath::Qnvmet), 60000, QStringLiteral("GET"));
    r.configGuard = false;
    r.withSid().var(QStringLiteral("func"), QStringLiteral("get_subsys_status"));
    QByteArray body;
    const int sent = send(r, body);
    if (sent != Success)
        return sent;
    int result = UnexpectedReply;
    CtXmlReader reader(body);
    while (reader.nextStart()) {
        if (reader.is("authPassed")) {
            if (sessionLost(reader))
                return NotAuthenticated;
        } else if (reader.is("result")) {
            result = reader.resultText() >= 0 ? Success : UnexpectedReply;
        } else if (reader.is("NVMET")) {
            nvmeSubsysInfo subsystem;
            int level = 1;
            while (level > 0 && !reader.xml().atEnd()) {
                const auto token = reader.xml().readNext();
                if (token == QXmlStreamReader::EndElement) {
                    --level;
                } else if (token == QXmlStreamReader::StartElement) {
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
        }
    }
    return result;
}
