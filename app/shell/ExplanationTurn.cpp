#include "ExplanationTurn.h"

#include "DeviceRecords.h"

ExplanationTurn::Kind ExplanationTurn::kindOf(unsigned char status)
{
    switch (status) {
    case RURIRER_RAIDSTATUS_FAILED:
    case RURIRER_RAIDSTATUS_FAILED_OTHER:
        return Kind::Failed;
    case RURIRER_RAIDSTATUS_DEGRADED:
        return Kind::Degraded;
    case RURIRER_RAIDSTATUS_REBUILDING:
        return Kind::Rebuilding;
    default:
        return Kind::None;
    }
}

ExplanationTurn::Kind ExplanationTurn::due(Kind raised, const GroupNow &now)
{
    if (raised == Kind::None || !now.present)
        return Kind::None;
    const Kind current = kindOf(now.status);
    // A failed or degraded group says so whatever was raised; a rebuild is told only by its own
    // box, while it still runs (a degraded group that is rebuilt now said so when it began).
    if (current == Kind::Failed || current == Kind::Degraded)
        return current;
    if (current == Kind::Rebuilding && raised == Kind::Rebuilding)
        return current;
    return Kind::None;
}

ExplanationTurn::Waiting ExplanationTurn::raise(Kind kind, const QString &deviceId, const QString &group)
{
    return { kind, deviceId, group, ++m_clock };
}

ExplanationTurn::Kind ExplanationTurn::take(const Waiting &waiting, const GroupNow &now)
{
    const Kind kind = due(waiting.kind, now);
    if (kind == Kind::None)
        return kind;
    const QString key = waiting.deviceId + QLatin1Char('\n') + waiting.group + QLatin1Char('\n')
        + QString::number(int(kind));
    // One that came out after this one was raised said the same already.
    if (m_shown.value(key) > waiting.raised)
        return Kind::None;
    m_shown.insert(key, ++m_clock);
    return kind;
}
