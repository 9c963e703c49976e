// Controller-enclosure manager: firmware images and updates, restart, device log, link refresh.

#include "ZELKRuriRerMan.h"

#include "Clock.h"
#include "FWUpdateNotification.h"
#include "FirmwareResult.h"
#include "Logger.h"
#include "zelkCTManager.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextCodec>

#include <memory>

namespace {
// The fields read below end at byte 64 (58 + 6), so the last ten bytes of the trailer are fetched
// but not looked at.
constexpr int kTrailerBytes = 74;
constexpr int kUpdateFailed = 19;
constexpr int kAliveMs = 3000;
// The polls stop here; the way from 90 to 100 is left to finishProgress(), so a long install
// cannot show as complete.
constexpr int kProgressCeiling = 90;
// Thirty minutes, handed to waitRestart() after an install.
constexpr int kRestartTimeoutMs = 1800000;

/// A trailer field up to its first NUL; @p text is false when its bytes are no text (not UTF-8,
/// or control characters), and the field then reads as empty: no version is made of raw bytes.
QString fieldText(const QByteArray &bytes, bool *text = nullptr)
{
    // A field that fills all its bytes carries no NUL: indexOf() then gives -1 and the whole field
    // is taken.
    const int end = bytes.indexOf('\0');
    const QByteArray field = end < 0 ? bytes : bytes.left(end);
    // The state counts the invalid sequences. Without it they would only turn into replacement
    // characters, and raw bytes would pass as text.
    QTextCodec::ConverterState state;
    const QString decoded
        = QTextCodec::codecForName("UTF-8")->toUnicode(field.constData(), field.size(), &state);
    bool readable = state.invalidChars == 0;
    // Tabs and line breaks are control characters too, so a field holding one is rejected as a
    // whole.
    for (const QChar c : decoded)
        readable = readable && c.category() != QChar::Other_Control;
    if (text)
        *text = readable;
    return readable ? decoded : QString();
}

// Adds one step up to the ceiling: 88 becomes 89, 89 becomes 90, and 90 stays. A value already
// past the ceiling is set back to 90.
void raiseProgress(std::atomic<int> &percentage)
{
    int value = percentage.load();
    percentage.store(value > 89 ? kProgressCeiling : value + 1);
}

/// Marks the manager updating its enclosure's firmware for as long as an update (or its following) runs:
/// the poller leaves it alone meanwhile, and the restart wait runs only then.
class UpdatingFlag
{
public:
    // Keeps a reference, so the flag must outlive the guard. The destructor clears the flag rather
    // than restoring its earlier value: two guards on one manager must not overlap, which is why
    // installTaken() relies on its callers' guard and sets up none.
    explicit UpdatingFlag(std::atomic<bool> &flag)
        : m_flag(flag)
    {
        m_flag.store(true);
    }
    ~UpdatingFlag() { m_flag.store(false); }
    // A copy's destructor would clear the flag while the first guard still stands for a running
    // update.
    UpdatingFlag(const UpdatingFlag &) = delete;
    UpdatingFlag &operator=(const UpdatingFlag &) = delete;

private:
    std::atomic<bool> &m_flag;
};
} // namespace

