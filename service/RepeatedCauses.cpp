/*
 * Decides whether a cause is news by comparing it with the last one stored for its subject, and
 * drops stored subjects that are gone.
 */
#include "RepeatedCauses.h"

#include <QSet>

bool RepeatedCauses::isNew(const QString &subject, const QString &cause)
{
    auto found = m_last.find(subject);
    if (found != m_last.end() && found.value() == cause)
        return false;
    m_last.insert(subject, cause);
    return true;
}

void RepeatedCauses::keepOnly(const QStringList &current)
{
    const QSet<QString> kept(current.begin(), current.end());
    for (auto it = m_last.begin(); it != m_last.end();) {
        if (kept.contains(it.key()))
            ++it;
        else
            it = m_last.erase(it);
    }
}
