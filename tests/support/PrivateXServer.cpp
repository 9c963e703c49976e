#include "PrivateXServer.h"

#include <QStandardPaths>

namespace halvdesk::test {

namespace {
QString xvfbPath()
{
    return QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
}
} // namespace

bool PrivateXServer::available()
{
    return !xvfbPath().isEmpty();
}

PrivateXServer::~PrivateXServer()
{
    if (m_server.state() == QProcess::NotRunning)
        return;
    m_server.terminate();
    if (!m_server.waitForFinished(10000)) {
        m_server.kill();
        m_server.waitForFinished(5000);
    }
}

bool PrivateXServer::start(const QString &geometry)
{
    m_server.setProcessChannelMode(QProcess::SeparateChannels);
    // -displayfd 1: the server picks a free display and writes its number once it listens.
    m_server.start(xvfbPath(),
                   { QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                     QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"), geometry });
    if (!m_server.waitForStarted())
        return false;
    QByteArray number;
    while (!number.contains('\n') && m_server.waitForReadyRead(30000))
        number += m_server.readAllStandardOutput();
    if (!number.contains('\n'))
        return false;
    m_display = ':' + number.trimmed();
    return true;
}

} // namespace halvdesk::test
