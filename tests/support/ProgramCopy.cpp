#include "ProgramCopy.h"

#include "IsolatedEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

namespace halvdesk::test {

namespace {

constexpr auto Enterable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
    | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;

} // namespace

ProgramCopy::ProgramCopy(const QString &name)
{
    const QString original = binaryDir() + QLatin1Char('/') + name;
    if (!m_folder.isValid()) {
        m_error = QStringLiteral("no temporary folder: %1").arg(m_folder.errorString());
        return;
    }
    m_program = m_folder.filePath(QStringLiteral("bin/") + name);
    m_libraries = m_folder.filePath(QStringLiteral("lib"));
    if (!QDir().mkpath(QFileInfo(m_program).path()) || !QDir().mkpath(m_libraries)) {
        m_error = QStringLiteral("cannot make the folders of the copy in %1").arg(m_folder.path());
        return;
    }
    for (const QString &folder : { m_folder.path(), QFileInfo(m_program).path(), m_libraries }) {
        if (!QFile::setPermissions(folder, Enterable)) {
            m_error = QStringLiteral("cannot open %1 to every user").arg(folder);
            return;
        }
    }
    if (!QFile::copy(original, m_program) || !QFile::setPermissions(m_program, Enterable)) {
        m_error = QStringLiteral("cannot copy %1").arg(original);
        return;
    }
    copyLibraries(original);
}

bool ProgramCopy::copyLibraries(const QString &original)
{
    // The loader lists what it would load, without running the program.
    QProcess loader;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LD_TRACE_LOADED_OBJECTS"), QStringLiteral("1"));
    loader.setProcessEnvironment(environment);
    loader.start(original, QStringList());
    if (!loader.waitForFinished(30000) || loader.exitStatus() != QProcess::NormalExit
        || loader.exitCode() != 0) {
        m_error = QStringLiteral("the loader could not list the libraries of %1").arg(original);
        return false;
    }
    // "\tlibname.so.1 => /path/to/libname.so.1 (0x...)": only the build's own are copied.
    static const QRegularExpression line(QStringLiteral("^\\s*(\\S+) => (/\\S+) \\(0x[0-9a-f]+\\)$"));
    const QString build = QDir(buildDir()).canonicalPath() + QLatin1Char('/');
    const QStringList lines = QString::fromLocal8Bit(loader.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (const QString &text : lines) {
        const QRegularExpressionMatch match = line.match(text);
        if (!match.hasMatch())
            continue;
        const QString library = QFileInfo(match.captured(2)).canonicalFilePath();
        if (!library.startsWith(build))
            continue;
        const QString copy = m_libraries + QLatin1Char('/') + match.captured(1);
        if (!QFile::copy(library, copy) || !QFile::setPermissions(copy, Enterable)) {
            m_error = QStringLiteral("cannot copy %1").arg(library);
            return false;
        }
    }
    return true;
}

QProcessEnvironment ProgramCopy::environment(QProcessEnvironment environment) const
{
    const QString earlier = environment.value(QStringLiteral("LD_LIBRARY_PATH"));
    environment.insert(QStringLiteral("LD_LIBRARY_PATH"),
                       earlier.isEmpty() ? m_libraries : m_libraries + QLatin1Char(':') + earlier);
    return environment;
}

} // namespace halvdesk::test
