#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace HostPlatform {

/// How a host tool run ended.
struct HostCommandResult
{
    bool started = false;  ///< the program was found and started
    bool finished = false; ///< it ended by itself within the time limit (not crashed, not killed)
    int exitCode = -1;
    QByteArray standardOutput;
    QByteArray standardError;

    /// Success is only a finished process with exit code 0.
    bool succeeded() const { return started && finished && exitCode == 0; }
};

/**
 * Runs host tools without a shell: a program found on PATH and an argument
 * list, so no name or path can change what runs. A process still running at
 * the time limit is killed and counts as failed.
 */
class HostCommand
{
public:
    static HostCommandResult run(const QString &program, const QStringList &arguments, int timeoutMs);
    /// Full path of @p program on PATH; empty when it is not installed.
    static QString find(const QString &program);
};

} // namespace HostPlatform