// Reads the trailer at the end of an image. The error is -2 when the file does not open, -3 when
// it is too short or lacks the signature, and 0 on success; the pointer may be null. On failure
// the outputs keep what the caller had in them, except that lastNumber may already be set from the
// file name.
bool ZELKRuriRerMan::getFirmwareInfo(const QString &path, QString &model, QString &version, QString &build,
                                     QString &further, QString &lastNumber, int *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = -2;
        return false;
    }
    // Matched against the whole path. The first group is greedy, so the four numbers are the last
    // ones before the extension: "x-1.2.3.45.img" gives "45". With no match lastNumber stays as it
    // was, and the image is still read.
    static const QRegularExpression namePattern(QStringLiteral("(.*)-(\\d+).(\\d+).(\\d+).(\\d+).img$"));
    const QRegularExpressionMatch match = namePattern.match(path);
    if (match.hasMatch())
        lastNumber = match.captured(5);
    const qint64 size = file.size();
    // Keeps the seek offset from going negative. A file of exactly 74 bytes passes and is read
    // from offset 0.
    if (size < kTrailerBytes) {
        if (error)
            *error = -3;
        return false;
    }
    // Filled with NULs first: after a failed seek or a short read the buffer still has 74 bytes,
    // so the fixed offsets below hold, and the missing part reads as empty fields or fails the
    // signature test.
    QByteArray trailer(kTrailerBytes, '\0');
    if (file.seek(size - kTrailerBytes)) {
        const QByteArray read = file.read(kTrailerBytes);
        trailer.replace(0, read.size(), read);
    }
    file.close();
    if (!trailer.startsWith("vurnas")) {
        if (error)
            *error = -3;
        return false;
    }
    model = fieldText(trailer.mid(10, 16));
    // From here on callers see only the second name, so code that checks the model must compare
    // with that one.
    if (model == QLatin1String("NS-Y23"))
        model = QStringLiteral("NS-Y21+");
    // A version or build that is no text leaves both unknown: half a version would be compared.
    bool versionText = false;
    bool buildText = false;
    version = fieldText(trailer.mid(26, 16), &versionText);
    further = fieldText(trailer.mid(42, 16));
    build = fieldText(trailer.mid(58, 6), &buildText);
    // The call still succeeds with both cleared, so an image of unknown version can be offered and
    // installed.
    if (!versionText || !buildText) {
        version.clear();
        build.clear();
    }
    if (error)
        *error = 0;
    return true;
}

// Describes an image file for the given product. packagePath is set before the checks, so it holds
// the path even when the result is false; images is touched only on success.
bool ZELKRuriRerMan::getFWFileInfo(unsigned short productId, QString package, QString &packagePath,
                                   QMap<_FW_FILE_TYPE_, DOWNLOADFIRMWARE> &images)
{
    packagePath = package;
    if (!RuriRer::isControllerEnclosureProduct(productId))
        return false;
    QString model, version, build, further, lastNumber;
    if (!getFirmwareInfo(package, model, version, build, further, lastNumber, nullptr))
        return false;
    // Version "1.2" and build "34" are joined to "1.2.34".
    DOWNLOADFIRMWARE image;
    image.path = package;
    // An unknown version stays empty: it is shown as unknown, and compares with nothing.
    if (!version.isEmpty() || !build.isEmpty())
        image.version = QStringLiteral("%1.%2").arg(version, build);
    image.model = model;
    // One file serves as both the controller image and the package, so both keys get the same
    // entry; an entry already under either key is replaced.
    images.insert(FW_FILE_CONTROLLER_IMAGE, image);
    images.insert(FW_FILE_PACKAGE, image);
    return true;
}

// Gives the version text from the controller info block. The overload below reads a different
// field of the record, and it is that one compareFWVersion() uses.
QString ZELKRuriRerMan::getFWVersion()
{
    auto stored = std::make_unique<CTControllerRecord>();
    if (!record(stored.get()))
        return QString();
    return RuriRer::textOf(stored->info.firmwareVersion, sizeof stored->info.firmwareVersion);
}

// The argument is not read, so null will do; it only selects this overload.
QString ZELKRuriRerMan::getFWVersion(QVector<FIRMWARE> *)
{
    auto stored = std::make_unique<CTControllerRecord>();
    if (!RuriRer::isControllerEnclosureProduct(m_productId) || !record(stored.get()))
        return QString();
    int length = 0;
    // The limit of 20 comes before the element test, so a version that fills the field without a
    // terminating 0 is not read past its end.
    while (length < 20 && stored->firmwareVersion[length] != 0)
        ++length;
    return QString::fromUtf16(stored->firmwareVersion, length);
}

// Returns -2 when there is nothing to compare: no record, an unknown current version, or a type
// other than the controller image. Otherwise the result is that of the string comparison, with the
// current version as its first argument.
int ZELKRuriRerMan::compareFWVersion(QString version, _FW_FILE_TYPE_ type)
{
    if (!record(nullptr))
        return -2;
    const QString current = type == FW_FILE_CONTROLLER_IMAGE ? getFWVersion(nullptr) : QString();
    if (current.isEmpty())
        return -2;
    return FWUpdateNotification::_CompareVersionStrings(current, version, type);
}

