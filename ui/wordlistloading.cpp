#include "wordlistloading.h"

#include <optional>

#include "core/engine/scramblerun.h"
#include "platform/workaside.h"

namespace quiffle {

engine::Result<std::unique_ptr<engine::ScrambleRun>>
openScrambleRunAside(const engine::Recipe &recipe)
{
    std::optional<engine::Result<std::shared_ptr<const WordList>>> list;
    runAside([&] { list.emplace(engine::loadWordList(recipe)); });
    if (!*list)
        return engine::Result<std::unique_ptr<engine::ScrambleRun>>::failed(list->message());
    return std::make_unique<engine::ScrambleRun>(recipe, std::move(**list));
}

} // namespace quiffle
