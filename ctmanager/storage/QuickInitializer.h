#pragma once

#include "CtParseRecords.h"
#include "zelkctmanager_global.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

/**
 * First-time set-up and recovery of a new controller enclosure through its
 * quick-set-up interface ("quick.cgi"), which needs no session. One request at
 * a time, synchronous on the caller's thread, each bounded by 30 s. Everything
 * learnt goes into the caller's QuickInitConfig; the class keeps no state.
 *
 * Results are zelkCTManager::ResultCode values, plus the sequence results
 * below. A state query whose reply does not name a known state fails with
 * UnexpectedReply (20), so no set-up request ever follows a state not read.
 */
class ZELKCTMANAGER_EXPORT QuickInitializer
{
public:
    enum SequenceResult {
        NoFreeDisk = 17, ///< no disk of the configuration is free for the set-up
        Busy = 18, ///< a set-up (apply state 7) or recovery (13) is running
        StepFailed = 19, ///< one of the set-up requests failed
    };

    /// Apply and recovery states carried by QuickInitConfig::applyState.
    enum State {
        ModelMigrate = 0,
        MigrateApplying = 1,
        MigrateMountFail = 2,
        MigrateFailed = 3,
        MigrateFinish = 4,
        DoInit = 5,
        NoApply = 6,
        Applying = 7,
        ApplyingExt = 8,
        ApplyFinish = 9,
        DiskError110 = 10,
        DiskError112 = 11,
        RecoveryNone = 12,
        RecoveryStart = 13,
        RecoveryFail = 14,
        RecoveryError11 = 15,
        RecoveryReboot = 16,
    };

    QuickInitializer(const QString &host, int port, bool https, const QString &agent);
    virtual ~QuickInitializer() = default;

    QString getURL(const QString &pathFormat) const;

    /// get_all: time-zone index, server name, serial number, model and disks.
    int getQuickAll(QuickInitConfig *config);
    static bool isConfigDiskAvailable(const QuickInitConfig *config);
    int getApplyStatus(QuickInitConfig *config);
    int getRecoveryStatus(QuickInitConfig *config);
    int isRecoverable(bool &recoverable);

    int setServerInfo(QuickInitConfig *config);
    /// Sends the configuration's password (never logged), or keeps the
    /// enclosure's when the keep flag is set or the password is empty.
    int setPassword(QuickInitConfig *config);
    int setTimeInfo(QuickInitConfig *config);
    int setNetworkInfo();
    int setServiceInfo();
    int doQuick();
    int doRecovery();

    /// The quick-initialisation sequence on a configuration read by getQuickAll.
    int checkAndInit(QuickInitConfig *config);
    /// The recovery sequence on a configuration read by getQuickAll.
    int startRecovery(QuickInitConfig *config);

    /// "(GMT+05:30)" for a standard offset of 19800 s, "(GMT)" for 0.
    static QString timeZoneSearchText(int standardOffsetSeconds);
    /// Position of the first zone text containing @p searchText; 0 when none does.
    static int timeZoneIndex(const QStringList &zones, const QString &searchText);
    /// Standard offset (without daylight saving) of the host's time zone now.
    static int hostStandardOffsetSeconds();

protected:
    using Vars = QList<QPair<QString, QString>>;
    /// One GET of quick.cgi with "todo" first; Success when the body is to be read.
    /// Everything the class reads comes through here; the fuzz harnesses answer in its place.
    virtual int exchange(const QString &todo, const Vars &vars, QByteArray &body) const;

private:
    /// A set-up request read by the "Result" rule.
    int resultRequest(const QString &todo, const Vars &vars = {}) const;
    int runSequence(QuickInitConfig *config, bool recovery);

    QString m_host;
    QString m_agent;
    int m_port;
    bool m_https;
};
