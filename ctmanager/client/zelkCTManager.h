#pragma once

// The public header of libzelkCTManager: the client of one controller enclosure.

#include "CtParseRecords.h"
#include "CtRecords.h"
#include "HttpRequestInput.h"
#include "StorageRecords.h"
#include "zelkctmanager_global.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QRecursiveMutex>
#include <QString>
#include <QStringList>
#include <QVector>

#include <atomic>
#include <functional>

class CtXmlReader;

/**
 * Client of one controller enclosure over its CGI interface (form variables in,
 * XML out). Every operation is synchronous on the calling thread and returns a
 * ResultCode. Operations of one client are serialised by the client's own
 * (recursive) mutex, so it may be shared between threads; abort() does not take
 * that mutex and ends the exchange in flight from any thread.
 */
class ZELKCTMANAGER_EXPORT zelkCTManager : public QObject
{
    Q_OBJECT

public:
    enum ResultCode {
        Success = 0,
        NotAuthenticated = 1,
        NotConfigured = 2,
        InvalidArgument = 4,
        NoHttpWorker = 7,
        NetworkError = 8,
        HttpError = 10,
        ProxyAuthRequired = 11,
        ServiceUnavailable = 12,
        Redirected = 15,
        XmlError = 16,
        UnexpectedReply = 20,
        ISCSIServiceError = 21,
        Aborted = 22,
    };
    Q_ENUM(ResultCode)

    enum UpdateStatus {
        UpdateNone = 0,
        UpdateStage1 = 1,
        UpdateStage2 = 2,
        UpdateStage3 = 3,
        UpdateDone = 4,
        UpdateFailed = 5,
    };

    enum NVME_RELINK_TYPE {
        RelinkReset = 1,
        RelinkOn = 2,
        RelinkOff = 3,
    };

    struct nvmeNSInfo
    {
        int nsid = 0;
        bool enable = false;
        QString devicePath;
        QString deviceNguid;
    };

    struct nvmeSubsysInfo
    {
        QString subsysName;
        QList<nvmeNSInfo> nsList;
    };

    struct nvmePortInfo
    {
        int portId = 0;
        int trType = 0;
        QString subsysName;
    };

    /**
     * The enclosures' factory administrator password: the short constructor signs in with it, and
     * the application's password setting, which a site that changed it on its enclosures sets, starts
     * from it. Never logged or shown.
     */
    static constexpr const char *DefaultPassword = "vomtelik";

    /// User "admin" with the factory password; the owner may set another (setPassword).
    zelkCTManager(const QString &host, int port, const QString &mac, bool https, const QString &agent);
    zelkCTManager(const QString &host, const QString &user, const QString &password, int port,
                  const QString &mac, bool https, const QString &agent);
    ~zelkCTManager() override;

    static QString getDefaultUsername();
    static QString getDefaultPassword();
    /// A new password: a refused sign-in (isSignInRefused) is forgotten.
    void setPassword(const QString &password);
    /**
     * The enclosure answered the last sign-in by refusing the user and password. Until the password
     * changes or signIn()/signInCT() is called, requests no longer sign in on demand: each would be
     * refused again (and a real enclosure may lock the account).
     */
    bool isSignInRefused() const { return m_signInRefused.load(); }
    QString getURL(const QString &pathFormat) const;
    /// Disk id on the wire: "0000" and the slot in four digits.
    static QString diskId(int slot);
    bool isAborted() const { return m_aborted.load(); }
    /// Whether an operation that ended with @p result may still have taken effect: its request may have
    /// reached the enclosure, but no answer to it came. Any other failure is the enclosure's refusal, or
    /// a request never sent.
    static bool isAnswerLost(int result) { return result == NetworkError || result == Aborted; }
    QString sessionId() const;

    // ---- session ----
    /// The sign-in alone, as signIn() makes it before it switches anything on.
    int signInCT();
    /// signInCT(), then ensureISCSIService().
    int signIn();
    /// Switches the enclosure's iSCSI service on where it is off (a settings write); signed in. A refusal is
    /// ISCSIServiceError, an answer lost on the way its own code (isAnswerLost).
    int ensureISCSIService();
    int checkiSCSIService(int &enabled);
    int enableiSCSIService();
    int signOutCT();
    int signOut();
    int checkAlive(int ms);
    int checkIPAlive(int ms);
    int checkSIDAlive(int ms);
    /// Whether the enclosure's sign-in page answers (status 200); no session needed.
    bool testLoginNAS();
    /// Not serialised: sets the aborted flag and ends the exchange in flight.
    void abort();
    /**
     * Not serialised: from now on the client serves the calling thread alone (the program's last requests,
     * at its exit). The exchange in flight on another thread ends at once, and every request of another
     * thread fails as Aborted, so its operation lets go of the client.
     */
    void serveOnlyCallingThread();

