#pragma once

#include <QObject>
#include <QString>

class QTimer;

/**
 * Watches whether the disk-access service is busy serving an application, by
 * the in-use file of the socket folder (QIPCServiceInUse): a waiting window can
 * then say why no USB enclosure comes. A look every interval; a change is
 * signalled on the thread the watch lives in.
 */
class ServiceInUseWatch : public QObject
{
    Q_OBJECT
public:
    static constexpr int DefaultIntervalMs = 1000;

    /// Watches the folder of the socket @p socketPath.
    explicit ServiceInUseWatch(const QString &socketPath, QObject *parent = nullptr,
                               int intervalMs = DefaultIntervalMs);

    bool serving() const { return m_serving; }

signals:
    void servingChanged(bool serving);

private:
    void look();

    QString m_folder;
    QTimer *m_timer;
    bool m_serving = false;
};
