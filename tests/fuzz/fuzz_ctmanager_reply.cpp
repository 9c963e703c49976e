// The controller enclosure client's reply readers: every operation of libzelkCTManager
// run against replies taken from the input instead of the network. The first byte picks
// the operation; the rest, split at NUL bytes, are the bodies of its exchanges in order
// (sign-ins on demand included). When the bodies run out the enclosure stops answering.
// New operations go at the end of the table: the corpus files name theirs by position.
// The last operations exercise the request side: upload names, form encoding, secret
// masking, the proxy address and the streamed multipart body.
#include "CtClock.h"
#include "HttpRequestInput.h"
#include "HttpRequestWorker.h"
#include "QuickInitializer.h"
#include "zelkCTManager.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

/// Time passes only when the library sleeps, so every poll ends at its deadline at once.
class InstantClock : public ZelkCT::CtClock
{
public:
    // Starts at zero and moves only through sleepMs, so two readings with no sleep between them
    // are equal.
    qint64 monotonicMs() const override { return m_now; }
    // Adds the pause to the counter and returns at once: two sleeps of 500 move the time from 0 to
    // 1000. A loop that waits for a deadline without sleeping would never see it arrive, because
    // nothing else advances the counter.
    void sleepMs(qint64 ms) override { m_now += ms; }

private:
    // Never reset: the clock object outlives a single input, so the next input starts at the time
    // the last one reached.
    qint64 m_now = 0;
};

/// The bodies of the exchanges still to come, shared by the client and the set-up interface.
QList<QByteArray> replies;

// Replaces only the step that would go to the network, so signing in, building requests and
// reading replies all run the real code of zelkCTManager. The constructor arguments are fixed
// placeholders, with a host address from the range reserved for documentation.
class ScriptedClient : public zelkCTManager
{
public:
    ScriptedClient()
        : zelkCTManager(QStringLiteral("192.0.2.1"), QStringLiteral("admin"), QStringLiteral("secret"), 8080,
                        QStringLiteral("02:5a:4c:4b:00:01"), false, QString())
    {
    }

protected:
    // Both parameters are ignored, so a body is matched to a request by order alone: the first
    // call gets the first body, whatever it asked for. An operation that starts making one more
    // exchange therefore shifts the meaning of the bodies in its existing corpus files.
    Exchange exchange(HttpRequestInput &, const Request &) override
    {
        Exchange reply;
        // Must come before takeFirst, which may not be called on an empty list. The queue stays
        // empty afterwards, so retries get the same network error for the rest of the run.
        if (replies.isEmpty()) {
            reply.networkError = 1; // connection refused
            return reply;
        }
        // The status is always 200 when there is a body, so failures reach the client either as a
        // network error or through what the body says, never as an HTTP error status.
        reply.httpStatus = 200;
        // Removes the body, so no later exchange sees it again. An empty body, as two NUL bytes in
        // a row produce, is still a successful exchange and differs from having no body left.
        reply.body = replies.takeFirst();
        return reply;
    }
};

// Does for the set-up interface what ScriptedClient does for the client. It reports through a
// result code and an output parameter instead of an Exchange record.
class ScriptedInitializer : public QuickInitializer
{
public:
    ScriptedInitializer()
        : QuickInitializer(QStringLiteral("192.0.2.1"), 8080, false, QString())
    {
    }

protected:
    // The method is const but still consumes a body: the queue is a variable of the namespace, not
    // a member, so each call can return something different.
    int exchange(const QString &, const Vars &, QByteArray &body) const override
    {
        // Cleared first so that the caller finds no text from an earlier exchange when the call
        // fails.
        body.clear();
        if (replies.isEmpty())
            return zelkCTManager::NetworkError;
        body = replies.takeFirst();
        return zelkCTManager::Success;
    }
};

// Checks a property of the tested code. It calls abort instead of using assert, which disappears
// when NDEBUG is defined, so the check holds in each build type. libFuzzer treats the abort as a
// crash and keeps the input; under the replay program it ends the whole run.
void require(bool condition)
{
    if (!condition)
        std::abort();
}

using Operation = std::function<void(zelkCTManager &, QuickInitializer &, const QByteArray &)>;