bool ZELKRuriRerMan::checkFWFileNameFormat(QString fileName)
{
    return !fileName.isEmpty() && fileName.contains(QLatin1String("KV"));
}

// The record is asked for before the client: a manager without a record reports agreement and
// sends nothing, while one with a record but no client reports refusal.
bool ZELKRuriRerMan::agreeFirmwareDowngrade()
{
    if (!record(nullptr))
        return true;
    if (!m_client)
        return false;
    int ret = 0;
    const int result = m_client->agreeFirmwareDowngrade(ret);
    if (result == zelkCTManager::Success)
        return true;
    QCOMMON_LOG(Error,
                "[RURIRer] ZELKRuriRerMan::agreeFirmwareDowngrade agreeFirmwareDowngrade failed(%d)(%d)",
                result, ret);
    return false;
}

// Uptime in seconds: 1 day, 2 hours, 3 minutes and 4 seconds give 93784. A failed query also gives
// 0, so a caller that must tell the two apart has to pass result. The client must exist; the
// callers check that.
unsigned int ZELKRuriRerMan::readUptime(int *result)
{
    int days = 0, hours = 0, minutes = 0, seconds = 0;
    const int code = m_client->getStartUpTime(&days, &hours, &minutes, &seconds);
    if (result)
        *result = code;
    if (code != zelkCTManager::Success)
        return 0;
    return static_cast<unsigned int>(((days * 24 + hours) * 60 + minutes) * 60 + seconds);
}

// Uploads one image, then follows the install and the restart through installTaken(). It blocks
// until the end is known and takes exactly one image; an empty list or a longer one is a failure.
// The progress is reset first, so a rejected call also leaves it at 0.
int ZELKRuriRerMan::firmwareUpdate(QList<_UPDATE_FW_FILE_INFO> *images)
{
    updatePercentage.store(0);
    if (!images || images->size() != 1 || !record(nullptr) || !m_client)
        return kUpdateFailed;
    const QString path = images->first().filePath;
    if (path.isEmpty())
        return kUpdateFailed;
    // Raised only once the input is accepted, and held through upload, install and restart wait
    // until the function returns.
    const UpdatingFlag updating(m_firmwareUpdating);

    const int uploaded = m_client->uploadFirmware(path);
    if (uploaded != zelkCTManager::Success) {
        QCOMMON_LOG(Error, "[RURIRer] ZELKRuriRerMan::firmwareUpdate uploadFirmware failed(%d)", uploaded);
        // The enclosure answered and did not take the image: it writes only an upload it accepted.
        const bool refused
            = uploaded == zelkCTManager::UnexpectedReply || uploaded == zelkCTManager::NotAuthenticated;
        // Otherwise no answer tells: the image may have been taken, and the enclosure installs it alone.
        return refused ? FirmwareResult::UploadRefused : FirmwareResult::AnswerLost;
    }
    return installTaken();
}

// Picks up an install this manager may not have started, for example one whose answer was lost.
// The progress is not reset here, so it goes on from its present value.
int ZELKRuriRerMan::followFirmwareUpdate()
{
    if (!m_client)
        return FirmwareResult::AnswerLost;
    zelkCTManager::UpdateStatus state = zelkCTManager::UpdateNone;
    int error = 0;
    const int result = m_client->getFirmwareUpdateStatus(&state, &error);
    QCOMMON_LOG(Debug, "[RURIRer] ZELKRuriRerMan::followFirmwareUpdate res: %d, state: %d", result,
                int(state));
    if (result != zelkCTManager::Success)
        return FirmwareResult::AnswerLost;
    // UpdateDone lies inside the accepted range: an install that has finished still needs the
    // restart that installTaken() asks for.
    if (state < zelkCTManager::UpdateStage1 || state > zelkCTManager::UpdateDone)
        return FirmwareResult::NotUpdating;
    // Followed on as the manager that uploaded it would have.
    const UpdatingFlag updating(m_firmwareUpdating);
    return installTaken();
}

