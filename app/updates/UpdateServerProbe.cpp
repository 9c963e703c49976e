/*
 * Keeps the last known answer on whether the update server accepts a TCP connection, and renews it
 * without blocking. isReachable() returns the stored answer and calls start() when it has gone
 * stale and no socket is under way. Whichever comes first of connection, error and timeout reaches
 * takeAnswer(), which drops the socket, stamps the time and emits answered() only if the answer
 * changed. A release check's finding enters by the same path through takeCheckAnswer().
 */
#include "UpdateServerProbe.h"

#include "CheckUpdateRequest.h"
#include "Clock.h"
#include "FWUpdateNotification.h"
#include "UpdateRecords.h"

#include <QNetworkInterface>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

namespace {
UpdateServerProbe *installedProbe = nullptr;
}

UpdateServerProbe *UpdateServerProbe::instance()
{
    static UpdateServerProbe tcpProbe;
    return installedProbe ? installedProbe : &tcpProbe;
}

void UpdateServerProbe::setInstance(UpdateServerProbe *probe)
{
    installedProbe = probe;
}

UpdateServerProbe::Answer UpdateServerProbe::answer() const
{
    if (m_reachable)
        return Answer::Reachable;
    return networkAvailable() ? Answer::ServerUnreachable : Answer::NoNetwork;
}

QString UpdateServerProbe::serverHost()
{
    return QUrl(FWUpdateNotification::descriptionUrl()).host();
}

bool UpdateServerProbe::networkAvailable()
{
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &interface : interfaces) {
        const QNetworkInterface::InterfaceFlags flags = interface.flags();
        if ((flags & QNetworkInterface::IsUp) && (flags & QNetworkInterface::IsRunning)
            && !(flags & QNetworkInterface::IsLoopBack) && !interface.addressEntries().isEmpty())
            return true;
    }
    return false;
}

void UpdateServerProbe::takeCheckAnswer(unsigned char serverAnswer)
{
    if (serverAnswer != _FW_UPDTAE_NOTIFICATION_CTX_::ServerNotAsked)
        takeAnswer(serverAnswer == _FW_UPDTAE_NOTIFICATION_CTX_::ServerAnswered);
}

void UpdateServerProbe::takeAnswer(bool reachable)
{
    if (m_socket) {
        // Done with, or its answer would be older than this one.
        m_socket->disconnect(this);
        // This may run inside a signal of this very socket, so it is deleted later, from the event
        // loop. Releasing it at once leaves m_socket empty, which lets isReachable() start the
        // next probe.
        m_socket.release()->deleteLater();
    }
    m_answeredAt = Qcommon::Clock::instance()->monotonicMs();
    const bool changed = reachable != m_reachable;
    m_reachable = reachable;
    if (changed)
        emit answered(reachable);
}

bool UpdateServerProbe::isReachable()
{
    const qint64 now = Qcommon::Clock::instance()->monotonicMs();
    // An answer taken at 10000 ms serves until 70000; a call at 70001 starts a new probe.
    if (!m_socket && (m_answeredAt < 0 || now - m_answeredAt > kKeepMs))
        start();
    return m_reachable;
}

void UpdateServerProbe::start()
{
    const QUrl url(FWUpdateNotification::descriptionUrl());
    if (CheckUpdateWorker::isUnconfiguredHost(url.host())) {
        takeAnswer(false);
        return;
    }
    m_socket = std::make_unique<QTcpSocket>();
    QTcpSocket *socket = m_socket.get();
    auto finish = [this, socket](bool reachable) {
        // The timer is not cut off by disconnect(this), so a socket already given up can still
        // call this; the comparison ignores it.
        if (m_socket.get() == socket)
            takeAnswer(reachable);
    };
    connect(socket, &QTcpSocket::connected, this, [finish] { finish(true); });
    connect(socket, &QAbstractSocket::errorOccurred, this, [finish] { finish(false); });
    QTimer::singleShot(kTimeoutMs, socket, [finish] { finish(false); });
    socket->connectToHost(url.host(), static_cast<quint16>(url.port(443)));
}
