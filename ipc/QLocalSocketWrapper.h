#pragma once

#include <QLocalSocket>
#include <QObject>
#include <QPointer>

/**
 * Owns one QLocalSocket and forwards its signals with itself as the first
 * argument, so a receiver serving several connections knows which one spoke.
 * Destroying the wrapper aborts the socket and schedules its deletion.
 */
class QLocalSocketWrapper : public QObject
{
    Q_OBJECT
public:
    QLocalSocketWrapper(QLocalSocket *socket, QObject *parent = nullptr);
    ~QLocalSocketWrapper() override;

    QLocalSocket *getLocalSocket() const { return m_socket; }

    /// Name of a socket error as written to the debug output.
    static const char *errorName(QLocalSocket::LocalSocketError socketError);

signals:
    void connected(QLocalSocketWrapper *pLocalSocketWrapper);
    void disconnected(QLocalSocketWrapper *pLocalSocketWrapper);
    void readyRead(QLocalSocketWrapper *pLocalSocketWrapper);
    void error(QLocalSocketWrapper *pLocalSocketWrapper, QLocalSocket::LocalSocketError socketError);

public slots:
    void onSocketConnected();
    void onSocketDisconnected();
    void onSocketReadyRead();
    void onSocketError(QLocalSocket::LocalSocketError socketError);

private:
    QPointer<QLocalSocket> m_socket;
};
