/*
 * Answers whether a Hunspell dictionary accepts a word, including forms built by its affix rules.
 * beside() checks the .aff and opens the speller, and the constructor notes whether the dictionary
 * works in UTF-8. Each lookup then goes through spells() to spellsExactly(), which converts the
 * word if needed and asks the speller under a lock.
 */
#include "core/stimuli/affixedforms.h"

#include <filesystem>
#include <hunspell.hxx>
#include <system_error>

#include <unicode/ucnv.h>

#include "core/options/wordlist.h"
#include "core/stimuli/listfiles.h"
#include "core/text/englishtexts.h"

namespace quiffle::stimuli {

namespace {

using Opened = engine::Result<std::unique_ptr<AffixedForms>>;

// The word in the dictionary's own encoding; empty when that encoding has no
// spelling of it (a word in Cyrillic against a Latin-1 dictionary).
std::string inEncoding(const std::string &utf8, const std::string &encoding)
{
    // This call only measures: with no room for output, ICU reports a buffer overflow and returns
    // the length needed. Any other failure, such as an encoding name ICU doesn't know, ends here.
    UErrorCode status = U_ZERO_ERROR;
    const int32_t needed = ucnv_convert(encoding.c_str(), "UTF-8", nullptr, 0, utf8.data(),
                                        static_cast<int32_t>(utf8.size()), &status);
    if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status))
        return {};
    std::string out(static_cast<std::size_t>(needed), '\0');
    status = U_ZERO_ERROR;
    UConverter *from = ucnv_open("UTF-8", &status);
    UConverter *to = ucnv_open(encoding.c_str(), &status);
    // The ICU calls do nothing once status holds a failure, so one test covers both opens; closing
    // a null converter is harmless.
    if (U_SUCCESS(status)) {
        // A letter the encoding lacks stops the conversion instead of becoming '?'.
        ucnv_setFromUCallBack(to, UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
        char *target = out.data();
        const char *source = utf8.data();
        ucnv_convertEx(to, from, &target, out.data() + out.size(), &source,
                       utf8.data() + utf8.size(), nullptr, nullptr, nullptr, nullptr, true, true,
                       &status);
        out.resize(static_cast<std::size_t>(target - out.data()));
    }
    ucnv_close(from);
    ucnv_close(to);
    return U_SUCCESS(status) ? out : std::string();
}

} // namespace

AffixedForms::AffixedForms(std::unique_ptr<Hunspell> speller, std::string name)
    : speller_(std::move(speller)), name_(std::move(name))
{
    const std::string &encoding = speller_->get_dict_encoding();
    utf8_ = encoding.empty() || encoding == "UTF-8" || encoding == "utf-8";
}

AffixedForms::~AffixedForms() = default;

// A missing .aff is a success that holds a null pointer, so callers must test the pointer as well
// as the result.
Opened AffixedForms::beside(const std::string &dicPath)
{
    std::filesystem::path aff(dicPath);
    aff.replace_extension(".aff");
    std::error_code error;
    if (!std::filesystem::is_regular_file(aff, error))
        return Opened(std::unique_ptr<AffixedForms>());
    // libhunspell reads the files itself; they are looked at first, so that a file
    // that is no text gets a message of ours.
    const engine::Result<std::string> bytes = readListFile(aff.string());
    if (!bytes)
        return Opened::failed(bytes.message());
    if (bytes->find('\0') != std::string::npos)
        return Opened::failed(
            texts::withParts(texts::cannotReadBecause, {aff.string(), texts::notATextFile}));
    auto speller = std::make_unique<Hunspell>(aff.c_str(), dicPath.c_str());
    return Opened(std::unique_ptr<AffixedForms>(
        new AffixedForms(std::move(speller), aff.filename().string())));
}

bool AffixedForms::spellsExactly(const std::string &word) const
{
    if (word.empty())
        return false;
    const std::string spelt = utf8_ ? word : inEncoding(word, speller_->get_dict_encoding());
    if (spelt.empty())
        return false;
    // One speller serves every thread, so checks take turns; the conversion above uses only local
    // data and stays outside the lock.
    const std::lock_guard<std::mutex> lock(mutex_);
    return speller_->spell(spelt);
}

bool AffixedForms::spells(std::string_view word) const
{
    const std::string asIs(word);
    if (spellsExactly(asIs))
        return true;
    // The second lookup runs only when folding changed the word: "Trails" may be tried again as
    // "trails", while "trails" is tried once.
    std::string lower;
    foldCase(word, lower);
    return lower != asIs && spellsExactly(lower);
}

} // namespace quiffle::stimuli
