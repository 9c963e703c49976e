#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>

namespace halvdesk::test {

/**
 * An Xvfb of the test's own on a display it picks itself, ended with the object.
 */
class PrivateXServer
{
public:
    /// Whether Xvfb is installed; a test without it skips.
    static bool available();

    PrivateXServer() = default;
    ~PrivateXServer();
    PrivateXServer(const PrivateXServer &) = delete;
    PrivateXServer &operator=(const PrivateXServer &) = delete;

    /// Starts the server with one screen of @p geometry ("WxHxD"); false when it gave no display.
    bool start(const QString &geometry);
    /// ":N", empty before a successful start().
    QByteArray display() const { return m_display; }

private:
    QProcess m_server;
    QByteArray m_display;
};

} // namespace halvdesk::test
