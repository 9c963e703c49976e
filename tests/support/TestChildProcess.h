#pragma once

#include <QProcess>

#include <sys/types.h>

namespace halvdesk::test {

/**
 * A program a test runs beside itself (an emulator, the service) that ends with the test however the
 * test ends: the kernel kills it (SIGKILL) when the thread that started it ends, so a test that Qt's
 * watchdog aborts, or that crashes, leaves no emulator behind, root's ones included. Start it from a
 * thread that lives as long as it should (the test's main thread). The signal is set in the child
 * before it runs the program and survives that, but not a change of user (sudo, setpriv): a program
 * started that way does not end with the test.
 */
class TestChildProcess : public QProcess
{
public:
    explicit TestChildProcess(QObject *parent = nullptr);
    ~TestChildProcess() override;

protected:
    void setupChildProcess() override;

private:
    pid_t m_parent;
};

} // namespace halvdesk::test