// Polls the install to its end, asks for the restart and waits for it. The caller must have
// checked the client and hold an UpdatingFlag: with the flag down waitRestart() returns 0 at once,
// and the update would count as complete without a restart seen.
int ZELKRuriRerMan::installTaken()
{
    // A query or restart request without an answer is no failure: the install goes on, or the enclosure
    // restarts, while it is away. What it says once it answers again decides.
    auto lost = [](const char *step, int result) {
        QCOMMON_LOG(Error, "[RURIRer] ZELKRuriRerMan::firmwareUpdate %s: no answer (%d)", step, result);
        return FirmwareResult::AnswerLost;
    };
    Qcommon::Clock *clock = Qcommon::Clock::instance();
    zelkCTManager::UpdateStatus state = zelkCTManager::UpdateNone;
    int error = 0;
    int result = m_client->getFirmwareUpdateStatus(&state, &error);
    // Taken from the monotonic clock, so a change of the system time neither cuts the poll short
    // nor stretches it.
    const qint64 deadline = clock->monotonicMs() + kLongPollLimitMs;
    for (int n = 0; result == zelkCTManager::Success && state >= 1 && state <= 3; ++n) {
        // A stuck enclosure ends the poll as a failure.
        if (clock->monotonicMs() >= deadline) {
            QCOMMON_LOG(Error, "[RURIRer] ZELKRuriRerMan::firmwareUpdate no end of the update (%d)", state);
            return kUpdateFailed;
        }
        // One round takes about a second: a log line every tenth round, a progress step every
        // second one. From 0 the ceiling is reached after some 180 seconds.
        if (n % 10 == 0)
            QCOMMON_LOG(Info, "[RURIRer] ZELKRuriRerMan::firmwareUpdate Updating Kavo FW (%d)...", state);
        if (n % 2 == 0)
            raiseProgress(updatePercentage);
        clock->sleepMs(1000);
        result = m_client->getFirmwareUpdateStatus(&state, &error);
    }
    if (result != zelkCTManager::Success)
        return lost("getFirmwareUpdateStatus", result);
    if (state != zelkCTManager::UpdateDone) {
        QCOMMON_LOG(Error, "[RURIRer] ZELKRuriRerMan::firmwareUpdate Updating Kavo failed (%d)(%d)", result,
                    state);
        return kUpdateFailed;
    }
    // Must be read before the restart request, as the mark later readings are compared with. If
    // this read fails the mark is 0, no unsigned uptime is below it, and only a lost connection
    // can then show the restart.
    const unsigned int uptime = readUptime(nullptr);
    // One more try after a failure; the second result is the one that counts.
    int rebooted = m_client->reboot();
    if (rebooted != zelkCTManager::Success)
        rebooted = m_client->reboot();
    if (rebooted == zelkCTManager::UnexpectedReply || rebooted == zelkCTManager::NotAuthenticated) {
        QCOMMON_LOG(Error, "[RURIRer] ZELKRuriRerMan::firmwareUpdate reboot (%d)", rebooted);
        return kUpdateFailed;
    }
    if (rebooted != zelkCTManager::Success)
        return lost("reboot", rebooted);
    const int restart = waitRestart(kRestartTimeoutMs, uptime, false);
    if (restart < 0) {
        // Never seen going down or coming back: the new firmware is not known to run.
        QCOMMON_LOG(Error, "[RURIRer] ZELKRuriRerMan::firmwareUpdate restart not seen in %d ms",
                    kRestartTimeoutMs);
        return kUpdateFailed;
    }
    return 0;
}

