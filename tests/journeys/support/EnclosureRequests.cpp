#include "EnclosureRequests.h"

#include "LoopbackController.h"

#include <QTest>

namespace halvdesk::test {

Requests::Requests(LoopbackController &enclosure, const QString &part)
{
    QObject::connect(enclosure.sim(), &EnclosureSimulation::EnclosureSim::requestReceived, &receiver,
                     [this, part](const QString &key) { count += key.contains(part) ? 1 : 0; });
}

bool twoMorePasses(LoopbackController &enclosure)
{
    Requests reads(enclosure, QStringLiteral("disk_manage.cgi extra_get"));
    return QTest::qWaitFor([&] { return reads.count >= 2; }, 60000);
}

} // namespace halvdesk::test