    // ---- locate ----
    int locateEnclosure(bool on);
    int locateEnclosure(bool on, bool led, bool buzzer, int timeout);
    int locateDisk(int slot, bool on);

    // ---- firmware and restart ----
    int uploadFirmware(const QString &path);
    int agreeFirmwareDowngrade(int &retValue);
    int getFirmwareUpdateStatus(UpdateStatus *status, int *errorCode);
    int reboot();
    int getStartUpTime(int *days, int *hours, int *minutes, int *seconds);
    void waitReboot(int ms);

    // ---- enclosure information ----
    int getEnclosureInformation(QEnclosureInfo &info, bool withRaidInfo);
    int getEnclosureMaxDiskNum(int &count);
    /// The enclosure, its disks and groups, whole and of one moment: the first query that fails (an
    /// answer lost or late, a reply that delivered nothing) fails the read, and so does an enclosure
    /// that changed under each of a few reads (UnexpectedReply); @p info is then left as it was.
    /// Each query waits kReadTimeoutMs at most, counted on the library clock.
    int getEnclosureInfo(EnclosureInfo &info);
    /// How long a query of a look at the enclosure waits for its answer: seconds, not an operation's
    /// minute, so that one slow answer holds back no look for long (the next look asks again).
    static constexpr int kReadTimeoutMs = 10000;

    // ---- hardware settings and naming ----
    int getEnclosureHardwareInformation(QEnclosureHardwareInfo &info);
    int setEnclosureHardware(QEnclosureHardwareInfo info);
    int getEnclosureBuzzer(bool &on);
    int setEnclosureBuzzer(bool on);
    int getEnclosureName(QString &name);
    int setEnclosureName(QString name);
    int setEnclosureHostName(QString hostName);

    // ---- disks and S.M.A.R.T. ----
    int getDiskInformation(int slot, QDiskDeviceInfo &info);
    int getDiskInHealth(int slot, QSMARTDiskHealth &info);
    int getDiskSMARTInformation(int slot, QDiskSMARTInfo &info);
    static int getHealthFromStr(QString word);
    int getDiskSMARTInfo(int slot, QList<SMARTAttrInfo> &list);
    int getDiskTemperature(int slot, int &temperature);

    // ---- temperature, fans and health ----
    int getSystemTemperature(QSystemTemp &temp);
    int getEnclosureHealthInfo(EnclosureHealthInfo &info);
    int getEnclosureFanSpeedMode(int &mode);
    int setEnclosureFanSpeedMode(int mode);

    // ---- clock, time zones, S.M.A.R.T. interval ----
    int getEnclosureTime(EnclosureTimeInfo &time);
    int setEnclosureTime(EnclosureTimeInfo time);
    int getEnclosureTimeInfo(QEnclosureTimeInfo &info, int &extra);
    int setEnclosureTimeInfo(QEnclosureTimeInfo info, int &returnValue);
    int getTimeZoneList(QList<QTimeZoneInfo> &zones);
    int getEnclosureSmartIntervalTime(int &minutes);
    int setEnclosureSmartIntervalTime(int minutes);

    // ---- system information, relink, device log ----
    int getSystemInformation(QSystemInfo &info);
    int setWarnTemperature(int temperature);
    int NVMeRelink(unsigned char connectionType, bool withUsb, int waitMs);
    int NVMeRelinkCable(NVME_RELINK_TYPE kind);
    int checkNVMeControllerExist(bool &present);
    int checkASMControllerExist(bool &present);
    int downloadLog(const QString &targetPath);

    // ---- RAID and LUN queries, NVMe-oF subsystem list ----
    int getRAIDInformation(int raidId, QRAIDInfo &info);
    int getLUNList(QList<QLUNListInfo> &rows, int &enclosureError);
    int getLUNInfo(int lunIndex, QLUNInfo &info);
    static float getProgressFromStr(QString text);
    int nvmetGetSubsysInfoList(QList<nvmeSubsysInfo> &list);

