#include "QuickSetupMachine.h"

namespace StorageSim {

namespace {
const QStringList kSettingRequests
    = { QStringLiteral("set_serverinfo"), QStringLiteral("set_password"), QStringLiteral("set_timeinfo"),
        QStringLiteral("set_networkinfo"), QStringLiteral("set_serviceinfo") };

QString applyText(QuickSetupMachine::Apply state)
{
    switch (state) {
    case QuickSetupMachine::Apply::NoApply:
        return QStringLiteral("no_apply");
    case QuickSetupMachine::Apply::Applying:
        return QStringLiteral("applying");
    case QuickSetupMachine::Apply::ApplyingExt:
        return QStringLiteral("applying_ext");
    case QuickSetupMachine::Apply::ApplyFinish:
        return QStringLiteral("apply_finish");
    }
    return QString();
}

QString recoveryText(QuickSetupMachine::Recovery state)
{
    switch (state) {
    case QuickSetupMachine::Recovery::None:
        return QStringLiteral("none");
    case QuickSetupMachine::Recovery::Start:
        return QStringLiteral("start");
    case QuickSetupMachine::Recovery::Reboot:
        return QStringLiteral("reboot");
    case QuickSetupMachine::Recovery::Fail:
        return QStringLiteral("fail");
    }
    return QString();
}
} // namespace

QuickSetupMachine::QuickSetupMachine()
{
    timeZones = QStringList { QStringLiteral("(GMT-12:00) International Date Line West"),
                              QStringLiteral("(GMT) Greenwich Mean Time : London"),
                              QStringLiteral("(GMT+01:00) Amsterdam, Berlin"),
                              QStringLiteral("(GMT-03:30) Newfoundland"),
                              QStringLiteral("(GMT+05:30) Chennai, Kolkata"),
                              QStringLiteral("(GMT+08:00) Taipei") };
    disks = QList<Disk> { { 1, 0, 1, 0 }, { 2, 0, 2, 0 } };
}

FormVars QuickSetupMachine::lastVarsOf(const QString &todo) const
{
    for (int i = m_received.size() - 1; i >= 0; --i) {
        if (formValue(m_received.at(i), QStringLiteral("todo")) == todo)
            return m_received.at(i);
    }
    return {};
}

QByteArray QuickSetupMachine::handle(const FormVars &vars)
{
    const QString todo = formValue(vars, QStringLiteral("todo"));
    requests.append(todo);
    m_received.append(vars);
    if (m_canned.contains(todo))
        return m_canned.take(todo);
    const bool failing = failingRequests.contains(todo);

    if (todo == QLatin1String("get_all"))
        return allReply();
    if (todo == QLatin1String("get_apply_status"))
        return applyStatusReply();
    if (todo == QLatin1String("get_recovery_status"))
        return recoveryStatusReply();
    if (todo == QLatin1String("check_can_recovery")) {
        return XmlReply()
            .element(QStringLiteral("Can_Recovery"),
                     canRecover ? QStringLiteral("true") : QStringLiteral("false"))
            .finish();
    }
    if (failing)
        return resultOf(false);

    if (kSettingRequests.contains(todo)) {
        if (todo == QLatin1String("set_serverinfo"))
            appliedServerName = formValue(vars, QStringLiteral("SERVER_NAME"));
        if (todo == QLatin1String("set_password")) {
            passwordKept = formValue(vars, QStringLiteral("NO_CHANGE")) == QLatin1String("YES");
            adminPasswordBase64 = passwordKept ? QString() : formValue(vars, QStringLiteral("SEND_PASSWD"));
            if (!passwordKept && adminPasswordBase64.isEmpty())
                return resultOf(false);
        }
        if (todo == QLatin1String("set_timeinfo")) {
            bool ok = false;
            timeZoneIndex = formValue(vars, QStringLiteral("TIMEZONE")).toInt(&ok);
            if (!ok)
                return resultOf(false);
        }
        m_settingsDone.insert(todo);
        return resultOf(true);
    }
    if (todo == QLatin1String("do_quick")) {
        // The enclosure applies only a complete configuration, once.
        if (m_apply != Apply::NoApply || !settingsComplete())
            return resultOf(false);
        m_apply = Apply::Applying;
        m_queriesInState = 0;
        return resultOf(true);
    }
    if (todo == QLatin1String("do_recovery")) {
        if (m_recovery != Recovery::None || !settingsComplete())
            return resultOf(false);
        m_recovery = Recovery::Start;
        m_queriesInState = 0;
        return resultOf(true);
    }
    return resultOf(false);
}

bool QuickSetupMachine::settingsComplete() const
{
    for (const QString &request : kSettingRequests) {
        if (!m_settingsDone.contains(request))
            return false;
    }
    return true;
}

QByteArray QuickSetupMachine::resultOf(bool success) const
{
    return XmlReply()
        .element(QStringLiteral("Result"), success ? QStringLiteral("success") : QStringLiteral("fail"))
        .finish();
}

QByteArray QuickSetupMachine::allReply() const
{
    XmlReply reply;
    reply.begin(QStringLiteral("timezone_list"));
    for (int i = 0; i < timeZones.size(); ++i)
        reply.element(QStringLiteral("option%1").arg(i), timeZones.at(i));
    reply.end();
    reply.begin(QStringLiteral("diskinfo"));
    for (const Disk &disk : disks) {
        reply.begin(QStringLiteral("row"))
            .element(QStringLiteral("hdno"), disk.hdno)
            .element(QStringLiteral("enc_id"), disk.encId)
            .element(QStringLiteral("port_id"), disk.portId)
            .element(QStringLiteral("hdstatus"), disk.status)
            .end();
    }
    reply.end();
    reply.element(QStringLiteral("servername"), serverName)
        .element(QStringLiteral("serialnumber"), serialNumber)
        .element(QStringLiteral("displayModelName"), displayModelName);
    return reply.finish();
}

QByteArray QuickSetupMachine::applyStatusReply()
{
    // Report the current state, then move on: the next query sees the next step.
    XmlReply reply;
    if (!omitStateElements)
        reply.element(QStringLiteral("Nas_Status"), applyText(m_apply));
    if (!omitDiskErrorCode)
        reply.element(QStringLiteral("DiskErrorCode"), diskErrorCode);
    if (m_apply == Apply::Applying || m_apply == Apply::ApplyingExt) {
        if (++m_queriesInState >= stepsPerState) {
            m_queriesInState = 0;
            m_apply = m_apply == Apply::Applying ? Apply::ApplyingExt : Apply::ApplyFinish;
        }
    }
    return reply.finish();
}

QByteArray QuickSetupMachine::recoveryStatusReply()
{
    XmlReply reply;
    reply.element(QStringLiteral("Nas_Status"), applyText(m_apply));
    if (!omitDiskErrorCode)
        reply.element(QStringLiteral("DiskErrorCode"), diskErrorCode);
    reply.element(QStringLiteral("RecoveryErrorCode"), QStringLiteral("none"));
    if (!omitStateElements)
        reply.element(QStringLiteral("RecoveryStatus"), recoveryText(m_recovery));
    if (m_recovery == Recovery::Start && ++m_queriesInState >= stepsPerState) {
        m_queriesInState = 0;
        m_recovery = failRecovery ? Recovery::Fail : Recovery::Reboot;
    }
    return reply.finish();
}

} // namespace StorageSim