// Builds the table on the first call and returns the same one afterwards. An entry gets the
// client, the set-up interface and the raw input, and uses what it needs. Most results are
// dropped, since these entries only have to survive whatever the replies contain; the entries that
// call require also check results.
const std::vector<Operation> &operations()
{
    // The selector byte is taken modulo the table size, so with these 100 entries bytes 7 and 107
    // pick the same one. Adding an entry at the end keeps bytes 0 to 99 in place but moves the
    // larger ones: 107 would then pick entry 6. Corpus files should therefore use the plain index.
    static const std::vector<Operation> table = {
        [](zelkCTManager &c, QuickInitializer &, const QByteArray &) { c.signInCT(); },
        [](zelkCTManager &c, QuickInitializer &, const QByteArray &) { c.signIn(); },
        [](zelkCTManager &c, QuickInitializer &, const QByteArray &) { c.signOutCT(); },
        [](zelkCTManager &c, QuickInitializer &, const QByteArray &) { c.checkAlive(1000); },
        [](zelkCTManager &c, QuickInitializer &, const QByteArray &) { c.checkIPAlive(1000); },
        [](zelkCTManager &c, QuickInitializer &, const QByteArray &) { c.checkSIDAlive(1000); },
        [](zelkCTManager &c, QuickInitializer &, const QByteArray &) { c.locateEnclosure(true); },
        [](zelkCTManager &c, QuickInitializer &, const QByteArray &) {
            c.locateEnclosure(true, true, true, 10);
        },
        [](zelkCTManager &c, QuickInitializer &, const QByteArray &) { c.locateDisk(2, true); },
        [](zelkCTManager &c, QuickInitializer &, const QByteArray &) {
            // The path is meant to match no file, so this entry covers an upload whose image
            // cannot be opened. The input has no influence on the image.
            c.uploadFirmware(QStringLiteral("/nonexistent/fw.img"));
        },
        [](zelkCTManager &c, QuickInitializer &, const QByteArray &) {
            int value = 0;
            c.agreeFirmwareDowngrade(value);
        },
        [](zelkCTManager &c, QuickInitializer &, const QByteArray &) {
            zelkCTManager::UpdateStatus status;
            int error = 0;
            c.getFirmwareUpdateStatus(&status, &error);
        },
        [](zelkCTManager &c, QuickInitializer &, const QByteArray &) { c.reboot(); },
        [](zelkCTManager &c, QuickInitializer &, const QByteArray &) {
            int d = 0, h = 0, m = 0, s = 0;
            c.getStartUpTime(&d, &h, &m, &s);
        },
        [](zelkCTManager &c, QuickInitializer &, const QByteArray &) {
            QEnclosureInfo info;
            c.getEnclosureInformation(info, true);
        },
        [](zelkCTManager &c, QuickInitializer &, const QByteArray &) {
            int count = 0;
            c.getEnclosureMaxDiskNum(count);
        },
        [](zelkCTManager &c, QuickInitializer &, const QByteArray &) {
            EnclosureInfo info;
            c.getEnclosureInfo(info);
        },
        [](zelkCTManager &c, QuickInitializer &, const QByteArray &) {
            QEnclosureHardwareInfo info;
            c.getEnclosureHardwareInformation(info);
        },
        [](zelkCTManager &c, QuickInitializer &, const QByteArray &) {
            // A default-constructed record is enough here, because the scripted exchange never
            // looks at the request; the interesting part is how the answer is read.
            c.setEnclosureHardware(QEnclosureHardwareInfo());
        },
        [](zelkCTManager &c, QuickInitializer &, const QByteArray &) {
            bool on = false;
            c.getEnclosureBuzzer(on);
        },
        [](zelkCTManager &c, QuickInitializer &, const QByteArray &) { c.setEnclosureBuzzer(true); },
        [](zelkCTManager &c, QuickInitializer &, const QByteArray &) {
            QString name;
            c.getEnclosureName(name);
        },
        [](zelkCTManager &c, QuickInitializer &, const QByteArray &) {
            c.setEnclosureName(QStringLiteral("Bay"));
        },
        [](zelkCTManager &c, QuickInitializer &, const QByteArray &) {
            c.setEnclosureHostName(QStringLiteral("bay"));
        },
        [](zelkCTManager &c, QuickInitializer &, const QByteArray &) {
            QDiskDeviceInfo info;
            // The disk number is a constant and need not match anything in the reply, so a reply
            // that describes other disks, or none, is an ordinary case here.
            c.getDiskInformation(2, info);
        },
        [](zelkCTManager &c, QuickInitializer &, const QByteArray &) {
            QSMARTDiskHealth info;
            c.getDiskInHealth(2, info);
        },
        [](zelkCTManager &c, QuickInitializer &, const QByteArray &) {
            QDiskSMARTInfo info;
            c.getDiskSMARTInformation(2, info);
        },
        [](zelkCTManager &c, QuickInitializer &, const QByteArray &) {
            QList<SMARTAttrInfo> list;
            c.getDiskSMARTInfo(2, list);
        },
        [](zelkCTManager &c, QuickInitializer &, const QByteArray &) {
            int temperature = 0;
            c.getDiskTemperature(2, temperature);
        },
        [](zelkCTManager &c, QuickInitializer &, const QByteArray &) {
            QSystemTemp temp;
            c.getSystemTemperature(temp);
        },
        [](zelkCTManager &c, QuickInitializer &, const QByteArray &) {
            EnclosureHealthInfo info;
            c.getEnclosureHealthInfo(info);
        },
        [](zelkCTManager &c, QuickInitializer &, const QByteArray &) {
            int mode = 0;
            c.getEnclosureFanSpeedMode(mode);
        },
        [](zelkCTManager &c, QuickInitializer &, const QByteArray &) { c.setEnclosureFanSpeedMode(1); },
        [](zelkCTManager &c, QuickInitializer &, const QByteArray &) {
            EnclosureTimeInfo time;
            c.getEnclosureTime(time);
        },
        [](zelkCTManager &c, QuickInitializer &, const QByteArray &) {
            c.setEnclosureTime(EnclosureTimeInfo());
        },
        [](zelkCTManager &c, QuickInitializer &, const QByteArray &) {
            QEnclosureTimeInfo info;
            int extra = 0;
            c.getEnclosureTimeInfo(info, extra);
        },
        [](zelkCTManager &c, QuickInitializer &, const QByteArray &) {
            int value = 0;
            c.setEnclosureTimeInfo(QEnclosureTimeInfo(), value);
        },
        [](zelkCTManager &c, QuickInitializer &, const QByteArray &) {
            QList<QTimeZoneInfo> zones;
            c.getTimeZoneList(zones);
        },
        [](zelkCTManager &c, QuickInitializer &, const QByteArray &) {
            int minutes = 0;
            c.getEnclosureSmartIntervalTime(minutes);
        },
        [](zelkCTManager &c, QuickInitializer &, const QByteArray &) { c.setEnclosureSmartIntervalTime(30); },
        [](zelkCTManager &c, QuickInitializer &, const QByteArray &) {
            QSystemInfo info;
            c.getSystemInformation(info);
        },
        [](zelkCTManager &c, QuickInitializer &, const QByteArray &) { c.setWarnTemperature(60); },
        [](zelkCTManager &c, QuickInitializer &, const QByteArray &) {
            c.NVMeRelinkCable(zelkCTManager::RelinkReset);
        },
        [](zelkCTManager &c, QuickInitializer &, const QByteArray &) {
            QRAIDInfo info;
            c.getRAIDInformation(1, info);
        },
        [](zelkCTManager &c, QuickInitializer &, const QByteArray &) {
            QList<QLUNListInfo> rows;
            int error = 0;
            c.getLUNList(rows, error);
        },
        [](zelkCTManager &c, QuickInitializer &, const QByteArray &) {
            QLUNInfo info;
            c.getLUNInfo(1, info);
        },
        [](zelkCTManager &c, QuickInitializer &, const QByteArray &) {
            QList<zelkCTManager::nvmeSubsysInfo> list;
            c.nvmetGetSubsysInfoList(list);
        },
        [](zelkCTManager &c, QuickInitializer &, const QByteArray &) {
            int poolId = -1;
            // Disks are given here as bare numbers, while createStorage, createCTRAID,
            // migrateStorage and setRaidSpareDisks further down get values made by
            // zelkCTManager::diskId. Keep the two forms apart when copying an entry.
            c.createRaid(5, { 1, 2, 3 }, { 4 }, 10, poolId);
        },
        [](zelkCTManager &c, QuickInitializer &, const QByteArray &) {
            int error = 0;
            c.removeStoragePool(1, true, error);
        },
        [](zelkCTManager &c, QuickInitializer &, const QByteArray &) { c.migrateRaid(1, 5, { 4 }); },
        [](zelkCTManager &c, QuickInitializer &, const QByteArray &) { c.expandRaid(1, { 4 }); },
        [](zelkCTManager &c, QuickInitializer &, const QByteArray &) {
            QPoolRAIDMemberInfo members;
            int error = 0;
            c.getStoragePoolRAIDMemberInfo(1, members, error);
        },
        [](zelkCTManager &c, QuickInitializer &, const QByteArray &) { c.scrubbingRaid(1, true); },
        [](zelkCTManager &c, QuickInitializer &, const QByteArray &) { c.changeRaidSpareDisks(1, { 4 }); },
        [](zelkCTManager &c, QuickInitializer &, const QByteArray &) { c.changeRaidOverProvisioning(1, 20); },
        [](zelkCTManager &c, QuickInitializer &, const QByteArray &) {
            QPoolInfo pool;
            c.getPoolInfo(1, pool);
        },
        [](zelkCTManager &c, QuickInitializer &, const QByteArray &) {
            QScrubbingScheduleInfo schedule;
            int error = 0;
            c.getScrubbingGlobalSchedule(schedule, error);
        },
        [](zelkCTManager &c, QuickInitializer &, const QByteArray &) {
            QSSDTrimInfo schedule;
            int error = 0;
            c.getEnclosureSSDTrimInfo(schedule, error);
        },
        [](zelkCTManager &c, QuickInitializer &, const QByteArray &) {
            ScrubbingScheduleInfo schedule;
            c.getScrubbingSchedule(schedule);
        },
        [](zelkCTManager &c, QuickInitializer &, const QByteArray &) {
            bool enabled = false;
            c.getEnclosureSSDTrim(enabled);
        },
        [](zelkCTManager &c, QuickInitializer &, const QByteArray &) { c.setGlobalSpareDisk(2, true); },
        [](zelkCTManager &c, QuickInitializer &, const QByteArray &) { c.scanDiskBadBlock(2, true); },
        [](zelkCTManager &c, QuickInitializer &, const QByteArray &) {
            QVector<QPoolIDInfo> pools;
            c.getPoolList(pools);
        },
        [](zelkCTManager &c, QuickInitializer &, const QByteArray &) {
            QVector<QPoolRaidInfo> groups;
            c.getPoolRAIDInformation(1, groups);
        },
        [](zelkCTManager &c, QuickInitializer &, const QByteArray &) {
            QPoolVolumeInfo info;
            c.getStoragePoolVolumeInfo(1, info);
        },
        [](zelkCTManager &c, QuickInitializer &, const QByteArray &) {
            // 1 << 30 is 1073741824, the largest power of two that a 32-bit int holds. A larger
            // size needs a 64-bit literal, as in the editVolume entry with 2LL << 30.
            c.createVolume(1, QStringLiteral("Vol"), 1, 1 << 30, 32768, 80, 0);
        },
        [](zelkCTManager &c, QuickInitializer &, const QByteArray &) {
            c.createLUN(1, QStringLiteral("LUN_1"), QStringLiteral("/lun"), 10, 512);
        },
        [](zelkCTManager &c, QuickInitializer &, const QByteArray &) {
            int poolId = -1;
            int error = 0;
            c.createStorage(1, { zelkCTManager::diskId(1), zelkCTManager::diskId(2) }, {}, 10, 512, poolId,
                            error);
        },
        [](zelkCTManager &c, QuickInitializer &, const QByteArray &) { c.removeStorage(1); },
        [](zelkCTManager &c, QuickInitializer &, const QByteArray &) {
            QList<zelkCTManager::nvmePortInfo> list;
            c.nvmetGetPortList(list);
        },
        [](zelkCTManager &c, QuickInitializer &, const QByteArray &) {
            QString name;
            c.nvmetGetDefaultSubsysName(name);
        },
        [](zelkCTManager &c, QuickInitializer &, const QByteArray &) {
            int id = -1;
            c.nvmetFindNamespaceId(QStringLiteral("nqn.sub"), QStringLiteral("/dev/zd0"), id);
        },
        // First-time set-up and recovery, which need no session.
        [](zelkCTManager &, QuickInitializer &q, const QByteArray &) {
            QuickInitConfig config;
            // getQuickAll takes its bodies from the front of the queue, and the steps below go on
            // with what is left. They run only on success, so they work on a configuration that
            // was read from a reply, not on a default one.
            if (q.getQuickAll(&config) == zelkCTManager::Success) {
                // The answer is ignored on purpose of coverage: checkAndInit runs next whether or
                // not the disks are reported as available.
                QuickInitializer::isConfigDiskAvailable(&config);
                q.checkAndInit(&config);
            }
        },
        [](zelkCTManager &, QuickInitializer &q, const QByteArray &) {
            QuickInitConfig config;
            // The same condition as for the set-up above: without a configuration that was read
            // successfully, recovery is not started.
            if (q.getQuickAll(&config) == zelkCTManager::Success)
                q.startRecovery(&config);
        },
        [](zelkCTManager &, QuickInitializer &q, const QByteArray &) {
            // Starts from a fresh configuration without calling getQuickAll, so the first body of
            // the input goes straight to the status reader.
            QuickInitConfig config;
            q.getApplyStatus(&config);
        },
        [](zelkCTManager &, QuickInitializer &q, const QByteArray &) {
            QuickInitConfig config;
            q.getRecoveryStatus(&config);
        },
        [](zelkCTManager &, QuickInitializer &q, const QByteArray &) {
            bool recoverable = false;
            q.isRecoverable(recoverable);
        },
        // Text readers of the library's records.
        [](zelkCTManager &, QuickInitializer &, const QByteArray &input) {
            // The input is not split here, so NUL bytes stay inside the text. Byte sequences that
            // are not valid UTF-8 become replacement characters, so the readers get a well-formed
            // string for any input.
            const QString text = QString::fromUtf8(input);
            zelkCTManager::getHealthFromStr(text);
            zelkCTManager::getProgressFromStr(text);
            zelkCTManager::getByteFromStr(text);
        },
        // The request side: what reaches a multipart header, a form body or a log.
        [](zelkCTManager &, QuickInitializer &, const QByteArray &input) {
            // The NUL-separated parts serve as data here, not as replies. The first one is used
            // three times: as the upload name, as the name of the first form variable and as the
            // proxy address.
            const QList<QByteArray> parts = input.split('\0');
            const QString name = ZelkCT::sanitizedUploadName(QString::fromUtf8(parts.value(0)));
            // In a multipart header the file name stands between quotes. A quote left in it would
            // end the name early, and a carriage return or line feed would begin a new header
            // line.
            require(!name.contains(QLatin1Char('"')) && !name.contains(QLatin1Char('\r'))
                    && !name.contains(QLatin1Char('\n')));
            HttpRequestInput request;
            // Takes the parts in pairs of name and value and drops a last one without a partner:
            // for the parts a, b and c, the only variable is a with the value b.
            for (int i = 0; i + 1 < parts.size(); i += 2)
                request.add_var(QString::fromUtf8(parts.at(i)), QString::fromUtf8(parts.at(i + 1)));
            const QByteArray encoded = request.encodedVars();
            // Splitting an empty array gives one empty element, not none. Without the special
            // case, a form with no variables would count as one pair and fail the next check.
            const QList<QByteArray> pairs = encoded.isEmpty() ? QList<QByteArray>() : encoded.split('&');
            // A raw ampersand in a name or value would add a pair, so equal counts show that each
            // one was escaped.
            require(pairs.size() == request.form_vars.size());
            for (int i = 0; i < pairs.size(); ++i) {
                // The first equals sign must be the separator. A variable named a=b has to arrive
                // as a%3Db; left unescaped, the name would be cut to a and the comparison below
                // would fail.
                const int eq = pairs.at(i).indexOf('=');
                require(eq >= 0);
                // Compared with the stored variable, not with the input bytes, because the
                // conversion from UTF-8 may already have replaced invalid ones.
                // fromPercentEncoding leaves a plus sign as it is, so a space written as a plus
                // would also fail here.
                require(QByteArray::fromPercentEncoding(pairs.at(i).left(eq))
                        == request.form_vars.at(i).first.toUtf8());
                require(QByteArray::fromPercentEncoding(pairs.at(i).mid(eq + 1))
                        == request.form_vars.at(i).second.toUtf8());
            }
            // The masked text is not checked; this call and the next only have to cope with any
            // input.
            ZelkCT::maskSecrets(QString::fromUtf8(input));
            request.maskedDescription();
            HttpProxy proxy;
            proxy.type = 2;
            // The unsanitized first part goes in, so the address may be empty, lack a port or hold
            // several colons.
            proxy.host_port = QString::fromUtf8(parts.value(0));
            HttpRequestWorker::networkProxyOf(proxy);
        },
        [](zelkCTManager &, QuickInitializer &, const QByteArray &input) {
            // Head, file part and tail streamed as one body, read in pieces and after seeks.
            static QTemporaryDir folder;
            // Folder and path are created once per process and reused for each input, and the
            // folder is deleted when the process exits. The path depends on the folder, so the
            // folder has to be declared first.
            static const QString path = folder.filePath(QStringLiteral("image.bin"));
            const QList<QByteArray> parts = input.split('\0');
            // value() gives an empty array for a part that is not there, so head, content and tail
            // may each be empty. Parts after the third are ignored.
            const QByteArray head = parts.value(0);
            const QByteArray content = parts.value(1);
            const QByteArray tail = parts.value(2);
            QFile file(path);
            // Truncating removes what a longer earlier input left behind. A failed open or short
            // write aborts too, so a full disk shows up as a crash.
            require(file.open(QIODevice::WriteOnly | QIODevice::Truncate)
                    && file.write(content) == content.size());
            // Closing flushes the buffered bytes. QUpFile opens the file by its path and could
            // otherwise find it incomplete.
            file.close();
            QUpFile stream(path, head, tail, false);
            require(stream.openFile());
            // Gives an offset from 0 up to and including the content's length, so starting at the
            // very end is covered. For the content abc, the first byte is 97 and 97 % 4 is 1.
            const qint64 start = content.isEmpty() ? 0 : uchar(content.at(0)) % (content.size() + 1);
            // The expected part follows what the stream reports: if it refuses the offset, the
            // full content is expected. An offset of 0 skips the call altogether. In the example,
            // an accepted offset of 1 leaves bc.
            const QByteArray part
                = start > 0 && stream.seekFileStartPosition(start) ? content.mid(int(start)) : content;
            // The reference for all checks below. The offset shortens only the file part, so head
            // H, content abc and tail T give HbcT.
            const QByteArray whole = head + part + tail;
            // Checked before the first read: the size must already leave out the skipped bytes, 4
            // and not 5 in the example.
            require(stream.size() == whole.size());
            // Between 1 and 17 bytes, so reads end inside the parts as well as across their
            // borders. The added 1 matters, because a read of zero bytes returns nothing and would
            // end the loop below at once.
            const qint64 piece = 1 + (head.isEmpty() ? 0 : uchar(head.at(0)) % 17);
            QByteArray read;
            // Stops at the first empty read, which can mean the end or an error. The comparison
            // after the loop tells them apart, since a stream that stopped early yields less than
            // the whole.
            for (QByteArray got; !(got = stream.read(piece)).isEmpty();)
                read += got;
            require(read == whole);
            // Again includes the end position. With the tail T, whose byte is 84, and four bytes
            // in all, 84 % 5 is 4, so the seek goes to the end and nothing may follow.
            const qint64 back = tail.isEmpty() ? 0 : uchar(tail.at(0)) % (whole.size() + 1);
            // The stream has been read to its end by now, so this also checks that it can be
            // rewound and read again across the part borders.
            require(stream.seek(back));
            require(stream.readAll() == whole.mid(int(back)));
        },
        // Changes read by the result rules, and the remaining queries.
        [](zelkCTManager &c, QuickInitializer &, const QByteArray &) {
            int poolId = -1;
            int error = 0;
            c.createCTRAID(6, { zelkCTManager::diskId(1), zelkCTManager::diskId(2) }, {}, 10, 0, poolId,
                           error);
        },
        [](zelkCTManager &c, QuickInitializer &, const QByteArray &) {
            int error = 0;
            c.removeCTRAID(1, error);
        },
        [](zelkCTManager &c, QuickInitializer &, const QByteArray &) {
            int error = 0;
            c.migrateStorage(1, 5, { zelkCTManager::diskId(3) }, error);
        },
        [](zelkCTManager &c, QuickInitializer &, const QByteArray &) {
            int error = 0;
            c.setRaidSpareDisks(1, { zelkCTManager::diskId(4) }, error);
        },
        [](zelkCTManager &c, QuickInitializer &, const QByteArray &) {
            int error = 0;
            c.setRaidOverProvisioning(1, 20, error);
        },
        [](zelkCTManager &c, QuickInitializer &, const QByteArray &) { c.changeRaidRebuildSpeed(1, 2); },
        [](zelkCTManager &c, QuickInitializer &, const QByteArray &) { c.raidRecovery(1); },
        [](zelkCTManager &c, QuickInitializer &, const QByteArray &) {
            int error = 0;
            c.setScrubbingGlobalSchedule(QScrubbingScheduleInfo(), error);
        },
        [](zelkCTManager &c, QuickInitializer &, const QByteArray &) {
            int error = 0;
            c.setEnclosureSSDTrimInfo(QSSDTrimInfo(), error);
        },
        [](zelkCTManager &c, QuickInitializer &, const QByteArray &) {
            c.editLUN(1, QStringLiteral("LUN_1"), QStringLiteral("/lun"), 20);
        },
        [](zelkCTManager &c, QuickInitializer &, const QByteArray &) { c.removeLUN(1); },
        [](zelkCTManager &c, QuickInitializer &, const QByteArray &) { c.editVolume(1, 2LL << 30); },
        [](zelkCTManager &c, QuickInitializer &, const QByteArray &) { c.removeVolume(1); },
        [](zelkCTManager &c, QuickInitializer &, const QByteArray &) { c.nvmetAddPort(1); },
        [](zelkCTManager &c, QuickInitializer &, const QByteArray &) {
            c.nvmetAddNStoSubsys(QStringLiteral("nqn.sub"), QStringLiteral("/dev/zd0"));
        },
        [](zelkCTManager &c, QuickInitializer &, const QByteArray &) {
            c.nvmetMapPorttoSubsys(QStringLiteral("nqn.sub"), 1);
        },
        [](zelkCTManager &c, QuickInitializer &, const QByteArray &) {
            c.nvmetAddLUNtoSubsys(QStringLiteral("nqn.sub"), 1);
        },
        [](zelkCTManager &c, QuickInitializer &, const QByteArray &) {
            c.nvmetRemoveLUNtoSubsys(QStringLiteral("nqn.sub"), 1);
        },
        [](zelkCTManager &c, QuickInitializer &, const QByteArray &) { c.testLoginNAS(); },
        [](zelkCTManager &c, QuickInitializer &, const QByteArray &) {
            // The target folder is not expected to exist, and QFile does not create missing
            // folders, so this covers a log that cannot be saved.
            c.downloadLog(QStringLiteral("/nonexistent/log.zip"));
        },
    };
    return table;
}

} // namespace

