#include "ServiceInUseWatch.h"

#include "QIPCServiceInUse.h"

#include <QFileInfo>
#include <QTimer>

ServiceInUseWatch::ServiceInUseWatch(const QString &socketPath, QObject *parent, int intervalMs)
    : QObject(parent)
    , m_folder(QFileInfo(socketPath).path())
    , m_timer(new QTimer(this))
{
    connect(m_timer, &QTimer::timeout, this, &ServiceInUseWatch::look);
    m_serving = QIPCServiceInUse::serving(m_folder);
    m_timer->start(intervalMs);
}

void ServiceInUseWatch::look()
{
    const bool serving = QIPCServiceInUse::serving(m_folder);
    if (serving == m_serving)
        return;
    m_serving = serving;
    emit servingChanged(serving);
}
