#pragma once

#include <QList>
#include <QString>
#include <QStringList>

/**
 * Words for a running emulator, left as files in a folder it watches: the command line
 * writes one request (its words, one a line, so that a word may hold spaces) and waits until the emulator
 * took it; the emulator takes the requests in the order they came. A file is read only once whole (written
 * under another name, then renamed), and a request never carries more than kMaxRequestBytes.
 */
namespace SimControlFolder {

constexpr int kMaxRequestBytes = 4096;

/// Leaves @p words for the emulator serving @p folder and waits up to @p waitMs for it to take
/// them. 0 once taken; otherwise 1 with @p error saying why.
int request(const QString &folder, const QStringList &words, QString *error, int waitMs = 10000);

/// Takes (reads and removes) the requests left in @p folder, oldest first.
QList<QStringList> take(const QString &folder);

} // namespace SimControlFolder
