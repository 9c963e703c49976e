#pragma once

#include <memory>

namespace halvdesk::test {

class JourneyApp;
class LoopbackController;

/// Enclosure number @p number with a mirror on disks 1 and 2 (its LUN made) and two free disks; its tasks
/// take no time.
std::unique_ptr<LoopbackController> mirroredEnclosure(int number);

/// The dashboard selector's item for @p enclosure, its name and number ("KV-518CT-Lab-1 #1"); -1 without
/// one, -2 when more than one item reads so.
int selectorItemOf(JourneyApp &app, const LoopbackController &enclosure);

} // namespace halvdesk::test
