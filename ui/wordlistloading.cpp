/*
 * Reads a recipe's lists away from the calling thread, then builds the run on the calling thread,
 * or passes on the message if the reading failed.
 */
#include "wordlistloading.h"

#include "core/engine/scramblerun.h"
#include "platform/workaside.h"

namespace quiffle {

engine::Result<std::unique_ptr<engine::ScrambleRun>>
openScrambleRunAside(const engine::Recipe &recipe)
{
    using Prepared = engine::Result<engine::Prepared>;
    Prepared prepared = Prepared::failed({}); // until the read gives its own
    // The lambda fills a local by reference, so runAside must not return before it ends.
    runAside([&] { prepared = engine::prepare(recipe); });
    if (!prepared)
        return engine::Result<std::unique_ptr<engine::ScrambleRun>>::failed(prepared.message());
    return std::make_unique<engine::ScrambleRun>(recipe, std::move(*prepared));
}

} // namespace quiffle
