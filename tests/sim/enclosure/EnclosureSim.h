#pragma once

#include "storage/QuickSetupMachine.h"
#include "storage/SimXml.h"
#include "storage/StorageModel.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QThread>

#include <functional>
#include <memory>

class QTcpServer;
class QTcpSocket;

namespace EnclosureSimulation {

using StorageSim::FormVars;

/// One request as the emulated enclosure received it.
struct RecordedRequest
{
    QString method;
    QString path;
    FormVars vars; ///< query variables first, then the body's, in order
    QHash<QByteArray, QByteArray> headers; ///< names in lower case
    QString uploadName; ///< multipart file name, if any
    QByteArray uploadData;

    QString var(const QString &name) const { return StorageSim::formValue(vars, name); }
    QStringList varNames() const;
    /// "path func-subfunc-or-todo [apply]".
    QString key() const;
    /// Whether a fault's @p words name this request: the key contains them, or each word (split at
    /// spaces) is the name or the value of one of its parameters, or part of the key.
    bool matches(const QString &words) const;
};

/// A fault the enclosure injects into matching requests.
struct Fault
{
    enum Kind {
        SessionExpired, ///< the session is dropped and the reply says authPassed 0
        Status, ///< HTTP status `value` with an HTML page
        EmptyBody, ///< status 200, empty body
        MalformedBody, ///< status 200, XML cut short
        NoAuthPassed, ///< the normal reply without its "authPassed" element
        Delay, ///< the normal reply after `value` ms
        Silence, ///< no answer at all; the connection stays open
        Rewrite, ///< the normal reply with `pattern` (a regular expression) replaced by `replacement`
        Dropped, ///< the connection closes without an answer; with `value` 1 the request takes effect first;
                 ///< an `action` runs (outside the state lock) before it closes: the link cut with the
                 ///< request not taken
        CutShort, ///< status 200 promising the whole body; `value` bytes of it come, then the connection
                  ///< closes
        Slow, ///< the normal reply, trickled out at `value` bytes a second
        Flood, ///< status 200 with no length (chunked): the normal reply, then `value` MiB of blanks, each
               ///< piece written only once the one before has gone out (floodSent counts them)
        Before, ///< `action` runs (outside the state lock) as the request arrives, then the normal reply:
                ///< a change that falls between two requests of one look at the enclosure; an action
                ///< that closes the connection (the link cut) leaves the request taken, unanswered
        After, ///< the request is taken, then `action` runs (outside the state lock) before its answer goes:
               ///< one that closes the connection (a restart) leaves it unanswered
    };
    Fault() = default;
    Fault(Kind kind_, int value_, const QString &match_ = QString(), int count_ = 1)
        : kind(kind_)
        , value(value_)
        , match(match_)
        , count(count_)
    {
    }
    static Fault rewrite(const QString &pattern, const QString &replacement, const QString &match = QString())
    {
        Fault fault(Rewrite, 0, match);
        fault.pattern = pattern;
        fault.replacement = replacement;
        return fault;
    }

    Kind kind = Status;
    int value = 0;
    QString match; ///< words RecordedRequest::matches(); empty: any request but the sign-in
    QString method; ///< when set, only requests of this method match
    int count = 1; ///< requests it applies to; -1: all
    QString pattern;
    QString replacement;
    std::function<void()> action; ///< Before, After, Dropped: what happens to the enclosure
};

/// A disk as the enclosure describes it (the storage model holds its capacity and role).
struct SimDisk
{
    int slot = 0;
    QString vendor = QStringLiteral("ZELK");
    QString model;
    QString serial;
    QString firmware = QStringLiteral("ZF10");
    QString mediaType; ///< "SSD" or "HDD"; empty: an empty bay row
    int temperature = 35;
    int hdStatus = 0;
    QList<QPair<int, qint64>> attributes; ///< S.M.A.R.T. ids and raw values, in order
};

struct SimConfig
{
    QString model = QStringLiteral("KV-518CT");
    /// The family name its own firmware images may carry instead of the model name.
    QString internalModel = QStringLiteral("NS-Y21+");
    int disks = 8;
    QString password = QStringLiteral("vomtelik");
    bool withGroup = true; ///< one pool over all disks with one LUN in the default subsystem
    /// With a group: how many, the disks split between them in order (the enclosure's own interface
    /// makes more than the one group the program creates).
    int groups = 1;
    QString listenAddress = QStringLiteral("127.0.0.1"); ///< the HTTP server's address
    quint64 diskBytes = 0; ///< capacity of every disk; 0: the storage model's default
    QString media; ///< "SSD" or "HDD" for every disk; empty: odd slots SSDs, even slots HDDs
    bool initialised = true; ///< false: a new enclosure, waiting for its quick set-up
};

/**
 * The emulated controller enclosure: an HTTP/1.1 server on loopback answering
 * the CGI interface the client library speaks, recording every request and
 * injecting faults. Every public member may be called from any thread: the
 * server runs in the thread the object lives in and all state sits behind one
 * mutex. Storage requests are answered by StorageSim::StorageModel.
 */
class EnclosureSim : public QObject
{
    Q_OBJECT
public:
    explicit EnclosureSim(const SimConfig &config = SimConfig(), QObject *parent = nullptr);
    ~EnclosureSim() override;

