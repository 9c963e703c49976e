#pragma once

#include <QString>
#include <QTemporaryDir>

namespace halvdesk::test {

/**
 * A fresh temporary home for one test process: HOME, XDG_CONFIG_HOME,
 * XDG_DATA_HOME, XDG_CACHE_HOME and XDG_RUNTIME_DIR point into it, and the
 * offscreen platform is chosen unless the caller set another one.
 * Construct it before the Q*Application object.
 */
class IsolatedEnvironment
{
public:
    IsolatedEnvironment();
    ~IsolatedEnvironment();

    QString home() const { return m_home.path(); }
    /// Removes the temporary home now (the destructor does it otherwise).
    void remove() { m_home.remove(); }

    /// Called where work a test started still runs past it (a window an exit kept, as the program keeps
    /// it): the process then ends, once its tests are over, without taking down what that work uses, as
    /// the program ends.
    static void noteWorkLeftRunning();
    static bool workLeftRunning();

private:
    QTemporaryDir m_home;
};

/// Path of the build tree's bin/ folder (the deliverables under test).
QString binaryDir();
/// Path of the build tree (HALVDESK_BUILD_DIR, set by CTest).
QString buildDir();
/// Path of the source tree (HALVDESK_SOURCE_DIR, set by CTest).
QString sourceDir();

} // namespace halvdesk::test
