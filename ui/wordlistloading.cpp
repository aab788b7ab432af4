#include "wordlistloading.h"

#include "core/engine/scramblerun.h"
#include "platform/workaside.h"

namespace quiffle {

engine::Result<std::unique_ptr<engine::ScrambleRun>>
openScrambleRunAside(const engine::Recipe &recipe)
{
    using ListRead = engine::Result<std::shared_ptr<const WordList>>;
    ListRead list = ListRead::failed({}); // until the read gives its own
    runAside([&] { list = engine::loadWordList(recipe); });
    if (!list)
        return engine::Result<std::unique_ptr<engine::ScrambleRun>>::failed(list.message());
    return std::make_unique<engine::ScrambleRun>(recipe, std::move(*list));
}

} // namespace quiffle