    /// Starts listening on 127.0.0.1; port 0 picks a free one. Call in the object's thread.
    Q_INVOKABLE bool listen(quint16 port = 0);
    /// Stops listening and ends every open connection (the link goes). Call in the object's thread.
    Q_INVOKABLE void close();
    quint16 port() const;

    /// A firmware image as the enclosure takes it: a patterned body, then the 74-byte
    /// trailer naming the model, version and build number.
    static QByteArray firmwareImage(const QByteArray &model, const QByteArray &version,
                                    const QByteArray &build);

    // ---- state and faults (thread-safe) ----
    void injectFault(const Fault &fault);
    void clearFaults();
    /// The faults not yet used up.
    int faultsLeft() const;
    QList<RecordedRequest> requests() const;
    QList<RecordedRequest> requestsTo(const QString &keyPart) const;
    void clearRequests();
    /// Runs @p change on the state under the lock.
    void withState(const std::function<void(EnclosureSim &)> &change);
    /// Lets the Flood answers held by floodsHeld go on (and any later one), from any thread.
    void releaseFloods();
    /// Runs @p change on the @p ordinal-th RAID group (from 1, in pool order) under the lock; what went
    /// wrong, or empty.
    QString withGroup(const QString &ordinal,
                      const std::function<void(StorageSim::StorageModel::RaidGroup &)> &change);
    void expireSession();
    QString currentSid() const;
    /// Hot swap (call through withState from other threads): the bay empties and the storage model reacts.
    void pullDisk(int slot);
    /// A new disk in @p slot with its own serial, size and media ("SSD" or "HDD").
    void insertDisk(int slot, const QString &serial, quint64 capacityBytes, const QString &media);
    /// Restarts as an enclosure not set up (another unit in its place, or one reset meanwhile): no
    /// session survives and its finder announces it uninitialised (call through withState).
    void restartNotSetUp();
    /// Restarts as its own restart request does: every session ends, it is silent for a moment, and
    /// a firmware image it installed meanwhile runs from then on (call through withState).
    void powerCycle();
    /// The set-up under way (an initialisation or a recovery) finishes whether anyone asks or not
    /// (its link may be down): the enclosure restarts set up and its finder says so. False when none
    /// runs (call through withState).
    bool finishSetUp();
    /// Takes @p password as its administrator password and ends every session, as when another client
    /// changed it (call through withState).
    void changePassword(const QString &password);
    /// The firmware image being installed is installed now, whether anyone asks or not (its link may be
    /// down), and the enclosure restarts running it. False when none is being installed (call through
    /// withState).
    bool finishInstall();
    /// Its finder stays silent to discovery queries (@p silent) or answers them again, while its HTTP
    /// interface answers as before (call through withState).
    void setFinderSilent(bool silent);

    // ---- the enclosure's state (touch through withState from other threads) ----
    SimConfig config;
    StorageSim::StorageModel storage;
    StorageSim::QuickSetupMachine quick; ///< "quick.cgi" of an uninitialised enclosure (no session)
    /// Set up: a finished initialisation or recovery sets it, and the enclosure restarts. Until
    /// then nobody signs in: the normal interface waits for the set-up.
    bool initialised = true;
    QList<SimDisk> disks;
    QString hostName = QStringLiteral("KV-518CT-Office");
    QString serialNumber = QStringLiteral("Q23CT0001");
    QString firmwareVersion = QStringLiteral("5.1.0");
    int firmwareNumber = 2301;
    bool iscsiEnabled = false;
    int smartIntervalMinutes = 30;
    QHash<QString, QString> hardware; ///< element path (e.g. "Smart_Fan/Fan_Mode") -> value
    qint64 clockOffsetSecs = 0;
    QString timeZone = QStringLiteral("12");
    QByteArray timeZoneJson;
    QByteArray deviceLog = QByteArrayLiteral("PK\x03\x04 device log");
    int fanCount = 2;
    QMap<int, bool> locating; ///< disk slot -> its locate LED blinks

    // Firmware update state machine.
    enum class Update { Idle, Running, Done, Failed };
    Update update = Update::Idle;
    int updateStage = 0;
    int emptyStatusReplies = 0; ///< getstatus replies answered with an empty body
    bool firmwareIsDowngrade = false; ///< refuses every upload until a downgrade is agreed
    bool downgradeAgreed = false; ///< set by "agree_downgrade", used up by the next accepted upload
    /// The version and number of the uploaded image's trailer, run after the next restart.
    QString pendingFirmwareVersion;
    int pendingFirmwareNumber = 0;
    int restartSilenceMs = 300; ///< no answers for this long after a restart
    /// Reports its firmware version as an erased version field reads (six bytes 0xFF, sent as the
    /// characters of that number), until it runs another image.
    bool erasedFirmwareVersion = false;
    /// When set, the next restart takes it as the administrator password (the enclosure refuses the
    /// program's password after it), then it is cleared.
    QString passwordAtRestart;
    bool finderSilent = false; ///< see setFinderSilent()
    qint64 uptimeBaseSecs = 2 * 86400 + 3 * 3600;

