#pragma once

namespace Qcommon {

/**
 * Registers the compiled-in images (":/images/...") of the application.
 * The resources live in a static library, whose registration code the linker
 * would otherwise drop; every widget that shows an image calls this first.
 * Safe to call any number of times, from any thread.
 */
void initResources();

} // namespace Qcommon
