#pragma once

#include <QHash>
#include <QString>

/**
 * What an explanation box says once its turn comes.
 *
 * A box a report raises waits behind the box or dialog open at the time, and the group it speaks
 * of may have changed meanwhile: rebuilt, Normal again, failed further or gone. At its turn the
 * box says what holds then: the box the group's state now raises, or none; and of two waiting
 * boxes that say the same of one group only the first comes out.
 *
 * GUI thread only; no widgets, so it is tested without the window.
 */
class ExplanationTurn
{
public:
    enum class Kind { None, Failed, Degraded, Rebuilding };

    /// A box raised and not yet shown.
    struct Waiting
    {
        Kind kind = Kind::None;
        QString deviceId;
        QString group; ///< the group's serial
        quint64 raised = 0;
    };

    /// The group's state when the box's turn comes.
    struct GroupNow
    {
        bool present = false; ///< the enclosure still lists the group
        unsigned char status = 0;
    };

    /// The box a group's status raises: failed (0; 11 a controller enclosure's failed group), degraded,
    /// rebuilding.
    static Kind kindOf(unsigned char status);
    /// The box due for one raised as @p raised, with the group as @p now is; None drops it.
    static Kind due(Kind raised, const GroupNow &now);

    /// Stamps a box raised now.
    Waiting raise(Kind kind, const QString &deviceId, const QString &group);
    /// The box to show at @p waiting's turn, None for none; a box shown is remembered, so that one
    /// saying the same, raised before it came out, is dropped.
    Kind take(const Waiting &waiting, const GroupNow &now);

private:
    quint64 m_clock = 0;
    QHash<QString, quint64> m_shown; ///< when each (enclosure, group, box) last came out
};
