#include "FakeTools.h"

#include <QDir>
#include <QFile>

namespace halvdesk::test {

FakeTools::FakeTools()
    : m_savedPath(qgetenv("PATH"))
    , m_savedArgsFile(qgetenv("FAKE_ARGS_FILE"))
{
    qputenv("FAKE_ARGS_FILE", QFile::encodeName(argsFile()));
}

FakeTools::~FakeTools()
{
    qputenv("PATH", m_savedPath);
    if (m_savedArgsFile.isNull())
        qunsetenv("FAKE_ARGS_FILE");
    else
        qputenv("FAKE_ARGS_FILE", m_savedArgsFile);
}

bool FakeTools::install(const QStringList &names, const QByteArray &script, const QByteArray &morePath)
{
    const QString dir = m_dir.filePath(QStringLiteral("tools"));
    QDir(dir).removeRecursively();
    if (!QDir().mkpath(dir))
        return false;
    for (const QString &name : names) {
        QFile file(dir + QLatin1Char('/') + name);
        if (!file.open(QIODevice::WriteOnly) || file.write(script) != script.size())
            return false;
        file.close();
        if (!file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
            return false;
    }
    qputenv("PATH", morePath.isEmpty() ? QFile::encodeName(dir) : QFile::encodeName(dir) + ':' + morePath);
    return true;
}

QString FakeTools::argsFile() const
{
    return m_dir.filePath(QStringLiteral("args"));
}

QStringList FakeTools::recordedArguments() const
{
    QFile file(argsFile());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    text.chop(1);
    return text.split(QLatin1Char('\n'));
}

void FakeTools::clearRecord()
{
    QFile::remove(argsFile());
}

} // namespace halvdesk::test
