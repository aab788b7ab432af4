/*
 * Binds the Scrambler type and the module's functions for scrambling a text and deriving a seed. A
 * call settles its options and its seed before any scrambling starts. A single text then goes
 * through scrambleHeld() to scrambleOnce(), while variants and streams of texts are handed to a
 * MapRun. Checked options are shared and stay unchanged: scrambleOnce() puts the seed into its own
 * copy of the recipe.
 */
#include "scrambler.h"

#include <memory>
#include <string>
#include <vector>

#include <sched.h>

#include "core/engine/derivedseed.h"
#include "maprun.h"
#include "result.h"
#include "texts.h"

namespace py = pybind11;
using namespace pybind11::literals;

namespace quiffle::python {

namespace {

struct Scrambler
{
    std::shared_ptr<const Options> options;
};

// Texts this long are scrambled with the lock released, so that other Python
// threads go on meanwhile; shorter ones cost less than taking the lock back.
constexpr std::size_t unlockedFrom = std::size_t{64} << 10;

// Called with the interpreter lock held, and returns with it held. The owner of `text` must keep
// it alive meanwhile, since other Python threads may run: 65,535 bytes keep the lock, 65,536 give
// it up.
std::string scrambleHeld(const Options &options, std::string_view text, std::uint32_t seed)
{
    if (text.size() < unlockedFrom)
        return scrambleOnce(options, text, seed);
    // scrambleOnce() reads the recipe and the prepared lists but not the `given` dict, so no
    // Python object is touched without the lock.
    const py::gil_scoped_release unlocked;
    return scrambleOnce(options, text, seed);
}

unsigned jobsFrom(py::handle jobs)
{
    if (jobs.is_none())
        return availableProcessors();
    // bool is a subclass of int in Python, so True would otherwise pass for 1.
    if (PyBool_Check(jobs.ptr()) || !PyLong_Check(jobs.ptr()))
        throw py::type_error(std::string("jobs must be int or None, not ") +
                             Py_TYPE(jobs.ptr())->tp_name);
    const long long n = jobs.cast<long long>();
    if (n < 1)
        throw py::value_error("jobs must be at least 1, not " + std::to_string(n));
    // Capped before the narrowing cast: 4294967297 gives 1024, where the cast alone would leave 1.
    return static_cast<unsigned>(std::min<long long>(n, 1024));
}

// Reads a count by the rules of jobsFrom(), but with no meaning for None and no upper cap. `what`
// names the argument in the messages.
std::uint64_t countFrom(py::handle n, const char *what)
{
    if (PyBool_Check(n.ptr()) || !PyLong_Check(n.ptr()))
        throw py::type_error(std::string(what) + " must be int, not " + Py_TYPE(n.ptr())->tp_name);
    const long long count = n.cast<long long>();
    if (count < 1)
        throw py::value_error(std::string(what) + " must be at least 1, not " +
                              std::to_string(count));
    return static_cast<std::uint64_t>(count);
}

// Keeps the dict's order: {'a': 1, 'b': 'x'} gives a=1, b='x'. No options give an empty text, so
// repr() shows Scrambler().
std::string shownOptions(const py::dict &given)
{
    std::string text;
    for (const auto &[key, value] : given) {
        if (!text.empty())
            text += ", ";
        text += py::str(key).cast<std::string>() + "=" + py::repr(value).cast<std::string>();
    }
    return text;
}

} // namespace

unsigned availableProcessors()
{
    // The affinity mask counts only the processors allowed to this process: 2 when it is bound to
    // 2 of 8.
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0)
        return static_cast<unsigned>(CPU_COUNT(&set));
    // hardware_concurrency() may return 0 when it cannot tell, and the number of jobs must be at
    // least 1.
    return std::max(1U, std::thread::hardware_concurrency());
}

// The reference points into the Scrambler object, which must stay alive while it is used.
const std::shared_ptr<const Options> &optionsOf(py::handle scrambler)
{
    return scrambler.cast<const Scrambler &>().options;
}

std::string scrambleOnce(const Options &options, std::string_view text, std::uint32_t seed,
                         KeySink *sink)
{
    // Each run writes its seed to a copy, which is what lets several threads use the same
    // `options` at once.
    engine::Recipe recipe = options.recipe;
    recipe.seed = seed;
    engine::ScrambleRun run(recipe, options.prepared);
    run.setKeySink(sink);
    return run.scramble(text);
}

