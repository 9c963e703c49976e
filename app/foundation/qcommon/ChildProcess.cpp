#include "ChildProcess.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>

namespace Qcommon {

QString ChildProcess::find(const QString &program)
{
    return QStandardPaths::findExecutable(program);
}

ChildProcessResult ChildProcess::run(const QString &program, const QStringList &arguments, int timeoutMs)
{
    ChildProcessResult result;
    const QString path = program.contains(QLatin1Char('/')) ? program : find(program);
    if (path.isEmpty())
        return result;

    // One limit for starting and running together (remainingTime() is -1 for no limit).
    const QDeadlineTimer deadline(timeoutMs);
    QProcess process;
    process.setProgram(path);
    process.setArguments(arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(QIODevice::ReadOnly);
    if (!process.waitForStarted(int(deadline.remainingTime()))) {
        if (process.error() == QProcess::FailedToStart)
            return result;
        // Forked but not yet running when the limit ran out (a loaded machine): a time-out,
        // not a tool that cannot be started.
        result.started = true;
        process.kill();
        process.waitForFinished(-1);
        return result;
    }
    result.started = true;

    // waitForFinished() is also false for a process that ended before the call, so ask its state.
    if (!process.waitForFinished(int(deadline.remainingTime())) && process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(-1);
    } else {
        result.finished = true;
        result.normalExit = process.exitStatus() == QProcess::NormalExit;
        result.exitCode = process.exitCode();
    }
    result.standardOutput = process.readAllStandardOutput();
    result.standardError = process.readAllStandardError();
    return result;
}

} // namespace Qcommon
