// The whole-text pass under either letter rule, for callers that hold the rule as a
// value (the window's Options item).
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "core/scramble/letterrule.h"
#include "core/scramble/scrambler.h"
#include "core/scramble/unicodescrambler.h"

namespace quiffle {

template <class OnProgress, class ShouldStop>
std::string scrambleTextBy(LetterRule rule, std::string_view text, OnProgress &&onProgress,
                           ShouldStop &&shouldStop)
{
    if (rule == LetterRule::unicode)
        return scrambleUnicodeText(text, std::forward<OnProgress>(onProgress),
                                   std::forward<ShouldStop>(shouldStop));
    return ScrambleText(text, std::forward<OnProgress>(onProgress),
                        std::forward<ShouldStop>(shouldStop));
}

} // namespace quiffle
