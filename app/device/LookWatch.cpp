/*
 * Keeps a record per enclosure id from its first unanswered look or check until lookAnswered() or
 * retain() removes it; an id without one counts as answering. beginPass() advances the counter
 * that admit() compares with a record's last probe. One mutex guards both.
 */
#include "LookWatch.h"

#include "Clock.h"

#include <QMutexLocker>

LookWatch::Change LookWatch::lookFailed(const QString &id)
{
    const qint64 now = Qcommon::Clock::instance()->monotonicMs();
    QMutexLocker lock(&m_mutex);
    Failures &failures = m_failures[id];
    if (failures.looks++ == 0)
        failures.firstMs = now;
    // Unanswered in this pass: asked nothing more until the next.
    failures.probedPass = m_pass;
    failures.probeAnswered = false;
    // With first failure at 0 ms, a second at 15000 ms already reports, as does a third at 4000
    // ms; the flag then keeps later failures from reporting again.
    if (failures.unanswered || (failures.looks < kFailedLooks && now - failures.firstMs < kUnansweredMs))
        return Change::None;
    failures.unanswered = true;
    return Change::NotAnswering;
}

LookWatch::Change LookWatch::lookAnswered(const QString &id)
{
    QMutexLocker lock(&m_mutex);
    // For an unknown id, take() yields a default record, hence None.
    const Failures failures = m_failures.take(id);
    return failures.unanswered ? Change::AnsweringAgain : Change::None;
}

bool LookWatch::isAnswering(const QString &id) const
{
    QMutexLocker lock(&m_mutex);
    return !m_failures.value(id).unanswered;
}

void LookWatch::retain(const QStringList &ids)
{
    QMutexLocker lock(&m_mutex);
    for (auto it = m_failures.begin(); it != m_failures.end();) {
        if (ids.contains(it.key()))
            ++it;
        else
            it = m_failures.erase(it);
    }
}

void LookWatch::beginPass()
{
    QMutexLocker lock(&m_mutex);
    ++m_pass;
}

LookWatch::Admission LookWatch::admit(const QString &id) const
{
    QMutexLocker lock(&m_mutex);
    const auto found = m_failures.constFind(id);
    if (found == m_failures.cend())
        return Admission::Ask;
    if (found->probedPass != m_pass)
        return Admission::Probe;
    return found->probeAnswered ? Admission::Ask : Admission::Skip;
}

void LookWatch::probed(const QString &id, bool answered)
{
    QMutexLocker lock(&m_mutex);
    // Without this return, operator[] would insert a record and a responsive enclosure would need
    // probing next pass.
    if (answered && !m_failures.contains(id))
        return;
    Failures &failures = m_failures[id];
    failures.probedPass = m_pass;
    failures.probeAnswered = answered;
}
