#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

namespace halvdesk::test {

/**
 * A copy of one of the build's programs and of the build's libraries it loads, in a folder of its
 * own that every user may enter. A test that runs a program as another user runs the copy: that
 * user may not reach the build tree at all (a checkout in a home folder of mode 0700).
 */
class ProgramCopy
{
public:
    /// Copies @p name from the build's bin/ folder; error() tells what failed.
    explicit ProgramCopy(const QString &name);

    bool isValid() const { return m_error.isEmpty(); }
    QString error() const { return m_error; }
    /// The copied program.
    QString program() const { return m_program; }
    /// The folder of the copied libraries: the loader must look there first (LD_LIBRARY_PATH).
    QString libraryFolder() const { return m_libraries; }
    /// @p environment with the copied libraries found first.
    QProcessEnvironment environment(QProcessEnvironment environment
                                    = QProcessEnvironment::systemEnvironment()) const;

private:
    bool copyLibraries(const QString &original);

    QTemporaryDir m_folder;
    QString m_program;
    QString m_libraries;
    QString m_error;
};

} // namespace halvdesk::test
