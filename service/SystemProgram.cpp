/*
 * Runs a child process synchronously and folds each way it can fail into one Result. run()
 * resolves the name through locate(), starts the program with a minimal environment and waits
 * twice, for the start and for the end. Each early return leaves succeeded false and sets the
 * failure text.
 */
#include "SystemProgram.h"

#include <QDebug>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

QString SystemProgram::locate(const QString &program)
{
    // The system folders only: the search path of whoever started the service does not count.
    static const QStringList folders = { QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin"),
                                         QStringLiteral("/sbin"), QStringLiteral("/bin") };
    return QStandardPaths::findExecutable(program, folders);
}

SystemProgram::Result SystemProgram::run(const QString &program, const QStringList &arguments, int timeoutMs)
{
    Result result;
    const QString path = locate(program);
    if (path.isEmpty()) {
        result.failure = QStringLiteral("%1 not found").arg(program);
        return result;
    }
    QProcess process;
    // Starts empty, so nothing is inherited from the service. LC_ALL=C keeps the output
    // untranslated, which callers that parse it rely on.
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    environment.insert(QStringLiteral("PATH"), QStringLiteral("/usr/sbin:/usr/bin:/sbin:/bin"));
    process.setProcessEnvironment(environment);
    process.setProgram(path);
    process.setArguments(arguments);
    process.start(QIODevice::ReadOnly);
    if (!process.waitForStarted(timeoutMs)) {
        result.failure = QStringLiteral("%1 could not start").arg(program);
        return result;
    }
    // The timeout applies anew here, so a call can last nearly twice timeoutMs, plus up to a
    // second after a kill.
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(1000);
        result.output = process.readAllStandardOutput();
        result.failure = QStringLiteral("%1 timed out").arg(program);
        return result;
    }
    result.output = process.readAllStandardOutput();
    if (process.exitStatus() != QProcess::NormalExit) {
        result.failure = QStringLiteral("QProcess crashed");
        return result;
    }
    if (process.exitCode() != 0) {
        const QString errorText = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
        result.failure
            = QStringLiteral("%1 exited with code %2").arg(program, QString::number(process.exitCode()));
        if (!errorText.isEmpty())
            result.failure += QStringLiteral(": ") + errorText;
        return result;
    }
    result.succeeded = true;
    return result;
}
