#pragma once

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>

#include <atomic>
#include <functional>

class QLocalSocket;
class QThread;

/**
 * An in-process stand-in for halvdeskService on a thread of its own: connects
 * to the application's socket (retrying until it listens), records each
 * request and answers it through a handler. Replies can be held back and sent
 * late, sent blank, replaced by bytes that cannot start a frame, or collected
 * and sent in reverse order in one write.
 */
class FakeIpcService : public QObject
{
    Q_OBJECT
public:
    struct Request
    {
        quint32 seq;
        quint32 cmd;
        QByteArray data;
    };
    enum class Mode { Answer, Hold, Blank, Garbage };
    using Handler = std::function<QByteArray(const Request &)>;

    explicit FakeIpcService(const QString &serverPath, Handler handler = {});
    ~FakeIpcService() override;

    /// Connects (retrying every few milliseconds) from the service thread.
    void start();
    bool isConnected() const { return m_connected.load(); }
    /// Connections made so far, including ones the application closed again.
    int connectionCount() const { return m_connections.load(); }
    void setMode(Mode mode) { m_mode.store(mode); }
    /// Answers are written only once this many are due, newest first, in a single write.
    void setBatchSize(int size) { m_batchSize.store(size); }
    QList<Request> requests() const;
    /// Sends the replies held back so far.
    void releaseHeld();
    void disconnectFromServer();

private:
    class Endpoint;
    QThread *m_thread;
    Endpoint *m_endpoint;
    mutable QMutex m_mutex;
    QList<Request> m_requests;
    std::atomic<bool> m_connected { false };
    std::atomic<int> m_connections { 0 };
    std::atomic<Mode> m_mode { Mode::Answer };
    std::atomic<int> m_batchSize { 1 };
    friend class Endpoint;
};
