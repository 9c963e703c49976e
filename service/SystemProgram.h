#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

/**
 * Runs one system program from the system folders with an argument list (no
 * shell) and the C locale, and waits for it a bounded time. Only a program
 * that finished normally with exit code 0 counts as success.
 */
class SystemProgram
{
public:
    static constexpr int DefaultTimeoutMs = 5000;

    struct Result
    {
        bool succeeded = false;
        QByteArray output; ///< standard output as far as it arrived
        QString failure; ///< why it failed, for the reply; empty on success
    };

    static Result run(const QString &program, const QStringList &arguments, int timeoutMs = DefaultTimeoutMs);
    /// Absolute path of @p program in the system folders; empty when it is not there.
    static QString locate(const QString &program);
};
