/*
 * Executes one request per command object and fills in its reply. Three families share the base:
 * qipcsyscmd for echo and quit, qipcoscmd for disk information, routes and ARP entries, and
 * qipcraidcmd for descriptors and sectors. Each execute() picks a handler by command id, and the
 * handler finishes through answer(). Host commands run system tools through SystemProgram and
 * parse their text; raw device commands go through a RawDeviceTable that outlives the command, so
 * a descriptor opened by one request serves later ones.
 */
#include "qipccmd.h"

#include "QIPCCmdId.h"
#include "QIPCNode.h"
#include "QIPCStream.h"
#include "RawDeviceTable.h"
#include "ServiceClock.h"
#include "SystemProgram.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QNetworkInterface>
#include <QRegularExpression>

#include <cerrno>
#include <net/if.h>

namespace {

// Lines of every routine request: the application opens and closes disks all the time, so these
// show only with QT_LOGGING_RULES="halvdesk.service.requests.debug=true".
Q_LOGGING_CATEGORY(lcRequests, "halvdesk.service.requests", QtInfoMsg)

const QByteArray OpenFailText("fd open fail.");
const QByteArray CloseFailText("fd close fail.");
const QByteArray ReadFailText("fd read fail.");
const QByteArray WriteFailText("fd write fail.");
const QByteArray ExchangeFailText("fd exchange fail.");
const QByteArray NoReplyText("no reply.");
const QString InvalidRequestText = QStringLiteral("invalid request");

} // namespace

// A null request is allowed here; the families' execute() returns NoRequest for it before a
// handler dereferences it.
qipccmd::qipccmd(QIPCNode *request)
    : m_request(request)
{
}

qipccmd::~qipccmd() = default;

// Caps text chosen by a peer before it is logged. An over-long path of 5000 characters is cut and
// ends in "... (5000 characters)".
QString qipccmd::loggedName(const QString &name)
{
    if (name.size() <= MaxLoggedNameLength)
        return name;
    return name.left(MaxLoggedNameLength) + QStringLiteral("... (%1 characters)").arg(name.size());
}

// Copies the sequence number and command id so that the reply can be matched to its request. Call
// it only after m_request was checked for null.
void qipccmd::answer(QIPCNode &reply, const QByteArray &payload) const
{
    reply.setSeqNum(m_request->getSeqNum());
    reply.setCmdId(m_request->getCmdId());
    reply.setData(payload);
}

// ---------------------------------------------------------------------------
// System family

int qipcsyscmd::execute(QIPCNode &reply)
{
    if (!m_request)
        return NoRequest;
    switch (m_request->getCmdId()) {
    case QIPC_CMD_ECHO:
        rwTestAck(reply);
        return Handled;
    case QIPC_CMD_QUIT:
        answer(reply, quitService() ? QByteArrayLiteral("OK") : QByteArrayLiteral("REFUSED"));
        return Handled;
    default:
        return NotHandled;
    }
}

bool qipcsyscmd::quitService()
{
    // The application never asks it; a user allowed to use the service may not take it away
    // from the others.
    if (!m_peerIsRoot) {
        qWarning() << "QIPCService: quit refused to a peer that is not root";
        return false;
    }
    // Queued, so the reply is written before the loop ends.
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
    return true;
}

void qipcsyscmd::rwTestAck(QIPCNode &reply)
{
    answer(reply, QByteArrayLiteral("[QIPCService ACK] ") + m_request->getData());
}

// ---------------------------------------------------------------------------
// Host family

int qipcoscmd::execute(QIPCNode &reply)
{
    if (!m_request)
        return NoRequest;
    switch (m_request->getCmdId()) {
    case QIPC_CMD_DISK_INFORMATION:
        getDiskInformation(reply);
        return Handled;
    case QIPC_CMD_HOST_NOOP:
        answer(reply, QByteArray());
        return Handled;
    case QIPC_CMD_ADD_ROUTE:
        addIPtoRoute(reply);
        return Handled;
    case QIPC_CMD_ARP_DELETE:
        arpDelete(reply);
        return Handled;
    default:
        return NotHandled;
    }
}

// Failures of this family start with a qint32 of -1; success replies that carry data start with 0
// or more.
void qipcoscmd::answerFailure(QIPCNode &reply, const QString &message) const
{
    QByteArray payload;
    QIPCPayloadWriter(&payload) << qint32(-1) << message;
    answer(reply, payload);
}

