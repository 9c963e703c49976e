// The service's command payloads, as they arrive after the frame. The first byte picks the
// command; the rest is its payload. System and raw-device commands run whole, on a device
// table that may open nothing but a disk image of its own (one is open from the start);
// host commands run their decoding and checks only, as their programs change the host.
#include "QIPCCmdId.h"
#include "QIPCNode.h"
#include "RawDeviceTable.h"
#include "ServiceClock.h"
#include "qipccmd.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

/// Descriptor I/O on images only: no block device is ever opened.
class ImagesOnly : public RawDeviceBackend
{
public:
    bool servesBlockDevices() const override { return false; }
};

const quint32 Commands[] = {
    QIPC_CMD_ECHO,          QIPC_CMD_QUIT,       QIPC_CMD_DISK_INFORMATION, QIPC_CMD_HOST_NOOP,
    QIPC_CMD_ADD_ROUTE,     QIPC_CMD_ARP_DELETE, QIPC_CMD_RAID_OPEN,        QIPC_CMD_RAID_CLOSE,
    QIPC_CMD_RAID_READ,     QIPC_CMD_RAID_WRITE, QIPC_CMD_RAID_CLOSE_ALL,   QIPC_CMD_RAID_REPROBE,
    QIPC_CMD_RAID_EXCHANGE,
};

/// The exchange's retry pauses cost no time here.
class NoWaits : public ServiceClock
{
public:
    void sleepMs(int) override { }
};

struct Images
{
    QTemporaryDir folder;
    QString path;
    std::unique_ptr<RawDeviceTable> table;

    Images()
        : path(folder.filePath(QStringLiteral("disk.img")))
    {
        QFile image(path);
        if (!image.open(QIODevice::WriteOnly) || !image.resize(64 * 512))
            std::abort();
    }
    /// The table as a fresh service has it after the application opened its image.
    RawDeviceTable &reset()
    {
        table.reset(); // closes what the last input left open
        table
            = std::make_unique<RawDeviceTable>(QStringList { folder.path() }, std::make_shared<ImagesOnly>());
        table->open(path, QIPC_OPEN_FLAGS_RDWR_SHARED);
        return *table;
    }
};

void runHostChecks(quint32 code, const QByteArray &payload)
{
    // The host's own links, as hostLinkAddresses() would list them.
    const QList<qipcoscmd::LinkAddress> links = { { QStringLiteral("eth0"), 0x0A000002u, 0xFFFFFF00u },
                                                  { QStringLiteral("usb0"), 0xA9FE4D01u, 0xFFFF0000u } };
    quint32 ipv4 = 0;
    QString interfaceName;
    switch (code) {
    case QIPC_CMD_DISK_INFORMATION:
        qipcoscmd::validatedDiskName(payload);
        break;
    case QIPC_CMD_ADD_ROUTE:
        if (qipcoscmd::decodeRouteRequest(payload, &ipv4, &interfaceName)) {
            qipcoscmd::validatedInterfaceName(interfaceName);
            if (qipcoscmd::isUnicastHost(ipv4))
                qipcoscmd::interfacesHolding(ipv4, links);
            qipcoscmd::dottedAddress(ipv4);
        }
        break;
    case QIPC_CMD_ARP_DELETE:
        if (qipcoscmd::decodeArpRequest(payload, &ipv4) && qipcoscmd::isUnicastHost(ipv4))
            qipcoscmd::interfacesHolding(ipv4, links);
        break;
    default:
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    static int argc = 1;
    static char name[] = "fuzz_service_command";
    static char *argv[] = { name, nullptr };
    static QCoreApplication *app = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    Q_UNUSED(app)
    static const QtMessageHandler quiet
        = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    Q_UNUSED(quiet)
    static Images images;

    const quint32 code = Commands[data[0] % (sizeof Commands / sizeof Commands[0])];
    const QByteArray payload(reinterpret_cast<const char *>(data + 1), int(size - 1));
    QIPCNode request;
    request.setSeqNum(7);
    request.setCmdId(code);
    request.setData(payload);
    QIPCNode reply;
    switch (qipcCommandFamily(code)) {
    case QIPCCommandFamily::System:
        qipcsyscmd(&request).execute(reply);
        QCoreApplication::sendPostedEvents(); // a quit request's queued call
        break;
    case QIPCCommandFamily::Host:
        if (code == QIPC_CMD_HOST_NOOP)
            qipcoscmd(&request).execute(reply);
        else
            runHostChecks(code, payload);
        break;
    case QIPCCommandFamily::RawDevice:
        static NoWaits noWaits;
        qipcraidcmd(&request, images.reset(), noWaits).execute(reply);
        break;
    case QIPCCommandFamily::None:
        break;
    }
    return 0;
}
