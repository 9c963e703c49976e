#include "TestChildProcess.h"

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace halvdesk::test {

TestChildProcess::TestChildProcess(QObject *parent)
    : QProcess(parent)
    , m_parent(::getpid())
{
}

TestChildProcess::~TestChildProcess()
{
    // As QProcess's own destructor would, but while this object is still whole.
    if (state() != NotRunning) {
        kill();
        waitForFinished(10000);
    }
}

void TestChildProcess::setupChildProcess()
{
    // In the child, between fork and exec: only calls that are safe there.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The test may have ended before the signal was set.
    if (::getppid() != m_parent)
        ::_exit(127);
}

} // namespace halvdesk::test
