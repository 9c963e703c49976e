#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace Qcommon {

/// How one child process run ended.
struct ChildProcessResult
{
    bool started = false; ///< the program was found and started
    bool finished = false; ///< it ended by itself within the time limit (not killed)
    bool normalExit = false; ///< it was not ended by a signal
    int exitCode = -1;
    QByteArray standardOutput;
    QByteArray standardError;

    /// Success is only a process that finished normally with exit code 0.
    bool succeeded() const { return started && finished && normalExit && exitCode == 0; }
};

/**
 * Runs a host program without a shell: a program found on PATH (or given by
 * path) and an argument list, so no name or path can change what runs. One
 * time limit covers starting and running; a process still running at the
 * limit is killed and counts as not finished. Blocks the calling thread.
 */
class ChildProcess
{
public:
    static ChildProcessResult run(const QString &program, const QStringList &arguments, int timeoutMs);
    /// Full path of @p program on PATH; empty when it is not installed.
    static QString find(const QString &program);
};

} // namespace Qcommon
