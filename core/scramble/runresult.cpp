/*
 * Trims a run's result to whole characters, then drops a last CR if what remains is shorter than
 * the source.
 */
#include "core/scramble/runresult.h"

#include "core/text/utf8.h"

namespace quiffle {

std::string_view shownRunResult(std::string_view result, std::size_t sourceSize)
{
    std::string_view shown = completeUtf8Prefix(result);
    if (shown.size() < sourceSize && !shown.empty() && shown.back() == '\r')
        shown.remove_suffix(1);
    return shown;
}

} // namespace quiffle