    // Reply shaping for the tests.
    QString rawPdList; ///< when set, the first group's "pd_list" as sent
    int clockHour = -1; ///< when >= 0, the clock reply's "hour"
    int clockDn = 0; ///< the clock reply's "dn"; < 0 leaves it out
    bool emptyAuthSid = false; ///< sign-in replies carry an empty "authSid"
    qint64 floodSent = 0; ///< bytes of the latest Flood answer handed to its connection
    /// A Flood answer sends its head and normal reply, then waits for releaseFloods() before its padding.
    bool floodsHeld = false;
    int inFlight = 0; ///< requests received and not yet answered
    int maxInFlight = 0;

signals:
    void requestReceived(const QString &key);
    /// The set-up state changed (the enclosure restarts with it); emitted under the state lock.
    void setupStateChanged(bool initialised);
    /// Its finder is to stay silent to discovery queries, or to answer them again; emitted under the state
    /// lock.
    void finderSilenceChanged(bool silent);

private:
    struct Connection;
    void onNewConnection();
    void onReadyRead(QTcpSocket *socket);
    void serve(QTcpSocket *socket, RecordedRequest request);
    /// Sends the reply; with @p sentBytes >= 0 only that much of the body follows and the connection closes;
    /// with @p bytesPerSecond > 0 it is trickled out at that rate.
    void respond(QTcpSocket *socket, int status, const QByteArray &body, const QByteArray &contentType,
                 int sentBytes = -1, int bytesPerSecond = 0);
    void trickle(QTcpSocket *socket, const QByteArray &reply, int bytesPerSecond);
    /// Answers chunked: @p body, then @p padding bytes written as fast as the client takes them.
    void flood(QTcpSocket *socket, const QByteArray &body, qint64 padding);
    QList<std::function<void()>> m_heldFloods; ///< the paddings waiting for releaseFloods()
    QByteArray dispatch(const RecordedRequest &request, int &status, QByteArray &contentType);
    bool sessionValid(const RecordedRequest &request) const;

    QByteArray authLogin(const RecordedRequest &request);
    /// Requests the enclosure's own pages do not answer go to the storage
    /// model; 404 when it does not know them either.
    QByteArray storageOrNotFound(const RecordedRequest &request, int &status);
    QByteArray diskManage(const RecordedRequest &request, int &status);
    QByteArray portal(const RecordedRequest &request, int &status);
    QByteArray qsmart(const RecordedRequest &request);
    QByteArray sysRequest(const RecordedRequest &request);
    QByteArray hardwareRequest(const RecordedRequest &request);
    QByteArray sysSetting(const RecordedRequest &request);
    QByteArray firmware(const RecordedRequest &request);
    /// Whether an image ends in a trailer's signature.
    static bool hasSignature(const QByteArray &image);
    /// The version and number in an image's 74-byte trailer; false without one, or when its fields
    /// are no text.
    static bool imageTrailer(const QByteArray &image, QString &model, QString &version, int &number);
    bool olderThanRunning(const QString &version, int number) const;
    QByteArray manaRequest(const RecordedRequest &request);
    QByteArray enclosureDocument(bool withRaid);
    const SimDisk *disk(int slot) const;
    qint64 uptimeSecs() const;
    bool silent() const;
    /// The enclosure's identity for its quick set-up, and the restart that ends a finished one.
    QByteArray quickSetup(const RecordedRequest &request);
    /// The end of a finished set-up: the storage it leaves, then the restart as a set-up enclosure.
    void restartSetUp(bool initialisation);
    void restart();

    mutable QMutex m_mutex;
    QTcpServer *m_server = nullptr;
    quint16 m_port = 0;
    QList<RecordedRequest> m_requests;
    QList<Fault> m_faults;
    QString m_sid; ///< the latest session
    QSet<QString> m_sessions; ///< every session still valid
    int m_sidCounter = 0;
    QElapsedTimer m_uptime;
    QElapsedTimer m_silence;
    QHash<QTcpSocket *, QByteArray> m_buffers;
};

/// Runs an EnclosureSim in a thread of its own, so a client may block the caller's thread.
class EnclosureSimThread
{
public:
    explicit EnclosureSimThread(const SimConfig &config = SimConfig());
    ~EnclosureSimThread();
    EnclosureSim *sim() const { return m_sim; }
    quint16 port() const { return m_port; }

private:
    QThread m_thread;
    EnclosureSim *m_sim = nullptr;
    quint16 m_port = 0;
};

/// The disks of a fresh enclosure: odd slots SSDs, even slots HDDs.
QList<SimDisk> defaultDisks(int count);

} // namespace EnclosureSimulation