// Returns 0 once a restart shows, the client is aborted or no update is running, and -1 on
// timeout. endOnAuthLoss picks the sign besides a lower uptime: a session still refused, or else a
// lost connection.
int ZELKRuriRerMan::waitRestart(int timeoutMs, unsigned int uptimeBefore, bool endOnAuthLoss)
{
    if (!m_firmwareUpdating.load())
        return 0;
    Qcommon::Clock *clock = Qcommon::Clock::instance();
    const qint64 start = clock->monotonicMs();
    for (;;) {
        int result = 0;
        unsigned int uptime = readUptime(&result);
        // Every session ends at a restart: one that is refused is signed in anew, and the uptime read again.
        if (result == zelkCTManager::NotAuthenticated && !endOnAuthLoss)
            uptime = readUptime(&result);
        // The uptime starts over at a restart: 40 seconds after an earlier 93784 proves one, even
        // if the outage fell between two readings.
        if (result == zelkCTManager::Success && uptime < uptimeBefore)
            return 0;
        if (endOnAuthLoss ? result == zelkCTManager::NotAuthenticated
                          : (result == zelkCTManager::NetworkError || result == zelkCTManager::Aborted))
            return 0;
        // One minute between readings, slept in half-second pieces so that an abort is noticed
        // quickly. Every fifth piece moves the progress, 24 steps a minute up to the ceiling.
        for (int i = 0; i < 120; ++i) {
            if (m_client->isAborted())
                return 0;
            clock->sleepMs(500);
            if (i % 5 == 0 && updatePercentage.load() < kProgressCeiling)
                updatePercentage.fetch_add(1);
        }
        // Tested only after a full minute's pause, so a timeout of 1000 ms still waits about 60
        // seconds.
        if (clock->monotonicMs() - start >= timeoutMs)
            return -1;
    }
}

// Waits for the enclosure to go down: a lost connection ends it. The result is dropped, so a
// timeout looks the same as a restart to the caller.
void ZELKRuriRerMan::waitStartReboot(int timeoutMs, unsigned int uptimeBefore)
{
    if (m_client)
        waitRestart(timeoutMs, uptimeBefore, false);
}

// Here a refused session ends the wait, while a lost connection does not: the enclosure must
// answer again first.
void ZELKRuriRerMan::waitReboot(int timeoutMs, unsigned int uptimeBefore)
{
    if (m_client)
        waitRestart(timeoutMs, uptimeBefore, true);
}

// Runs the progress to 100 at two points a second, blocking the caller. From 90 that is 92, 94,
// 96, 98, 100 and one last second at 100.
void ZELKRuriRerMan::finishProgress()
{
    Qcommon::Clock *clock = Qcommon::Clock::instance();
    while (updatePercentage.load() <= 100) {
        clock->sleepMs(1000);
        const int value = updatePercentage.load();
        if (value > 99)
            break;
        // An odd value steps by one at 99, so the count lands on 100 instead of 101.
        updatePercentage.store(value + (value == 99 ? 1 : 2));
        if (updatePercentage.load() >= 101)
            break;
    }
}

// Returns when the request is answered, without waiting for the restart. The client is used
// untested after checkIsAlive(), so that check has to fail when there is none.
bool ZELKRuriRerMan::reboot()
{
    if (!checkIsAlive(kAliveMs))
        return false;
    const int result = m_client->reboot();
    if (result == zelkCTManager::Success)
        return true;
    QCOMMON_LOG(Error, "[RURIRer] ZELKRuriRerMan::reboot failed(%d)", result);
    return false;
}

bool ZELKRuriRerMan::abort()
{
    if (m_client)
        m_client->abort();
    return true;
}

void ZELKRuriRerMan::serveOnlyCallingThread()
{
    // The one thing the exit waits for: the enclosure would be left with half an image.
    if (m_client && !m_firmwareUpdating.load())
        m_client->serveOnlyCallingThread();
}

bool ZELKRuriRerMan::downloadLog(const QString &file)
{
    if (!checkIsAlive(kAliveMs))
        return false;
    const int result = m_client->downloadLog(file);
    if (result == zelkCTManager::Success)
        return true;
    QCOMMON_LOG(Error, "[RURIRer] ZELKRuriRerMan::downloadLog failed(%d)", result);
    return false;
}

// Blocks for five seconds first if delay is set, even when there turns out to be no client.
// Otherwise the client's own result code is passed through.
int ZELKRuriRerMan::NVMeRefresh(bool withUsb, bool delay)
{
    QCOMMON_LOG(Debug, "[RURIRer] ZELKRuriRerMan::NVMeRefresh (busType=%d)", m_busType);
    if (delay) {
        QCOMMON_LOG(Debug, "[RURIRer] ZELKRuriRerMan::NVMeRefresh (busType=%d) delay 5 sec", m_busType);
        Qcommon::Clock::instance()->sleepMs(5000);
    }
    if (!m_client)
        return zelkCTManager::NotConfigured;
    return m_client->NVMeRelink(static_cast<unsigned char>(m_busType), withUsb, 10);
}
