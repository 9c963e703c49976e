#include "IsolatedEnvironment.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <cstdlib>

#include <atomic>

namespace halvdesk::test {

namespace {
void setPathVariable(const char *name, const QString &path)
{
    QDir().mkpath(path);
    qputenv(name, QFile::encodeName(path));
}
} // namespace

IsolatedEnvironment::IsolatedEnvironment()
    : m_home(QDir::tempPath() + QStringLiteral("/halvdesk-test-XXXXXX"))
{
    if (!m_home.isValid())
        qFatal("cannot create a temporary home for the test");
    const QString root = m_home.path();
    setPathVariable("HOME", root);
    setPathVariable("XDG_CONFIG_HOME", root + QStringLiteral("/config"));
    setPathVariable("XDG_DATA_HOME", root + QStringLiteral("/data"));
    setPathVariable("XDG_CACHE_HOME", root + QStringLiteral("/cache"));
    const QString runtime = root + QStringLiteral("/runtime");
    setPathVariable("XDG_RUNTIME_DIR", runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

IsolatedEnvironment::~IsolatedEnvironment() = default;

namespace {
std::atomic<bool> g_workLeftRunning { false };
} // namespace

void IsolatedEnvironment::noteWorkLeftRunning()
{
    g_workLeftRunning = true;
}

bool IsolatedEnvironment::workLeftRunning()
{
    return g_workLeftRunning.load();
}

QString buildDir()
{
    return qEnvironmentVariable("HALVDESK_BUILD_DIR", QStringLiteral(HALVDESK_DEFAULT_BUILD_DIR));
}

QString binaryDir()
{
    return buildDir() + QStringLiteral("/bin");
}

QString sourceDir()
{
    return qEnvironmentVariable("HALVDESK_SOURCE_DIR", QStringLiteral(HALVDESK_DEFAULT_SOURCE_DIR));
}

} // namespace halvdesk::test