// Compares the first word of a line with the device and its partitions. For /dev/sdb, /dev/sdb2
// leaves the suffix 2 and matches, while /dev/sdba leaves a and does not. For /dev/nvme0n1,
// /dev/nvme0n1p1 leaves p1 and matches, but /dev/nvme0n12 leaves 2, which lacks the letter needed
// after a digit.
bool qipcoscmd::lineNamesDevice(const QString &line, const QString &devicePath)
{
    if (devicePath.isEmpty() || !line.startsWith(devicePath))
        return false;
    int end = devicePath.size();
    while (end < line.size() && !line.at(end).isSpace())
        ++end;
    const QStringRef suffix = line.midRef(devicePath.size(), end - devicePath.size());
    if (suffix.isEmpty())
        return true;
    // A partition: digits after a name ending in a letter (sdb1), "p" and digits after
    // a name ending in a digit (nvme0n1p1), "s" and digits (disk2s1). Never disk2 -> disk21.
    static const QRegularExpression afterLetter(QStringLiteral("^(?:p|s)?[0-9]+$"));
    static const QRegularExpression afterDigit(QStringLiteral("^(?:p|s)[0-9]+$"));
    const bool endsInDigit = devicePath.at(devicePath.size() - 1).isDigit();
    return (endsInDigit ? afterDigit : afterLetter).match(suffix).hasMatch();
}

namespace {

/// The white-space separated fields of every output line that names @p devicePath or a partition of it.
QList<QStringList> fieldsOfDeviceLines(const QByteArray &output, const QString &devicePath)
{
    static const QRegularExpression whitespace(QStringLiteral("\\s+"));
    QList<QStringList> result;
    const QList<QByteArray> lines = output.split('\n');
    for (const QByteArray &raw : lines) {
        const QString line = QString::fromLocal8Bit(raw);
        // Empty parts are dropped so that runs of padding do not shift the column numbers the
        // callers use.
        if (qipcoscmd::lineNamesDevice(line, devicePath))
            result << line.split(whitespace, Qt::SkipEmptyParts);
    }
    return result;
}

} // namespace

// Adds up the third column, the used blocks in df -P output, over the disk and its partitions.
// Lines of /dev/sdb1 with 300 and /dev/sdb2 with 200 give 500. A line without a number there adds
// nothing, and a disk with no mounted file system gives 0.
qint64 qipcoscmd::usedSpaceFromDf(const QByteArray &output, const QString &devicePath)
{
    qint64 sum = 0;
    for (const QStringList &fields : fieldsOfDeviceLines(output, devicePath)) {
        bool ok = false;
        const qulonglong used = fields.size() > 2 ? fields.at(2).toULongLong(&ok) : 0;
        if (ok)
            sum += qint64(used);
    }
    return sum;
}

// Returns 0 when no line names the device, 2 when the last such line ends in the word unknown, and
// 1 otherwise. The heading fdisk prints starts with Disk rather than the path, so it is not taken
// for a partition.
int qipcoscmd::partitionStateFromFdisk(const QByteArray &output, const QString &devicePath)
{
    // The last partition line decides.
    const QList<QStringList> partitions = fieldsOfDeviceLines(output, devicePath);
    if (partitions.isEmpty())
        return 0;
    const QStringList &last = partitions.last();
    return last.size() > 1 && last.last() == QLatin1String("unknown") ? 2 : 1;
}

// Turns the payload into a name to append to /dev/, or an empty string to refuse it. The text ends
// at the first NUL, so sdb followed by zero padding becomes sdb. The pattern admits neither slash
// nor dot, so the name cannot lead out of the folder.
QString qipcoscmd::validatedDiskName(const QByteArray &requested)
{
    const int zero = requested.indexOf('\0');
    const QString name = QString::fromLatin1(zero >= 0 ? requested.left(zero) : requested);
    static const QRegularExpression pattern(QStringLiteral("^[a-z][a-z0-9_-]{0,31}$"));
    if (!pattern.match(name).hasMatch())
        return QString();
    // Whole disks of the block layer only.
    if (!QFileInfo::exists(QStringLiteral("/sys/block/") + name))
        return QString();
    return name;
}

