#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>

namespace halvdesk::test {

class LoopbackController;

/// Counts the requests the enclosure receives whose key contains @p part.
struct Requests
{
    Requests(LoopbackController &enclosure, const QString &part);
    QObject receiver;
    std::atomic<int> count { 0 };
};

/// Waits until the window has read the enclosure twice more: the passes that brought what the page shows
/// have been handled whole.
bool twoMorePasses(LoopbackController &enclosure);

/// Tells the enclosure @p words (a word and its arguments each) as its command line does; false (with a
/// warning) at the first it refuses.
bool tell(LoopbackController &enclosure, const QList<QStringList> &words);

} // namespace halvdesk::test