    // ---- storage provisioning (implemented in ctmanager/storage) ----
    // Storage pools as RAID groups. Levels: 0, 1, 5, 6, 10, -1 JBOD, -2 single
    // disk (createRaid sends it as 1). Enclosure errors are written only when
    // the reply carries one.
    int createRaid(int level, const QList<int> &dataSlots, const QList<int> &spareSlots, int overProvisioning,
                   int &poolId);
    int createCTRAID(int level, const QStringList &dataDisks, const QStringList &spareDisks,
                     int overProvisioning, int unused, int &poolId, int &enclosureError);
    int createStoragePool(int level, const QStringList &dataDisks, const QStringList &spareDisks,
                          int overProvisioning, int poolThreshold, int snapshotReserve, bool createLun,
                          int &poolId, int &enclosureError);
    int removeRaid(int poolId, unsigned char unused);
    int removeCTRAID(int poolId, int &enclosureError);
    int removeStoragePool(int poolId, bool safeRemoval, int &enclosureError);

    // RAID group changes; the pool-level ones act on the pool's first member.
    int migrateRaid(int poolId, int level, const QList<int> &addedSlots);
    int migrateStorage(int poolId, int level, const QStringList &disks, int &enclosureError);
    int raidMigration(int raidId, int level, const QStringList &disks, int &enclosureError);
    int expandRaid(int raidId, const QList<int> &addedSlots);
    int getStoragePoolRAIDMemberInfo(int poolId, QPoolRAIDMemberInfo &members, int &enclosureError);
    int scrubbingRaid(int poolId, bool start);
    int setRaidScrubbing(int raidId, bool start);
    /// @p speed 0 low, 1 middle, 2 high.
    int changeRaidRebuildSpeed(int raidId, int speed);
    int changeRaidSpareDisks(int poolId, const QList<int> &spareSlots);
    int setRaidSpareDisks(int raidId, const QStringList &disks, int &enclosureError);
    int raidRecovery(int raidId);

    // Over-provisioning (percent 0..60) and pool information.
    /// Sets the percentage, then gives the space it set free to the pool's LUN; @p percentTaken tells
    /// whether the enclosure took the percentage, whatever came of the LUN.
    int changeRaidOverProvisioning(int poolId, int percent, bool *percentTaken = nullptr);
    /// Gives its last LUN (once the pool is ready) what the pool grew by past @p poolBytesBefore, its
    /// capacity before an expansion or a migration, at most the pool's free space.
    int growPoolLun(int poolId, quint64 poolBytesBefore);
    int setRaidOverProvisioning(int raidId, int percent, int &enclosureError);
    int getPoolInfo(int poolId, QPoolInfo &pool);
    /// @p capacity in GiB.
    int editLUN(int lunIndex, QString name, QString path, qint64 capacity);

    // Scrubbing and SSD-trim schedules.
    int getScrubbingGlobalSchedule(QScrubbingScheduleInfo &schedule, int &enclosureError);
    int setScrubbingGlobalSchedule(QScrubbingScheduleInfo schedule, int &enclosureError);
    int getEnclosureSSDTrimInfo(QSSDTrimInfo &schedule, int &enclosureError);
    int setEnclosureSSDTrimInfo(QSSDTrimInfo schedule, int &enclosureError);
    int getScrubbingSchedule(ScrubbingScheduleInfo &schedule);
    int setScrubbingSchedule(ScrubbingScheduleInfo schedule);
    int getEnclosureSSDTrim(bool &enabled);
    int setEnclosureSSDTrim(bool enabled);

    // Global spare and bad-block scan of one disk (1-based slot).
    int setGlobalSpareDisk(int slot, bool enable);
    int scanDiskBadBlock(int slot, bool start);