// Returns the name only if such an interface exists now, else an empty string. The first character
// must be a letter or digit, so the ip tool cannot take the name for an option.
QString qipcoscmd::validatedInterfaceName(const QString &requested)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9_.-]{0,14}$"));
    if (!pattern.match(requested).hasMatch())
        return QString();
    if (if_nametoindex(requested.toLatin1().constData()) == 0)
        return QString();
    return requested;
}

// Takes the address as a number with the first octet highest: 0xC0A80114 becomes 192.168.1.20.
QString qipcoscmd::dottedAddress(quint32 ipv4)
{
    return QStringLiteral("%1.%2.%3.%4")
        .arg((ipv4 >> 24) & 0xFF)
        .arg((ipv4 >> 16) & 0xFF)
        .arg((ipv4 >> 8) & 0xFF)
        .arg(ipv4 & 0xFF);
}

// Runs the tools only after both the name and the disk were accepted, then answers with a qint32
// partition state and a qint64 count of used 512-byte blocks. If either tool fails, its reason is
// the whole reply; no partial result is sent.
void qipcoscmd::getDiskInformation(QIPCNode &reply)
{
    const QString name = validatedDiskName(m_request->getData());
    if (name.isEmpty()) {
        answerFailure(reply, QStringLiteral("invalid disk name"));
        return;
    }
    const QString devicePath = QStringLiteral("/dev/") + name;
    // Only the disks the service would open: the host's own and loop disks are not the peer's business.
    if (!m_devices || !m_devices->isServedDisk(devicePath)) {
        qWarning().noquote() << "[getDiskInformation] refused" << devicePath
                             << "(not a disk of an enclosure)";
        answerFailure(reply, QStringLiteral("not a disk of an enclosure"));
        return;
    }

    // 512-byte blocks, one line per file system.
    const SystemProgram::Result df = SystemProgram::run(
        QStringLiteral("df"),
        { QStringLiteral("-l"), QStringLiteral("-P"), QStringLiteral("-B"), QStringLiteral("512") });
    if (!df.succeeded) {
        qWarning().noquote() << "[getDiskInformation] df failed:" << df.failure;
        answerFailure(reply, df.failure);
        return;
    }
    const SystemProgram::Result fdisk
        = SystemProgram::run(QStringLiteral("fdisk"), { QStringLiteral("-l"), devicePath });
    if (!fdisk.succeeded) {
        qWarning().noquote() << "[getDiskInformation] fdisk failed on" << devicePath << ":" << fdisk.failure;
        answerFailure(reply, fdisk.failure);
        return;
    }
    const int partitionState = partitionStateFromFdisk(fdisk.output, devicePath);
    const qint64 used = usedSpaceFromDf(df.output, devicePath);
    // The tools' whole output would put every mount and partition of the host in the journal.
    qDebug().noquote() << "[getDiskInformation]" << devicePath << "partition state" << partitionState
                       << "used blocks" << used;
    QByteArray payload;
    QIPCPayloadWriter(&payload) << qint32(partitionState) << qint64(used);
    answer(reply, payload);
}

// Lists one entry per IPv4 address, so an interface with two addresses appears twice. Links that
// are down are kept with up set to false, because interfacesHolding() must still recognise the
// host's own address on them.
QList<qipcoscmd::LinkAddress> qipcoscmd::hostLinkAddresses()
{
    QList<LinkAddress> links;
    for (const QNetworkInterface &iface : QNetworkInterface::allInterfaces()) {
        const bool up = iface.flags().testFlag(QNetworkInterface::IsUp)
            && iface.flags().testFlag(QNetworkInterface::IsRunning);
        for (const QNetworkAddressEntry &entry : iface.addressEntries()) {
            if (entry.ip().protocol() != QAbstractSocket::IPv4Protocol || entry.ip().isLoopback())
                continue;
            links.append({ iface.name(), entry.ip().toIPv4Address(), entry.netmask().toIPv4Address(), up });
        }
    }
    return links;
}

// Rejects first octets 0 and 127, multicast and the limited broadcast address. The mask 0xF0
// covers multicast in one test: 224 is 0xE0 and 239 is 0xEF, and both leave 0xE0.
bool qipcoscmd::isUnicastHost(quint32 ipv4)
{
    const quint32 first = ipv4 >> 24;
    return first != 0 && first != 127 && (first & 0xF0) != 0xE0 && ipv4 != 0xFFFFFFFFu;
}

