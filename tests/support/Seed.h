#pragma once

#include <QRandomGenerator>
#include <QString>
#include <QtGlobal>

namespace halvdesk::test {

/**
 * The seed of a randomised test, printed so that a failure can be replayed: the value of
 * HALVDESK_TEST_SEED when it is set, else a fresh one.
 */
inline quint32 testSeed()
{
    bool given = false;
    quint32 seed = qEnvironmentVariable("HALVDESK_TEST_SEED").toUInt(&given);
    if (!given)
        seed = QRandomGenerator::global()->generate();
    qInfo("random seed %u (HALVDESK_TEST_SEED=%u replays it)", seed, seed);
    return seed;
}

} // namespace halvdesk::test
