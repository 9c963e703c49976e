#pragma once

#include "ChildProcess.h"

namespace HostPlatform {

/// How a host tool run ended.
using HostCommandResult = Qcommon::ChildProcessResult;

/**
 * Runs the host tools of this layer (udisksctl, umount) through the one
 * child-process runner: argument list, no shell, killed at the time limit.
 */
class HostCommand
{
public:
    static HostCommandResult run(const QString &program, const QStringList &arguments, int timeoutMs)
    {
        return Qcommon::ChildProcess::run(program, arguments, timeoutMs);
    }
    /// Full path of @p program on PATH; empty when it is not installed.
    static QString find(const QString &program) { return Qcommon::ChildProcess::find(program); }
};

} // namespace HostPlatform
