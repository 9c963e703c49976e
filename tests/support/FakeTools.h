#pragma once

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>

namespace halvdesk::test {

/**
 * A folder of stand-in host tools, put first on PATH while it lives. The tools'
 * scripts find the file to record their arguments in as $FAKE_ARGS_FILE.
 */
class FakeTools
{
public:
    FakeTools();
    ~FakeTools();
    FakeTools(const FakeTools &) = delete;
    FakeTools &operator=(const FakeTools &) = delete;

    /// Replaces the tools by @p names, each running @p script; PATH becomes the folder, then @p morePath.
    bool install(const QStringList &names, const QByteArray &script,
                 const QByteArray &morePath = QByteArray());
    QString argsFile() const;
    /// The lines a tool recorded; empty when none ran since the last clearRecord().
    QStringList recordedArguments() const;
    void clearRecord();

private:
    QTemporaryDir m_dir;
    QByteArray m_savedPath;
    QByteArray m_savedArgsFile;
};

} // namespace halvdesk::test
