/*
 * While a CapturedMessages object lives, Qt's process-wide message handler appends each text to a
 * shared list, and a category filter lets the debug and info lines of "halvdesk.log" through. The
 * constructor empties the list and installs both; the destructor puts the earlier ones back. The
 * list and the saved filter are shared, so objects must not overlap.
 */
#include "CapturedMessages.h"

#include <QLoggingCategory>

namespace halvdesk::test {

namespace {
QMutex g_lock;
QStringList g_lines;
QLoggingCategory::CategoryFilter g_previousFilter = nullptr;

/// The log's every line reaches the handler, not only the warnings and errors it shows by default.
void everyLogLine(QLoggingCategory *category)
{
    // The earlier filter goes first, so its rules stand for other categories and the enabling
    // below has the last word.
    if (g_previousFilter)
        g_previousFilter(category);
    if (qstrcmp(category->categoryName(), "halvdesk.log") == 0) {
        category->setEnabled(QtDebugMsg, true);
        category->setEnabled(QtInfoMsg, true);
    }
}
} // namespace

CapturedMessages::CapturedMessages()
{
    {
        QMutexLocker locker(&g_lock);
        g_lines.clear();
    }
    m_previous = qInstallMessageHandler(&CapturedMessages::keep);
    g_previousFilter = QLoggingCategory::installFilter(&everyLogLine);
}

CapturedMessages::~CapturedMessages()
{
    QLoggingCategory::installFilter(g_previousFilter);
    g_previousFilter = nullptr;
    qInstallMessageHandler(m_previous);
}

QStringList CapturedMessages::lines() const
{
    QMutexLocker locker(&g_lock);
    return g_lines;
}

// Messages can come from several threads, hence the lock. The text is not passed on to the earlier
// handler.
void CapturedMessages::keep(QtMsgType, const QMessageLogContext &, const QString &text)
{
    QMutexLocker locker(&g_lock);
    g_lines << text;
}

} // namespace halvdesk::test
