/*
 * Opens a recipe's run and sends its text to one of two kinds of pass: the options pass when an
 * option is set or a key sink is listening, otherwise the plain pass of the letter rule. prepare()
 * first reads the word lists and compiles the keep rules, turning failures into messages. The run
 * then holds these and its generator for as long as it lives, and every pass it makes borrows
 * them. For a stream, startStream() has to come before room(), push(), finish() and capacity(),
 * which all use the pass it creates.
 */
#include "core/engine/scramblerun.h"

#include <stdexcept>
#include <variant>

#include "core/scramble/streamscrambler.h"
#include "core/text/englishtexts.h"

namespace quiffle::engine {

// The streamed pass the recipe needs: the rule's own, or the options' pass.
class StreamPass
{
public:
    StreamPass(std::size_t bufferBytes, LetterRule rule, Generator &gen)
        : pass_(std::in_place_type<StreamScrambler>, bufferBytes, rule, gen)
    {
    }
    StreamPass(std::size_t bufferBytes, std::unique_ptr<OptionsRun> run)
        : run_(std::move(run)), pass_(std::in_place_type<OptionsStream>, bufferBytes, *run_)
    {
    }

    // Calls `call` with whichever pass is held. Both branches have to return the same type, since
    // the return type is deduced from both.
    template <class Call> auto with(Call &&call)
    {
        if (auto *options = std::get_if<OptionsStream>(&pass_))
            return call(*options);
        return call(std::get<StreamScrambler>(pass_));
    }

private:
    // Declared before pass_, which is built from *run_: members are built in this order and
    // destroyed in reverse, so the options run outlives the stream using it.
    std::unique_ptr<OptionsRun> run_;
    std::variant<StreamScrambler, OptionsStream> pass_;
};

Result<std::shared_ptr<const WordList>> readList(const std::string &path)
{
    auto list = std::make_shared<WordList>();
    // An empty string means the list was read; anything else is the reason it was not.
    if (std::string why = readWordList(path, *list); !why.empty())
        return Result<std::shared_ptr<const WordList>>::failed(std::move(why));
    // The pointer to const is built explicitly because going straight to Result would take two
    // user-defined conversions, which C++ does not chain.
    return std::shared_ptr<const WordList>(std::move(list));
}

Result<std::shared_ptr<const WordList>> loadWordList(const Recipe &recipe)
{
    // No list named is a success holding a null pointer, so callers test the Result for failure
    // and the pointer for presence.
    if (recipe.options.wordList.empty())
        return std::shared_ptr<const WordList>();
    return readList(recipe.options.wordList);
}

Result<Prepared> prepare(const Recipe &recipe)
{
    Prepared prepared;
    Result<std::shared_ptr<const WordList>> list = loadWordList(recipe);
    if (!list)
        return Result<Prepared>::failed(texts::withParts(texts::wordListProblem, {list.message()}));
    prepared.wordList = std::move(*list);
    if (!recipe.options.keepWords.empty()) {
        Result<std::shared_ptr<const WordList>> kept = readList(recipe.options.keepWords);
        if (!kept)
            return Result<Prepared>::failed(
                texts::withParts(texts::keepWordsProblem, {kept.message()}));
        prepared.keepWords = std::move(*kept);
    }
    if (recipe.options.keepsSpans()) {
        // The fields' parser has checked every pattern: this can fail only for a
        // recipe made by hand, whose message is then given.
        try {
            prepared.keepRules = std::make_shared<const KeepRules>(recipe.options);
        } catch (const std::invalid_argument &error) {
            return Result<Prepared>::failed(error.what());
        }
    }
    return prepared;
}

// startSeed_ is declared before gen_ in the class, so it is set by the time gen_ is built from it.
ScrambleRun::ScrambleRun(const Recipe &recipe, Prepared prepared)
    : recipe_(recipe), prepared_(std::move(prepared)),
      startSeed_(recipe.seed.value_or(sharedGenerator().seed())), gen_(startSeed_)
{
    // After open() the rules are already there; this serves a run constructed directly. KeepRules
    // can throw std::invalid_argument, which is not caught here as it is in prepare().
    if (recipe_.options.keepsSpans() && !prepared_.keepRules)
        prepared_.keepRules = std::make_shared<const KeepRules>(recipe_.options);
}

ScrambleRun::~ScrambleRun()
{
    stream_.reset();
    // reseed() sets recipe_.seed, so a run reseeded even once hands nothing back and the shared
    // chain stays where it was.
    if (!recipe_.seed)
        sharedGenerator().setSeed(gen_.seed());
}

Result<std::unique_ptr<ScrambleRun>> ScrambleRun::open(const Recipe &recipe)
{
    Result<Prepared> prepared = prepare(recipe);
    if (!prepared)
        return Result<std::unique_ptr<ScrambleRun>>::failed(prepared.message());
    return std::make_unique<ScrambleRun>(recipe, std::move(*prepared));
}

std::unique_ptr<OptionsRun> ScrambleRun::optionsRun()
{
    // The lists and rules go in as raw pointers and gen_ is the run's own, so the result must not
    // outlive this ScrambleRun.
    auto run = std::make_unique<OptionsRun>(recipe_.options, recipe_.letters,
                                            prepared_.wordList.get(), false, gen_);
    run->keepWords(prepared_.keepRules.get(), prepared_.keepWords.get());
    run->setKeySink(sink_);
    return run;
}

void ScrambleRun::startStream(std::size_t bufferBytes)
{
    // The pass and its sink are fixed here: a sink set after this call does not reach the stream
    // already started.
    if (usesOptionsPass())
        stream_ = std::make_unique<StreamPass>(bufferBytes, optionsRun());
    else
        stream_ = std::make_unique<StreamPass>(bufferBytes, recipe_.letters, gen_);
}

std::span<char> ScrambleRun::room()
{
    return stream_->with([](auto &pass) { return pass.room(); });
}

std::span<const char> ScrambleRun::push(std::size_t count)
{
    return stream_->with([count](auto &pass) { return pass.push(count); });
}

std::span<const char> ScrambleRun::finish()
{
    return stream_->with([](auto &pass) { return pass.finish(); });
}

std::size_t ScrambleRun::capacity() const
{
    return stream_->with([](auto &pass) { return pass.capacity(); });
}

std::string ScrambleRun::scramble(std::string_view text)
{
    if (usesOptionsPass()) {
        // Each string gets a fresh options run, while gen_ carries on, so the same string given
        // twice is scrambled from different generator states once draws have been made.
        const std::unique_ptr<OptionsRun> run = optionsRun();
        return scrambleTextWithOptions(text, *run);
    }
    if (recipe_.letters == LetterRule::unicode)
        return scrambleUnicodeText(text, gen_);
    return ScrambleText(text, gen_);
}

} // namespace quiffle::engine
