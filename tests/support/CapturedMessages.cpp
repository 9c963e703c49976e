#include "CapturedMessages.h"

namespace halvdesk::test {

namespace {
QMutex g_lock;
QStringList g_lines;
} // namespace

CapturedMessages::CapturedMessages()
{
    QMutexLocker locker(&g_lock);
    g_lines.clear();
    m_previous = qInstallMessageHandler(&CapturedMessages::keep);
}

CapturedMessages::~CapturedMessages()
{
    qInstallMessageHandler(m_previous);
}

QStringList CapturedMessages::lines() const
{
    QMutexLocker locker(&g_lock);
    return g_lines;
}

void CapturedMessages::keep(QtMsgType, const QMessageLogContext &, const QString &text)
{
    QMutexLocker locker(&g_lock);
    g_lines << text;
}

} // namespace halvdesk::test
