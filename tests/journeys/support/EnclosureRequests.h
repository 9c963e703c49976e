#pragma once

#include <QObject>
#include <QString>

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

} // namespace halvdesk::test
