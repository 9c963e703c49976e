// Operations on the host: ping, the debug-log archive, host disk numbers.
#include "RuriRerUtils.h"

#include "ChildProcess.h"
#include "Clock.h"
#include "Logger.h"
#include "RuriRerSettings.h"

#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QMutex>
#include <QRegularExpression>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include <zlib.h>

namespace {
constexpr int kPingProcessTimeoutMs = 30000;
constexpr qint64 kZipChunkBytes = 1048576;

QMutex runnerLock;
RuriRerUtils::ProcessRunner &processRunner()
{
    static RuriRerUtils::ProcessRunner runner;
    return runner;
}

RuriRerUtils::ProcessResult runProcess(const QString &program, const QStringList &arguments, int timeoutMs)
{
    RuriRerUtils::ProcessRunner runner;
    {
        QMutexLocker locker(&runnerLock);
        runner = processRunner();
    }
    return runner ? runner(program, arguments, timeoutMs)
                  : Qcommon::ChildProcess::run(program, arguments, timeoutMs);
}
} // namespace

void RuriRerUtils::setProcessRunner(ProcessRunner runner)
{
    QMutexLocker locker(&runnerLock);
    processRunner() = std::move(runner);
}

QString RuriRerUtils::updateServerHost(int region)
{
    return region == RURIRER_REGION_CHINA ? QStringLiteral("update-cn.zelk.invalid")
                                          : QStringLiteral("update.zelk.invalid");
}

QUrl RuriRerUtils::makerPage(MakerPage page)
{
    // Like the update servers, these stay placeholders until the maker's site is configured.
    switch (page) {
    case MakerPage::Downloads:
        return QUrl(QStringLiteral("https://www.zelk.invalid/downloads"));
    case MakerPage::RegionInfo:
        return QUrl(QStringLiteral("https://www.zelk.invalid/region"));
    case MakerPage::Home:
        break;
    }
    return QUrl(QStringLiteral("https://www.zelk.invalid"));
}

bool RuriRerUtils::isValidHost(const QString &host)
{
    if (host.isEmpty() || host.startsWith(QLatin1Char('-')) || host.size() > 253)
        return false;
    QHostAddress address;
    if (address.setAddress(host))
        return true;
    // RFC 1123 host name: dot-separated labels of letters, digits and inner hyphens.
    static const QRegularExpression name(
        QStringLiteral("^(?=.{1,253}$)([A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?)(\\.[A-Za-z0-9]([A-Za-z0-"
                       "9-]{0,61}[A-Za-z0-9])?)*\\.?$"));
    return name.match(host).hasMatch();
}

bool RuriRerUtils::ping(const QString &host, int, int timeoutMs) const
{
    // The host goes to the command as one argument; anything that is not a
    // plain host name or address (an option such as "-f" included) is refused.
    if (!isValidHost(host))
        return false;
    const int waitSeconds = timeoutMs >= 1001 ? timeoutMs / 1000 : 1;
    const ProcessResult run = runProcess(QStringLiteral("ping"),
                                         { QStringLiteral("-c"), QStringLiteral("1"), QStringLiteral("-W"),
                                           QString::number(waitSeconds), host },
                                         kPingProcessTimeoutMs);
    if (!run.succeeded())
        return false;
    const QByteArray output = run.standardOutput.left(
        run.standardOutput.indexOf('\0') >= 0 ? run.standardOutput.indexOf('\0') : run.standardOutput.size());
    const QList<QByteArray> lines = output.split('\n');
    for (const QByteArray &line : lines) {
        if (line.contains("100% packet loss") || line.contains("100.0% packet loss")
            || line.contains("Unknown host") || line.contains("unknown host"))
            return false;
    }
    return true;
}

bool RuriRerUtils::isNetworkAlive() const
{
    const QString host = updateServerHost(getRegion());
    for (const int timeoutMs : { 1000, 2000, 3000 }) {
        if (ping(host, 0, timeoutMs))
            return true;
    }
    return false;
}

namespace {
/// Copies @p source into the open entry in 1 MiB chunks; false on any short read or write.
bool copyInChunks(QFile &source, QuaZipFile &entry)
{
    const qint64 size = source.size();
    qint64 offset = 0;
    // One chunk per started MiB plus a last, possibly empty, remainder chunk.
    while (true) {
        const qint64 length = qMin(kZipChunkBytes, size - offset);
        if (!source.flush())
            QCOMMON_LOG(Error, "[RURIRer] RuriRerUtils::zipLogFiles flushing %s failed",
                        qUtf8Printable(source.fileName()));
        if (!source.seek(offset))
            return false;
        const QByteArray chunk = source.read(length);
        if (chunk.size() != length || entry.write(chunk) != length)
            return false;
        offset += length;
        if (length < kZipChunkBytes)
            return true;
    }
}
} // namespace