QStringList qipcoscmd::interfacesHolding(quint32 ipv4, const QList<LinkAddress> &links)
{
    // The host's own addresses are no neighbour's: a host route or ARP entry for one is refused.
    for (const LinkAddress &link : links) {
        if (link.address == ipv4)
            return {};
    }
    QStringList names;
    for (const LinkAddress &link : links) {
        // Discovery finds enclosures only behind links that carry traffic.
        if (!link.up || link.netmask == 0 || ((link.address ^ ipv4) & link.netmask) != 0)
            continue;
        // The host part may be neither all zeros, the network itself, nor all ones, its broadcast
        // address: with a 24-bit mask, 0 and 255 are skipped. A 32-bit mask leaves 0, so such a
        // link never matches. The name check drops a second address in the same subnet.
        const quint32 host = ipv4 & ~link.netmask;
        if (host == 0 || host == ~link.netmask || names.contains(link.interfaceName))
            continue;
        names.append(link.interfaceName);
    }
    return names;
}

// Reads the fields in payload order, address then name. The outputs may have been overwritten even
// when this returns false, so use them only after true.
bool qipcoscmd::decodeRouteRequest(const QByteArray &payload, quint32 *ipv4, QString *interfaceName)
{
    QIPCPayloadReader request(payload);
    request >> *ipv4 >> *interfaceName;
    return request.consumedExactly();
}

bool qipcoscmd::decodeArpRequest(const QByteArray &payload, quint32 *ipv4)
{
    QIPCPayloadReader request(payload);
    request >> *ipv4;
    return request.consumedExactly();
}

// The checks go from form to meaning: a well-formed payload, an existing interface, then an
// address that this interface reaches directly. Links are listed anew for each request, so one
// that has gone down is refused.
void qipcoscmd::addIPtoRoute(QIPCNode &reply)
{
    quint32 ipv4 = 0;
    QString interfaceName;
    if (!decodeRouteRequest(m_request->getData(), &ipv4, &interfaceName)) {
        qWarning() << "[addIPtoRoute] refused a malformed request";
        answerFailure(reply, InvalidRequestText);
        return;
    }
    const QString interface = validatedInterfaceName(interfaceName);
    if (interface.isEmpty()) {
        qWarning().noquote() << "[addIPtoRoute] refused the interface name" << loggedName(interfaceName);
        answerFailure(reply, QStringLiteral("invalid interface name"));
        return;
    }
    // A host route only to a unicast host of the named interface's own subnet, on a link that is up.
    if (!isUnicastHost(ipv4) || !interfacesHolding(ipv4, hostLinkAddresses()).contains(interface)) {
        qWarning().noquote() << QStringLiteral(
                                    "[addIPtoRoute] refused %1 on %2: not a host of that up link's subnet")
                                    .arg(dottedAddress(ipv4), interface);
        answerFailure(reply, QStringLiteral("address outside the interface's subnet"));
        return;
    }
    // "replace" keeps the command idempotent: a route that is already there is not a failure.
    const SystemProgram::Result route = SystemProgram::run(
        QStringLiteral("ip"),
        { QStringLiteral("-4"), QStringLiteral("route"), QStringLiteral("replace"),
          dottedAddress(ipv4) + QStringLiteral("/32"), QStringLiteral("dev"), interface });
    if (!route.succeeded) {
        answerFailure(reply, route.failure);
        return;
    }
    QByteArray payload;
    QIPCPayloadWriter(&payload) << qint32(1);
    answer(reply, payload);
}

