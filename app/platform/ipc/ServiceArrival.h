#pragma once

#include <QObject>

#include <functional>

class QTimer;

/**
 * Whether the disk-access service is just becoming this window's: from the moment a service seen busy
 * with another window is free (it comes within its reconnect pause), or connects, until the first
 * scan asked for after the connection has ended. Meanwhile the no-device page says the enclosures are
 * being read, instead of advice about cables that may well be fine. A service that has not come
 * within the bound after it went free is no longer awaited; one that goes away ends it too.
 */
class ServiceArrival : public QObject
{
    Q_OBJECT

public:
    /// The service comes within its 3 s reconnect pause and its greeting, on a busy machine too; much
    /// later, it is not coming.
    static constexpr int kBoundMs = 15000;
    /// How often the scan's end is looked for once connected.
    static constexpr int kLookMs = 200;

    explicit ServiceArrival(QObject *parent = nullptr, int boundMs = kBoundMs);

    bool arriving() const { return m_arriving; }

    /// The service that served another window is free, and this window is not connected.
    void serviceFreed();
    /// The service connected; @p scanDone tells once the first scan asked for since then has ended.
    void serviceConnected(std::function<bool()> scanDone);
    /// The service went away (or this window never got it).
    void serviceLost();

signals:
    void arrivingChanged(bool arriving);

private:
    void look();
    void setArriving(bool arriving);

    QTimer *m_bound;
    QTimer *m_look;
    std::function<bool()> m_scanDone;
    bool m_connected = false;
    bool m_arriving = false;
};
