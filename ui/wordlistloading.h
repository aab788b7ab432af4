// A run's lists (the word list, the words to keep) read off the window's thread, so
// that a big list does not freeze the window.
#pragma once

#include <memory>

#include "core/engine/recipe.h"
#include "core/engine/result.h"

namespace quiffle {

namespace engine {
class ScrambleRun;
}

// engine::ScrambleRun::open, with the recipe prepared aside (runAside). The run is
// made on the window's thread: one without a seed takes the shared generator's.
engine::Result<std::unique_ptr<engine::ScrambleRun>>
openScrambleRunAside(const engine::Recipe &recipe);

} // namespace quiffle
