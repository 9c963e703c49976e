/*
 * Prepares an emulated enclosure that already has a mirror, and finds an enclosure's item in the
 * dashboard's selector.
 */
#include "TwoEnclosures.h"

#include "EnclosureSim.h"
#include "JourneyApp.h"
#include "LoopbackController.h"
#include "MainPage.h"

#include <QComboBox>

namespace halvdesk::test {

std::unique_ptr<LoopbackController> mirroredEnclosure(int number)
{
    auto enclosure = std::make_unique<LoopbackController>(LoopbackController::freeHdds(4), number);
    enclosure->sim()->withState([](EnclosureSimulation::EnclosureSim &sim) {
        sim.storage.taskMsPerPercent = 0;
        // The pool is made first, as the LUN is put on what addPool() returns.
        sim.storage.addLun(sim.storage.addPool(1, { 1, 2 }), QStringLiteral("LUN_1"), 500);
    });
    return enclosure;
}

int selectorItemOf(JourneyApp &app, const LoopbackController &enclosure)
{
    const QComboBox *selector = app.mainPage()->deviceSelector();
    int found = -1;
    for (int i = 0; i < selector->count(); ++i) {
        // The " #" ends the name, so "KV-518CT-Lab-1" does not match "KV-518CT-Lab-10 #2".
        if (selector->itemText(i).startsWith(enclosure.name() + QStringLiteral(" #")))
            found = found < 0 ? i : -2;
    }
    return found;
}

} // namespace halvdesk::test
