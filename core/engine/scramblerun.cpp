#include "core/engine/scramblerun.h"

#include <variant>

#include "core/scramble/streamscrambler.h"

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

    template <class Call> auto with(Call &&call)
    {
        if (auto *options = std::get_if<OptionsStream>(&pass_))
            return call(*options);
        return call(std::get<StreamScrambler>(pass_));
    }

private:
    std::unique_ptr<OptionsRun> run_;
    std::variant<StreamScrambler, OptionsStream> pass_;
};

Result<std::shared_ptr<const WordList>> loadWordList(const Recipe &recipe)
{
    const std::string &path = recipe.options.wordList;
    if (path.empty())
        return std::shared_ptr<const WordList>();
    auto list = std::make_shared<WordList>();
    if (std::string why = readWordList(path, *list); !why.empty())
        return Result<std::shared_ptr<const WordList>>::failed(std::move(why));
    return std::shared_ptr<const WordList>(std::move(list));
}

ScrambleRun::ScrambleRun(const Recipe &recipe, std::shared_ptr<const WordList> list)
    : recipe_(recipe), list_(std::move(list)),
      startSeed_(recipe.seed.value_or(sharedGenerator().seed())), gen_(startSeed_)
{
}

ScrambleRun::~ScrambleRun()
{
    stream_.reset();
    if (!recipe_.seed)
        sharedGenerator().setSeed(gen_.seed());
}

Result<std::unique_ptr<ScrambleRun>> ScrambleRun::open(const Recipe &recipe)
{
    Result<std::shared_ptr<const WordList>> list = loadWordList(recipe);
    if (!list)
        return Result<std::unique_ptr<ScrambleRun>>::failed(list.message());
    return std::make_unique<ScrambleRun>(recipe, std::move(*list));
}

std::unique_ptr<OptionsRun> ScrambleRun::optionsRun()
{
    auto run =
        std::make_unique<OptionsRun>(recipe_.options, recipe_.letters, list_.get(), false, gen_);
    run->setKeySink(sink_);
    return run;
}

void ScrambleRun::startStream(std::size_t bufferBytes)
{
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
        const std::unique_ptr<OptionsRun> run = optionsRun();
        return scrambleTextWithOptions(text, *run);
    }
    if (recipe_.letters == LetterRule::unicode)
        return scrambleUnicodeText(text, gen_);
    return ScrambleText(text, gen_);
}

} // namespace quiffle::engine
