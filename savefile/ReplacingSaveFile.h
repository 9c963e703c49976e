#pragma once

#include <QCoreApplication>
#include <QIODevice>
#include <QString>

#include <memory>

class QFile;

/**
 * Saves to a path the user chose, as QSaveFile does: the content goes to a new
 * file beside the name, which takes the name only when commit() succeeds, so a
 * failed or cancelled save leaves what was there. Unlike QSaveFile it never
 * follows a link at the name: the new file replaces the link itself, and the
 * file the link points to (which another user may have aimed at the user's own
 * files) is never written. A plain file at the name keeps its permissions.
 */
class ReplacingSaveFile : public QIODevice
{
    // Its reasons are shown to the user (after "cannot be saved as ..."): they are translated.
    Q_DECLARE_TR_FUNCTIONS(ReplacingSaveFile)

public:
    explicit ReplacingSaveFile(const QString &name);
    /// Discards the new file unless it was committed.
    ~ReplacingSaveFile() override;

    QString fileName() const { return m_name; }

    /// Write-only (Truncate is implied). Other modes are refused, as are a folder at the name and a
    /// name of another user's in a sticky folder (which the new file could not replace).
    bool open(OpenMode mode) override;
    /// Makes commit() fail: the name keeps what it had.
    void cancelWriting();
    /// Writes the new file out and puts it at the name. False, with the name left as it was,
    /// when anything failed since open().
    bool commit();
    /// Same as cancelWriting() followed by the end of writing: nothing is saved.
    void close() override;

    bool isSequential() const override { return false; }
    qint64 size() const override;
    bool seek(qint64 offset) override;

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 size) override;

private:
    bool fail(const QString &text);
    void discard();

    QString m_name;
    QString m_newName;
    std::unique_ptr<QFile> m_file;
    bool m_failed = false;
};
