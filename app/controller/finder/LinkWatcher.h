#pragma once

#include <QObject>

class QSocketNotifier;

/**
 * Tells when a network link appears, changes (carrier) or goes away: a
 * NETLINK_ROUTE socket subscribed to link messages (RTM_NEWLINK, RTM_DELLINK).
 * Lives on the GUI thread; without netlink it stays silent.
 */
class LinkWatcher : public QObject
{
    Q_OBJECT
public:
    explicit LinkWatcher(QObject *parent = nullptr);
    ~LinkWatcher() override;
    bool isWatching() const { return m_fd >= 0; }

signals:
    void linksChanged();

private:
    void drain();

    int m_fd = -1;
    QSocketNotifier *m_notifier = nullptr;
};