// Flushes the address on each up link whose subnet holds it, so two interfaces in the same subnet
// are both handled. The first failure ends the loop and is the reply, though links flushed before
// it stay flushed.
void qipcoscmd::arpDelete(QIPCNode &reply)
{
    qDebug() << "[arpDelete] enter";
    quint32 ipv4 = 0;
    if (!decodeArpRequest(m_request->getData(), &ipv4)) {
        qWarning() << "[arpDelete] refused a malformed request";
        answerFailure(reply, InvalidRequestText);
        return;
    }
    const QString address = dottedAddress(ipv4);
    // Only entries of a unicast host, and only on the links whose subnet holds it.
    const QStringList links
        = isUnicastHost(ipv4) ? interfacesHolding(ipv4, hostLinkAddresses()) : QStringList();
    if (links.isEmpty()) {
        qWarning().noquote()
            << QStringLiteral("[arpDelete] refused %1: not a host of an up link's subnet").arg(address);
        answerFailure(reply, QStringLiteral("address outside every link's subnet"));
        return;
    }
    for (const QString &link : links) {
        qDebug().noquote() << "[arpDelete] ip neigh flush to" << address << "dev" << link;
        // Flushing an address without an entry succeeds, as deleting a missing entry should.
        const SystemProgram::Result arp
            = SystemProgram::run(QStringLiteral("ip"),
                                 { QStringLiteral("-4"), QStringLiteral("neigh"), QStringLiteral("flush"),
                                   QStringLiteral("to"), address, QStringLiteral("dev"), link });
        if (!arp.succeeded) {
            qDebug().noquote() << "[arpDelete] failed:" << arp.failure;
            answerFailure(reply, arp.failure);
            return;
        }
        qDebug().noquote() << "[arpDelete]" << arp.output;
    }
    QByteArray payload;
    QIPCPayloadWriter(&payload) << qint32(1);
    answer(reply, payload);
}

// ---------------------------------------------------------------------------
// Raw device family

qipcraidcmd::qipcraidcmd(QIPCNode *request, RawDeviceTable &devices, ServiceClock &clock)
    : qipccmd(request)
    , m_devices(devices)
    , m_clock(clock)
{
}

// RawDeviceTable cannot be copied, so m_devices refers to the caller's table, which must outlive
// this object. It is what keeps descriptors open between the commands.
int qipcraidcmd::execute(QIPCNode &reply)
{
    if (!m_request)
        return NoRequest;
    switch (m_request->getCmdId()) {
    case QIPC_CMD_RAID_OPEN:
        raidOpendev(reply);
        return Handled;
    case QIPC_CMD_RAID_CLOSE:
        raidClosedev(reply);
        return Handled;
    case QIPC_CMD_RAID_READ:
        raidPRead(reply);
        return Handled;
    case QIPC_CMD_RAID_WRITE:
        raidPWrite(reply);
        return Handled;
    case QIPC_CMD_RAID_CLOSE_ALL:
        raidCloseAll(reply);
        return Handled;
    case QIPC_CMD_RAID_REPROBE:
        raidReprobe(reply);
        return Handled;
    case QIPC_CMD_RAID_EXCHANGE:
        raidPExchange(reply);
        return Handled;
    default:
        return NotHandled;
    }
}

// Answers with the descriptor alone, or with -1, an errno value and a text. A malformed payload is
// reported as EINVAL without asking the table.
void qipcraidcmd::raidOpendev(QIPCNode &reply)
{
    QIPCPayloadReader request(m_request->getData());
    QString path;
    qint32 flags = 0;
    request >> path >> flags;
    RawDeviceTable::OpenResult opened;
    if (request.consumedExactly())
        opened = m_devices.open(path, flags);
    else
        opened.error = EINVAL;

    QByteArray payload;
    QIPCPayloadWriter out(&payload);
    if (opened.fd < 0) {
        qDebug().noquote() << "[raidOpendev] refused" << loggedName(path) << "errno" << opened.error;
        out << qint32(-1) << qint32(opened.error) << OpenFailText;
    } else {
        out << qint32(opened.fd);
    }
    answer(reply, payload);
}

void qipcraidcmd::raidReprobe(QIPCNode &reply)
{
    QIPCPayloadReader request(m_request->getData());
    qint32 fd = -1;
    request >> fd;
    const bool probed = request.consumedExactly() && m_devices.reprobe(fd);
    QByteArray payload;
    QIPCPayloadWriter out(&payload);
    if (probed)
        out << qint32(1);
    else
        out << qint32(-1) << QStringLiteral("re-probe failed");
    answer(reply, payload);
}

void qipcraidcmd::raidClosedev(QIPCNode &reply)
{
    QIPCPayloadReader request(m_request->getData());
    qint32 fd = -1;
    request >> fd;
    bool closed = false;
    if (request.consumedExactly()) {
        qCDebug(lcRequests) << "[raidClosedev] closing fd" << fd;
        closed = m_devices.close(fd);
        qCDebug(lcRequests) << "[raidClosedev] close fd" << fd << "done";
    }
    QByteArray payload;
    QIPCPayloadWriter out(&payload);
    if (closed)
        out << qint32(1);
    else
        out << qint32(-1) << CloseFailText;
    answer(reply, payload);
}