// Prepares the clock and the message handler, signs in with a fixed reply, loads the bodies from
// the input and runs one operation. For example, the bytes 19, A, NUL, B run the
// getEnclosureBuzzer entry with A as the first reply and B as the second.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Without a first byte there is nothing to select by, and size - 1 would wrap around to a huge
    // value.
    if (size == 0)
        return 0;
    // Static, so the pointer handed to setInstance stays valid after this function returns. It is
    // set before the client is built, which keeps real waiting out of the run.
    static InstantClock clock;
    ZelkCT::CtClock::setInstance(&clock);
    // The library's debug lines would only slow the fuzzer down.
    static const QtMessageHandler quiet
        = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    // The static initializer installs the handler once, on the first input. The variable only
    // holds the previous handler and is never read, hence the macro.
    Q_UNUSED(quiet)
    const std::vector<Operation> &table = operations();
    // The modulo keeps each possible byte inside the table, where at() would otherwise throw.
    const Operation &operation = table.at(data[0] % table.size());
    // Copies the bytes after the selector. With an input of one byte this is an empty array.
    const QByteArray input(reinterpret_cast<const char *>(data + 1), int(size - 1));

    // Both objects are new for each input, so no session or other member state passes from one
    // input to the next.
    ScriptedClient client;
    ScriptedInitializer initializer;
    // A session is in force, so the operation's own exchanges come first.
    replies = { QByteArrayLiteral("<authSid>fuzz</authSid>") };
    // The queue holds exactly one body at this point, so any further exchange during sign-in would
    // get a network error.
    client.signInCT();
    // Replaces the whole queue, so a sign-in body that was not used cannot reach the operation. An
    // empty input still splits into one empty body, so the first exchange then succeeds with no
    // text.
    replies = input.split('\0');
    operation(client, initializer, input);
    return 0;
}
