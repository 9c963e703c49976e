#pragma once

#include <QList>
#include <QMap>
#include <QMutex>
#include <QString>

/**
 * Remembers the stop requests the application sent and the enclosure accepted,
 * so that the event poll can tell "stopped by the user" from "finished" when a
 * scrubbing or bad-block scan ends. Calls may come from several threads.
 */
class stopEventTracker
{
public:
    struct StoppingEvent
    {
        int event = 0; ///< 95 scrubbing stopped, 49 bad-block scan stopped
        int raidIndex = 0; ///< RAID slot of the scrubbed group; 0 for a scan
        int port = 0; ///< disk slot of the scanned disk; 0 for scrubbing

        bool operator==(const StoppingEvent &other) const
        {
            return event == other.event && raidIndex == other.raidIndex && port == other.port;
        }
    };

    void addStopEvent(const QString &deviceId, const StoppingEvent &event);
    bool isEventExist(const QString &deviceId, const StoppingEvent &event) const;
    /// Removes every entry equal to @p event.
    void removeEvent(const QString &deviceId, const StoppingEvent &event);

private:
    mutable QMutex m_mutex;
    QMap<QString, QList<StoppingEvent>> m_events;
};