// Sends the table's count and then the sector bytes, or a text when the count is negative. A
// malformed request fails the same way, without a read.
void qipcraidcmd::raidPRead(QIPCNode &reply)
{
    QIPCPayloadReader request(m_request->getData());
    qint32 fd = -1;
    qint32 sector = -1;
    request >> fd >> sector;
    QByteArray sectorData;
    const int count = request.consumedExactly() ? m_devices.read(fd, sector, sectorData) : -1;

    QByteArray payload;
    QIPCPayloadWriter out(&payload);
    out << qint32(count);
    if (count < 0)
        out << ReadFailText;
    else
        out.writeRaw(sectorData);
    answer(reply, payload);
}

// The sector bytes sit between the descriptor and the sector number in the payload, so the three
// reads must keep this order. Success returns the count alone.
void qipcraidcmd::raidPWrite(QIPCNode &reply)
{
    QIPCPayloadReader request(m_request->getData());
    qint32 fd = -1;
    QByteArray sectorData;
    qint32 sector = -1;
    request >> fd;
    request.readRaw(sectorData, QIPC_SECTOR_SIZE);
    request >> sector;
    // A request that is not exactly descriptor, whole sector and sector number never reaches the disk.
    const int count = request.consumedExactly() ? m_devices.write(fd, sector, sectorData) : -1;

    QByteArray payload;
    QIPCPayloadWriter out(&payload);
    out << qint32(count);
    if (count < 0)
        out << WriteFailText;
    answer(reply, payload);
}

// Does the write and the read-back within one request, so no other request of this single-threaded
// service comes between them. With 3 attempts, a first read equal to the command and a second that
// differs, the reply holds QIPC_SECTOR_SIZE, 2 and the second sector. When all fail, it holds -1,
// the attempts used and a text.
void qipcraidcmd::raidPExchange(QIPCNode &reply)
{
    QIPCPayloadReader request(m_request->getData());
    qint32 fd = -1;
    QByteArray command;
    qint32 sector = -1;
    qint32 attempts = 0;
    request >> fd;
    request.readRaw(command, QIPC_SECTOR_SIZE);
    request >> sector >> attempts;

    QByteArray payload;
    QIPCPayloadWriter out(&payload);
    // A request that is not exactly descriptor, whole sector, sector number and an attempt count the
    // retry rule allows never reaches the disk.
    if (!request.consumedExactly() || attempts < 1 || attempts > QIPC_EXCHANGE_MAX_ATTEMPTS) {
        // The attempt count of 0 shows that nothing was written.
        out << qint32(-1) << qint32(0) << ExchangeFailText;
        answer(reply, payload);
        return;
    }
    // The mailbox retry rule: write, read back at once, and after a failed attempt pause and
    // write again. A sector that reads back as written has not been answered.
    QByteArray answered;
    // Each failed attempt overwrites it, so the last reason is the one sent. At least one attempt
    // runs, so it is set whenever the loop runs out.
    QByteArray failure;
    qint32 used = 0;
    while (used < attempts) {
        ++used;
        // The order matters: a short read has to fail before the comparison, since a partial
        // sector would differ from the command and pass for an answer.
        if (m_devices.write(fd, sector, command) < 0)
            failure = WriteFailText;
        else if (m_devices.read(fd, sector, answered) != QIPC_SECTOR_SIZE)
            failure = ReadFailText;
        else if (answered == command)
            failure = NoReplyText;
        else {
            out << qint32(QIPC_SECTOR_SIZE) << used;
            out.writeRaw(answered);
            answer(reply, payload);
            return;
        }
        // The wait holds up the requests behind this one, so the cap on attempts also bounds their
        // delay.
        m_clock.sleepMs(QIPC_EXCHANGE_RETRY_PAUSE_MS);
    }
    out << qint32(-1) << used << failure;
    answer(reply, payload);
}

// Success is 0 here, where closing a single descriptor answers 1. The request's payload is not
// looked at.
void qipcraidcmd::raidCloseAll(QIPCNode &reply)
{
    QByteArray payload;
    QIPCPayloadWriter out(&payload);
    if (m_devices.closeAll())
        out << qint32(0);
    else
        out << qint32(-1) << CloseFailText;
    answer(reply, payload);
}
