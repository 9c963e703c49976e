#pragma once

#include <QString>
#include <QThread>

#include <atomic>
#include <functional>

/**
 * Runs one initialisation or storage restore of a controller enclosure: takes
 * the facade's handle flag, lets the facade run the operation (which waits for
 * the restart), marks the enclosure initialised and fills the progress up.
 * A run whose enclosure is not registered once it has restarted ends with
 * ProgressMessage::EnclosureLeft; a run stopped for the program's exit reports nothing.
 */
class InitDeviceThread : public QThread
{
    Q_OBJECT

public:
    /// Marks the enclosure at a network address initialised and waits for the poll; true when it changed.
    using InitStatusUpdater = std::function<bool(const QString &address, bool initialised)>;

    explicit InitDeviceThread(QObject *parent = nullptr)
        : QThread(parent)
    {
    }
    ~InitDeviceThread() override;

    /// Parameters of the next run; ignored while a run is under way.
    void setParameters(const QString &serial, const QString &address, bool recover);
    QString serial() const { return m_serial; }
    bool recover() const { return m_recover; }

    /// Set by the page's owner; called on the worker thread.
    InitStatusUpdater updateInitStatus;

    /// The program ends: the run stops at its next check (at least once a second) and reports
    /// nothing, so that no box opens while the program ends. Any thread.
    void requestStop() { m_stop.store(true); }

signals:
    void UpdateFinish(bool success, int result);

protected:
    void run() override;

private:
    bool stopping() const;
    QString m_serial;
    QString m_address;
    bool m_recover = false;
    std::atomic<bool> m_stop { false };
};
