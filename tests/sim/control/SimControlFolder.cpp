/*
 * Hands words from one process to another through files in a shared folder. request() writes the
 * words under a .tmp name, renames the file to .req and polls until it is gone; take() looks at
 * .req files alone, so it passes over a half-written one, and deletes each after reading. That
 * deletion is the only answer a sender gets, so 0 means the words were taken, not that they were
 * obeyed.
 */
#include "SimControlFolder.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

#include <algorithm>

namespace SimControlFolder {

namespace {
const QString kReady = QStringLiteral(".req");
const QString kWriting = QStringLiteral(".tmp");
} // namespace

int request(const QString &folder, const QStringList &words, QString *error, int waitMs)
{
    // A word a line, so that a word may hold spaces (a key of two words: "hardware 1").
    const QByteArray text = words.join(QLatin1Char('\n')).toUtf8();
    // take() splits the text at newlines and skips empty parts, so a newline inside a word would
    // make two of it and an empty word would vanish.
    const bool wordsWhole = std::none_of(words.cbegin(), words.cend(), [](const QString &word) {
        return word.contains(QLatin1Char('\n')) || word.trimmed().isEmpty();
    });
    if (words.isEmpty() || text.size() > kMaxRequestBytes || !wordsWhole) {
        *error = QStringLiteral("a request is words of one line each, at most %1 bytes in all")
                     .arg(kMaxRequestBytes);
        return 1;
    }
    // The time first, so the emulator takes the requests in the order they came.
    const QString name = QStringLiteral("%1/%2-%3")
                             .arg(folder)
                             .arg(QDateTime::currentMSecsSinceEpoch(), 15, 10, QLatin1Char('0'))
                             .arg(QCoreApplication::applicationPid());
    QFile file(name + kWriting);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) || file.write(text) != text.size()) {
        *error = QStringLiteral("cannot write to %1").arg(folder);
        return 1;
    }
    file.close();
    if (!file.rename(name + kReady)) {
        QFile::remove(name + kWriting);
        *error = QStringLiteral("cannot write to %1").arg(folder);
        return 1;
    }
    const QDeadlineTimer deadline(waitMs);
    while (QFile::exists(name + kReady) && !deadline.hasExpired())
        QThread::msleep(10);
    if (QFile::exists(name + kReady)) {
        // Withdrawn, so that an emulator started later does not carry out a request already
        // reported as failed.
        QFile::remove(name + kReady);
        *error = QStringLiteral("no emulator serves %1").arg(folder);
        return 1;
    }
    return 0;
}

QList<QStringList> take(const QString &folder)
{
    QList<QStringList> requests;
    QDir dir(folder);
    const QStringList names = dir.entryList({ QLatin1Char('*') + kReady }, QDir::Files, QDir::Name);
    for (const QString &name : names) {
        QFile file(dir.filePath(name));
        QByteArray text;
        if (file.open(QIODevice::ReadOnly))
            text = file.read(kMaxRequestBytes).trimmed();
        file.close();
        // Ends the wait in request(), even for a file that could not be read or held no words.
        QFile::remove(dir.filePath(name));
        const QStringList words = QString::fromUtf8(text).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        if (!words.isEmpty())
            requests.append(words);
    }
    return requests;
}

} // namespace SimControlFolder
