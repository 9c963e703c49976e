#pragma once

#include <QLocalServer>
#include <QLocalSocket>
#include <QObject>

/// Name under which the running instance listens for a second start.
constexpr const char *SingleAppServerName = "UNIQUE_VUROREDIV_SERVER_ID";

/**
 * Listens in the running instance; every connection of a process of the same
 * user is a request to show the main window (nothing is read from it). Each
 * connection is taken and closed, so requests keep arriving however many come
 * in one run. The socket is accessible to its user only.
 */
class SingleAppServer : public QObject
{
    Q_OBJECT
public:
    explicit SingleAppServer(const QString &name = QString::fromLatin1(SingleAppServerName),
                             QObject *parent = nullptr);

    bool isListening() const { return m_server.isListening(); }

signals:
    void sigShowWindowReq();

public slots:
    void onNewConnection();

private:
    QLocalServer m_server;
};

/// Used by a second instance: asks the running one to show its window.
class SingleAppClient : public QObject
{
    Q_OBJECT
public:
    explicit SingleAppClient(const QString &name = QString::fromLatin1(SingleAppServerName),
                             QObject *parent = nullptr);

    /// Starts the connection and returns; on Linux the connection is made (or fails) before it returns.
    /// True when the running instance was reached: a listener of the same user took the connection.
    bool sendShowWindowReq();

private:
    QString m_name;
    QLocalSocket m_socket;
};
