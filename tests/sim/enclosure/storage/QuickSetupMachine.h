#pragma once

#include "SimXml.h"

#include <QHash>
#include <QSet>
#include <QStringList>

namespace StorageSim {

/**
 * The quick-set-up interface ("quick.cgi") of an uninitialised enclosure.
 *
 * Initialisation: no_apply -> (do_quick) applying -> applying_ext -> apply_finish,
 * one step per state query. Recovery: none -> (do_recovery) start -> reboot, or
 * fail when a recovery fault is armed. Every request can be made to fail.
 */
class QuickSetupMachine
{
public:
    enum class Apply { NoApply, Applying, ApplyingExt, ApplyFinish };
    enum class Recovery { None, Start, Reboot, Fail };

    struct Disk
    {
        int hdno = 0;
        int encId = 0;
        int portId = 0;
        int status = 0; ///< 0: free for the set-up
    };

    QuickSetupMachine();

    /// Answers one request; the variables are the query of the GET.
    QByteArray handle(const FormVars &vars);

    // Configuration of the emulated enclosure.
    QStringList timeZones;
    QList<Disk> disks;
    QString serverName = QStringLiteral("KV-518CT-1A2B3C");
    QString serialNumber = QStringLiteral("Q219I12345");
    QString displayModelName = QStringLiteral("KV-518CT");
    bool canRecover = true;
    QString diskErrorCode = QStringLiteral("none");

    // Fault injection.
    QSet<QString> failingRequests; ///< "todo" names whose reply says "fail"
    bool omitStateElements = false; ///< state replies lack "Nas_Status"/"RecoveryStatus"
    bool omitDiskErrorCode = false; ///< state replies lack "DiskErrorCode"
    bool failRecovery = false; ///< a started recovery ends in "fail"
    int stepsPerState = 1; ///< state queries per apply or recovery step
    /// The next request of @p todo gets @p body as its reply, unchanged.
    void replyNext(const QString &todo, const QByteArray &body) { m_canned.insert(todo, body); }

    // What the enclosure received.
    QStringList requests; ///< "todo" of every request, in order
    FormVars lastVarsOf(const QString &todo) const;
    QString adminPasswordBase64; ///< last "SEND_PASSWD"; empty when kept
    bool passwordKept = false;
    QString appliedServerName;
    int timeZoneIndex = -1;

    Apply applyState() const { return m_apply; }
    Recovery recoveryState() const { return m_recovery; }
    void setApplyState(Apply state) { m_apply = state; }
    void setRecoveryState(Recovery state) { m_recovery = state; }

private:
    QByteArray applyStatusReply();
    QByteArray recoveryStatusReply();
    QByteArray allReply() const;
    QByteArray resultOf(bool success) const;
    bool settingsComplete() const;

    Apply m_apply = Apply::NoApply;
    Recovery m_recovery = Recovery::None;
    int m_queriesInState = 0;
    QSet<QString> m_settingsDone;
    QHash<QString, QByteArray> m_canned;
    QList<FormVars> m_received;
};

} // namespace StorageSim