// Methods that pass the Scrambler on take `self` as a Python object, because a Result or a run
// keeps a reference to it. Pickling saves the arguments as given, and unpickling sends them
// through readOptions() again, so a restored Scrambler meets the same checks as a new one.
void bindScrambler(py::module_ &module)
{
    py::class_<Scrambler>(module, "Scrambler")
        .def(py::init(
            [](const py::kwargs &options) { return Scrambler{readOptions(options, "Scrambler")}; }))
        .def(
            "scramble",
            [](py::object self, py::handle text, py::handle seed) {
                const Options &options = *optionsOf(self);
                const TextIn in(text, "text");
                // Settled once, before scrambling, so that a seed drawn at random is the same one
                // the Result records.
                const std::uint32_t start = seedFrom(seed, options.recipe.seed);
                return newResult(textOut(scrambleHeld(options, in.bytes(), start), in.isStr()),
                                 start, 0, 0, in.object(), std::move(self));
            },
            "text"_a, "seed"_a = py::none(),
            "The text scrambled into a Result: str for a str, bytes for bytes. seed None is "
            "the Scrambler's seed option, or a new seed from the system's random source; "
            "Result.seed records it.")
        .def(
            "variants",
            [](py::object self, py::handle text, py::handle n, py::handle seed) {
                const std::uint64_t count = countFrom(n, "n");
                // Read before the next line moves `self` away.
                const std::uint32_t start = seedFrom(seed, optionsOf(self)->recipe.seed);
                MapRun run(std::move(self), py::iter(py::make_tuple(text)), count, start, 1);
                py::list results;
                // An empty batch marks the end of the run.
                for (py::list batch = run.nextBatch(); !batch.empty(); batch = run.nextBatch())
                    for (const py::handle result : batch)
                        results.append(result);
                return results;
            },
            "text"_a, "n"_a, "seed"_a,
            "n variants of one text, variant v scrambled from derived_seed(seed, 0, v), as "
            "record 0 of map() gets them (seed None: the Scrambler's seed option, or a new "
            "one from the system's random source).")
        // quiffle.Scrambler.map() hands out the batches' results one at a time.
        .def(
            "_map_run",
            [](py::object self, py::handle texts, py::handle variants, py::handle seed,
               py::handle jobs) {
                const std::uint64_t count = countFrom(variants, "variants");
                const unsigned threads = jobsFrom(jobs);
                const std::uint32_t start = seedFrom(seed, optionsOf(self)->recipe.seed);
                // py::iter raises here for an argument that is not iterable, so the error comes
                // from this call and not from a later batch.
                return MapRun(std::move(self), py::iter(texts), count, start, threads);
            },
            "texts"_a, "variants"_a, "seed"_a, "jobs"_a, "The run behind map().")
        .def_property_readonly(
            "options", [](const Scrambler &self) { return py::dict(self.options->given); },
            "The options as they were given.")
        .def("__repr__",
             [](const Scrambler &self) {
                 return "Scrambler(" + shownOptions(self.options->given) + ")";
             })
        .def(py::pickle(
            [](const Scrambler &self) { return py::dict(self.options->given); },
            [](const py::dict &given) { return Scrambler{readOptions(given, "Scrambler")}; }));

    bindMapRun(module);

    module.def(
        "scramble",
        [](py::handle text, const py::kwargs &arguments) {
            const std::shared_ptr<const Options> options = readOptions(arguments, "scramble");
            const TextIn in(text, "text");
            // A seed given by the caller is one of the keyword arguments and arrives in the
            // recipe, so None is passed here to choose it or a random one.
            const std::uint32_t start = seedFrom(py::none(), options->recipe.seed);
            return textOut(scrambleHeld(*options, in.bytes(), start), in.isStr());
        },
        "text"_a, py::pos_only(), "quiffle.scramble() without its documentation.");
    module.def(
        "derived_seed",
        [](py::handle seed, std::uint64_t record, std::uint64_t variant) {
            // seedFrom() would take None for its fallback. Refusing it here means the 0 passed
            // below is never used as a seed.
            if (seed.is_none())
                throw py::type_error("seed must be int, not None");
            return engine::derivedSeed(seedFrom(seed, 0), record, variant);
        },
        "seed"_a, "record"_a, "variant"_a = 0,
        "The seed of record `record`'s variant `variant` (both 0-based) in a run from "
        "`seed`, as map() and variants() derive it (ALGORITHMS['derived_seed']): the high "
        "32 bits of s(s(s(seed) ^ record) ^ variant), s being SplitMix64's step.");
}

} // namespace quiffle::python