    // Pools, volumes and LUNs.
    int getPoolList(QVector<QPoolIDInfo> &pools);
    int getPoolRAIDInformation(int poolId, QVector<QPoolRaidInfo> &groups);
    int getStoragePoolVolumeInfo(int poolId, QPoolVolumeInfo &info);
    int createVolume(int poolId, QString label, int type, qint64 capacity, int inodeRatio, int threshold,
                     int overProvisioning);
    int editVolume(int volumeId, qint64 capacity);
    int removeVolume(int volumeId);
    int createLUN(int poolId, QString name, QString path, qint64 capacity, int sectorSize);
    int removeLUN(int lunIndex);
    /// Pool, its LUN "LUN_<pool id>" and the LUN's namespace in the default subsystem.
    int createStorage(int level, const QStringList &dataDisks, const QStringList &spareDisks,
                      int overProvisioning, int sectorSize, int &poolId, int &enclosureError);
    /// The pool's namespaces and LUNs, then the pool.
    int removeStorage(int poolId);
    /// Bytes of a size text such as "1.5 GB" (units up to PB, powers of 1024).
    static quint64 getByteFromStr(QString text);

    // NVMe-oF target (the subsystem list is nvmetGetSubsysInfoList).
    int nvmetGetPortList(QList<nvmePortInfo> &list);
    int nvmetAddPort(int portId);
    int nvmetRemovePort(int portId);
    int nvmetAddSubsys(const QString &subsysName);
    int nvmetRemoveSubsys(const QString &subsysName);
    int nvmetAddNStoSubsys(const QString &subsysName, const QString &devicePath);
    int nvmetRemoveNStoSubsys(const QString &subsysName, int namespaceId);
    int nvmetMapPorttoSubsys(const QString &subsysName, int portId);
    int nvmetUnmapPorttoSubsys(const QString &subsysName, int portId);
    int nvmetGetDefaultSubsysName(QString &name);
    int nvmetAddLUNtoSubsys(const QString &subsysName, int lunIndex);
    int nvmetRemoveLUNtoSubsys(const QString &subsysName, int lunIndex);
    /// Id of the namespace of @p subsysName backed by @p devicePath, from the
    /// subsystem list; -1 when the subsystem exports no such path.
    int nvmetFindNamespaceId(const QString &subsysName, const QString &devicePath, int &namespaceId);

    // First-time initialisation and recovery of a new enclosure (no session).
    /// Sets the administrator password to this client's sign-in password.
    int initCT(InitStatus &status);
    int startRecovery(InitStatus &status);
    int getCTInitStatus(InitStatus &status);
    int getRecoveryStatus(InitStatus &status);
    int isDiskAvailable(bool &available);
    int getCTInitInfo(QuickInitInfo &info);
    int isRecoverable(bool &recoverable);
    /// Polls the set-up state every 2 s until it ends, @p timeoutMs passes or
    /// the client is aborted: Success at "apply_finish", UnexpectedReply for a
    /// failed set-up or the time-out, Aborted.
    int waitCTInitFinished(InitStatus &status, int timeoutMs);
    /// As waitCTInitFinished for a recovery; Success at "reboot".
    int waitRecoveryFinished(InitStatus &status, int timeoutMs);

private:
    /// Aborted flag, entry check and sign-in when there is no session.
    int prepareStorageSession();
    enum class ResultRule {
        NonNegative, ///< a "result" of 0 or more succeeds
        ExactZero, ///< only a "result" of 0 succeeds
    };
    struct ChangeRequest
    {
        QString pathFormat;
        QList<QPair<QString, QString>> vars; ///< sent after "sid", in this order
        int timeoutMs = 60000;
        QString method = QStringLiteral("POST");
        bool configGuard = true;
    };
    /// One change request read by @p rule; failing "result" values go to
    /// @p enclosureError (NonNegative: the negative ones only). A refusal that answers a repeat the
    /// network stack sent is NetworkError: the first request may have taken effect before its connection
    /// closed (the enclosure refuses to do it twice), so its own answer was lost.
    int sendChange(const ChangeRequest &change, ResultRule rule, int *enclosureError = nullptr);
    int waitPoolReady(int poolId, QPoolInfo &pool);
    /// Gives the pool's free space to its last LUN, bounded by what the pool grew past
    /// @p poolBytesBefore when that is not 0; without the lock and entry checks.
    int giveFreeSpaceToLun(int poolId, quint64 poolBytesBefore = 0);
    /// The pool's first RAID group, where the pool-level changes act: a pool
    /// without one is UnexpectedReply (with its own enclosure error).
    int firstPoolMember(int poolId, int &raidId, int &enclosureError);
    /// One schedule read ("func" @p func, then @p key = @p value) into @p schedule
    /// by the enclosure-error rule (defined where the schedules are).
    template<typename Schedule>
    int readSchedule(const QString &func, const QString &key, const QString &value, Schedule &schedule,
                     int &enclosureError);
    /// A pool detail query: "extra_get" of @p section for @p poolId. "poolID"
    /// goes to @p replyPoolId, each "result" to @p onResult (accepted when 0;
    /// the last one decides the return value), the other elements to @p readElement.
    int queryPoolDetail(const char *section, int poolId, int &replyPoolId,
                        const std::function<void(CtXmlReader &)> &readElement,
                        const std::function<void(bool accepted)> &onResult);
    /// One NVMe-oF target query ("func" @p func): the session rule, the last
    /// "result" (0 or more succeeds) and each "NVMET" element read by @p readTarget.
    int queryNvmetTarget(const char *func, const std::function<void(CtXmlReader &, int &result)> &readTarget);
    /// One NVMe-oF target change: Aborted first, then InvalidArgument unless
    /// @p argumentsValid, then the request read by ResultRule::NonNegative.
    int changeNvmetTarget(bool argumentsValid, const QList<QPair<QString, QString>> &vars);

