/*
 * Lets a test follow a simulated enclosure by counting the requests whose key contains a given
 * text, and steer it with control words.
 */
#include "EnclosureRequests.h"

#include "ControlWords.h"
#include "LoopbackController.h"

#include <QTest>

namespace halvdesk::test {

Requests::Requests(LoopbackController &enclosure, const QString &part)
{
    QObject::connect(enclosure.sim(), &EnclosureSimulation::EnclosureSim::requestReceived, &receiver,
                     [this, part](const QString &key) { count += key.contains(part) ? 1 : 0; });
}

// Reads from before the call do not count, so the time between the two counted ones lies wholly
// after it.
bool twoMorePasses(LoopbackController &enclosure)
{
    Requests reads(enclosure, QStringLiteral("disk_manage.cgi extra_get"));
    return QTest::qWaitFor([&] { return reads.count >= 2; }, 60000);
}

// Stops at the first refused word; those before it stay applied.
bool tell(LoopbackController &enclosure, const QList<QStringList> &words)
{
    for (const QStringList &word : words) {
        const QString refused = EnclosureSimulation::applyControlWords(*enclosure.sim(), word);
        if (!refused.isEmpty()) {
            qWarning("%s: %s", qPrintable(word.join(QLatin1Char(' '))), qPrintable(refused));
            return false;
        }
    }
    return true;
}

} // namespace halvdesk::test
