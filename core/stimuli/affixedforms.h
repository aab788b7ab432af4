// The words a Hunspell dictionary spells: the words its .dic lists, and the forms its
// .aff makes of them with their affix flags (trails, trailed, trailing of trail/DGS).
// Read by Debian's libhunspell.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "core/engine/result.h"

class Hunspell;

namespace quiffle::stimuli {

class AffixedForms
{
public:
    // The .aff beside `dicPath` (the same name, ending in .aff); none when there is
    // no such file. A file that is no text is refused.
    static engine::Result<std::unique_ptr<AffixedForms>> beside(const std::string &dicPath);
    ~AffixedForms();
    AffixedForms(const AffixedForms &) = delete;
    AffixedForms &operator=(const AffixedForms &) = delete;

    // Whether the dictionary spells `word` (UTF-8) as it stands or in lower case.
    // Safe to call from several threads.
    bool spells(std::string_view word) const;

    // The name of the .aff, without its folders.
    const std::string &name() const { return name_; }

private:
    AffixedForms(std::unique_ptr<Hunspell> speller, std::string name);
    bool spellsExactly(const std::string &word) const;

    std::unique_ptr<Hunspell> speller_;
    std::string name_;
    bool utf8_ = true;
    mutable std::mutex mutex_; // libhunspell keeps state of its own while it checks a word
};

} // namespace quiffle::stimuli