bool RuriRerUtils::zipLogFiles(QString &zipPath) const
{
    zipPath.clear();
    QString folder = RuriRerUtilsServices::instance()->applicationDataFolder();
    if (folder.isEmpty())
        return false;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');

    // Lines already queued reach the file before it is reopened and copied.
    Qcommon::Logger::getInstance()->flush();
    Qcommon::Logger::getInstance()->Reopen();

    const QString stamp
        = Qcommon::Clock::instance()->currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss"));
    zipPath = QStringLiteral("%1_%2%3").arg(folder + QStringLiteral("RuriRer_debug_logs"), stamp,
                                            QStringLiteral(".zip"));
    if (QFile::exists(zipPath) && !QFile::remove(zipPath))
        return false;

    bool ok = true;
    {
        QuaZip zip(zipPath);
        zip.setFileNameCodec("IBM866");
        if (!zip.open(QuaZip::mdCreate)) {
            QCOMMON_LOG(Error, "[RURIRer] RuriRerUtils::zipLogFiles cannot make %s(%d)",
                        qUtf8Printable(zipPath), zip.getZipError());
            return false;
        }
        const QStringList files = { QStringLiteral("RuriRerLog.log") };
        for (const QString &name : files) {
            const QString path = folder + name;
            const QFileInfo info(path);
            if (!info.exists())
                continue;
            QFile source(path);
            if (!source.exists()) {
                QCOMMON_LOG(Error, "[RURIRer] RuriRerUtils::zipLogFiles %s is gone", qUtf8Printable(path));
                ok = false;
                continue;
            }
            if (!source.open(QIODevice::ReadOnly)) {
                QCOMMON_LOG(Error, "[RURIRer] RuriRerUtils::zipLogFiles cannot read %s",
                            qUtf8Printable(path));
                ok = false;
                continue;
            }
            QuaZipFile entry(&zip);
            if (!entry.open(QIODevice::WriteOnly, QuaZipNewInfo(name, path), nullptr, 0, Z_DEFLATED,
                            Z_DEFAULT_COMPRESSION)) {
                QCOMMON_LOG(Error, "[RURIRer] RuriRerUtils::zipLogFiles cannot add %s(%d)",
                            qUtf8Printable(name), entry.getZipError());
                ok = false;
                continue;
            }
            if (!copyInChunks(source, entry))
                ok = false;
            if (entry.getZipError() != UNZ_OK) {
                QCOMMON_LOG(Error, "[RURIRer] RuriRerUtils::zipLogFiles writing %s failed(%d)",
                            qUtf8Printable(name), entry.getZipError());
                ok = false;
            }
            entry.close();
            if (entry.getZipError() != UNZ_OK) {
                QCOMMON_LOG(Error, "[RURIRer] RuriRerUtils::zipLogFiles closing %s failed(%d)",
                            qUtf8Printable(name), entry.getZipError());
                ok = false;
            }
            source.close();
        }
        zip.close();
        if (zip.getZipError() != 0)
            ok = false;
    }
    if (!ok) {
        // No half-written archive is left behind.
        QCOMMON_LOG(Error, "[RURIRer] RuriRerUtils::zipLogFiles %s not made", qUtf8Printable(zipPath));
        QFile::remove(zipPath);
    }
    return ok;
}

// ---------------------------------------------------------------- host disks

void RuriRerUtils::getDiskInformation(int diskNumber, int &state, unsigned long long &used) const
{
    state = 0;
    used = 0;
    RuriRerUtilsServices::instance()->getDiskInformation(diskNumber, state, used);
}

QList<CTHostDisk> RuriRerUtils::getZELKCTDisk() const
{
    return RuriRerUtilsServices::instance()->getAllZELKCTDisk();
}

QString RuriRerUtils::macAddrtoDefaultPassword(const QString &mac)
{
    QString password = mac;
    password.remove(QLatin1Char('-')).remove(QLatin1Char(':'));
    return password.toUpper();
}

int RuriRerUtils::getDiskNumber(const QString &volumeId) const
{
    const RuriRerUtilsServices *services = RuriRerUtilsServices::instance();
    const QList<CTHostDisk> disks = services->getAllZELKCTDisk();
    for (const CTHostDisk &disk : disks) {
        if (disk.attachment == 1) {
            QString candidate = volumeId;
            candidate.remove(QLatin1Char('-'));
            if (candidate.toLower() == disk.identifier)
                return disk.diskNumber;
        } else if (disk.attachment == 0) {
            const QString candidate = services->transferNGUIDtoUUID(volumeId);
            // Hexadecimal digits: the letter case carries no meaning.
            if (!candidate.isEmpty()
                && disk.identifier.rightJustified(candidate.size(), QLatin1Char('0'))
                        .compare(candidate, Qt::CaseInsensitive)
                    == 0)
                return disk.diskNumber;
        }
    }
    return -1;
}