    QVector<QPoolIDInfo> m_heldPoolList; ///< last pool list an enclosure reported
    /// One read of the enclosure's record for getEnclosureInfo(); the page it began with goes to
    /// @p enclosure. Fails at the first query that fails.
    int readEnclosureRecord(EnclosureInfo &info, QEnclosureInfo &enclosure);

public:
    // ---- end of storage provisioning ----

signals:
    void abortHTTP();
    void uploadPercentageChanged(int percentage);

protected:
    /// One CGI exchange, as every operation makes it.
    struct Request
    {
        QString pathFormat; ///< e.g. "%1%2:%3/cgi-bin/disk/disk_manage.cgi"
        QString method = QStringLiteral("POST");
        QList<QPair<QString, QString>> vars; ///< sent in this order
        int timeoutMs = 60000;
        bool configGuard = true; ///< host, user and port must be set
        bool signInOnDemand = true; ///< sign in first when there is no session
        bool abortLink = true; ///< abort() ends the wait
        bool strict = false; ///< read the body only for 200 without network error

        QList<HttpRequestInputFileElement> files; ///< non-empty: streamed multipart upload
        QString submitName; ///< upload: name of the submit part
        QString downloadPath; ///< non-empty: body streamed into this file
        bool basicAuth = false; ///< Basic credentials instead of a session

        Request &var(const QString &name, const QString &value);
        Request &var(const QString &name, int value);
        /// "sid" with the session id in force when the request leaves (after a sign-in on demand).
        Request &withSid();
    };

    /**
     * Runs the guard, the sign-in on demand and one exchange. Returns Success
     * when the body (in @p body) is to be read, otherwise the mapped failure.
     * @p resent: whether the network stack sent the request again (Exchange::resent).
     * Takes the operation mutex itself; operations of several requests take it
     * too (OperationLock) so that no other operation runs between them.
     */
    int send(Request request, QByteArray &body, bool *resent = nullptr);
    /// Whether requests of the calling thread fail as Aborted: abort() was called, or another thread was
    /// given the client alone.
    bool cutOff() const;
    /// Result of the common "result" check (last "result" decides: < 0 fails).
    int readResultCheck(const QByteArray &body, int *lastResult = nullptr);
    /**
     * Walks the reply's start elements in document order: "authPassed" follows
     * the session rule (its value in @p authValue), every other element goes to
     * @p onElement, which returns false to end the reading. Returns
     * NotAuthenticated when the session was lost, XmlError when the reader
     * failed, else Success.
     */
    int walkReply(const QByteArray &body, const std::function<bool(CtXmlReader &)> &onElement,
                  int *authValue = nullptr);
    /// Result of a data read: @p walked unless Success, then Success only when
    /// the reply carried "authPassed" 1 (anything else delivered nothing). The
    /// value is taken by reference, so it is read after walkReply() filled it.
    static int vouched(int walked, const int &authValue);
    /// Session rule: an "authPassed" of 0 clears the session; returns true then.
    /// Reads an "authPassed" element: 0 ends the session (NotAuthenticated), text that is not a
    /// number is XmlError; its number goes to @p authValue.
    int readAuthPassed(CtXmlReader &reader, int *authValue = nullptr);
    /// What readAuthPassed() gives @p authValue for text that is not a number.
    static constexpr int kUnreadableAuth = -2147483647 - 1;
    bool sessionLost(CtXmlReader &reader, int *authValue = nullptr);
    void clearSession();
    /// Builds a request for @p pathFormat with @p timeoutMs (a shorthand for the operations).
    static Request request(const QString &pathFormat, int timeoutMs = 60000,
                           const QString &method = QStringLiteral("POST"));

    using OperationLock = QMutexLocker;
    QRecursiveMutex *operationMutex() { return &m_operationMutex; }

    /// What one exchange brought back: the HTTP status, the network error and the body.
    struct Exchange
    {
        int refused = Success; ///< else the ResultCode of an exchange that never started
        int httpStatus = 0;
        int networkError = 0;
        QByteArray body;
        /// Sent again by the network stack after its connection closed unanswered: the answer is the
        /// repeat's, and the first may have taken effect.
        bool resent = false;
    };
    /**
     * Carries one prepared request to the enclosure and waits for its answer
     * (upload, download or a plain exchange, as @p r says). Everything the
     * operations read comes through here; the fuzz harnesses answer in its place.
     */
    virtual Exchange exchange(HttpRequestInput &input, const Request &r);

private:
    int mapStatus(int httpStatus, int networkError, bool strict) const;
    /// Host, user and port are set: requests can be addressed and signed in.
    bool isConfigured() const { return !m_host.isEmpty() && !m_user.isEmpty() && m_port >= 1; }
    int readIntervalReply(const QByteArray &body, int *minutes);
    int locateVerdict(const QByteArray &body);
    /// The system information page ("sysinfo"): its elements go to @p onElement
    /// (as walkReply); Success only when the reply vouches for the session.
    int readSystemInfoPage(const std::function<bool(CtXmlReader &)> &onElement);
    /// Sends @p r and collects every "result" of the reply in order;
    /// NotAuthenticated when the reply ended the session.
    int sendCollectingResults(const Request &r, QList<int> &results, bool *resent = nullptr);
    /// Whether a device under @p sysfsDir is this enclosure's controller: an
    /// enclosure model (read from @p modelAttribute) whose serial starts with the MAC.
    bool enclosureDeviceUnder(const QString &sysfsDir, const char *modelAttribute);
    /// Read-modify-write of the hardware settings: @p edit changes the record
    /// read from the enclosure, or refuses the change (InvalidArgument).
    int editHardwareSettings(const std::function<bool(QEnclosureHardwareInfo &)> &edit);
    /// The firmware update exchange ("firm_update"): session id first, strict
    /// reading; each step adds its own variables.
    static Request firmwareUpdateRequest();
    /// One query of the S.M.A.R.T. interface reading the element @p container.
    template<typename Record, typename Fill>
    int queryDisk(const char *func, int slot, bool kick, const char *container, Record &out, Fill fill);
    int signInLocked();
    /// A request of the session itself (sign-in, sign-out, liveness): never
    /// preceded by a sign-in on demand.
    static Request sessionRequest(const char *pathFormat, int timeoutMs);

    QString m_host;
    QString m_mac;
    QString m_user;
    QString m_password;
    QString m_agent;
    int m_port = 0;
    bool m_https = false;
    std::atomic<bool> m_aborted { false };
    std::atomic<QThread *> m_onlyThread { nullptr }; ///< see serveOnlyCallingThread()
    std::atomic<bool> m_signInRefused { false };
    QString m_sid;
    mutable QRecursiveMutex m_operationMutex;
    int m_readTimeoutMs = 0; ///< under the operation mutex; > 0 while a look's queries run

    /// While it lives (under the operation mutex), every request waits kReadTimeoutMs at most.
    class ReadTimeoutScope
    {
    public:
        explicit ReadTimeoutScope(zelkCTManager *client)
            : m_client(client)
            , m_saved(client->m_readTimeoutMs)
        {
            client->m_readTimeoutMs = kReadTimeoutMs;
        }
        ~ReadTimeoutScope() { m_client->m_readTimeoutMs = m_saved; }
        ReadTimeoutScope(const ReadTimeoutScope &) = delete;
        ReadTimeoutScope &operator=(const ReadTimeoutScope &) = delete;

    private:
        zelkCTManager *m_client;
        int m_saved;
    };
};

Q_DECLARE_METATYPE(EnclosureInfo)
Q_DECLARE_METATYPE(DiskInfo)
Q_DECLARE_METATYPE(RAIDInfo)
