/*
 * Turns a content folder into game files in phases: files are copied or evaluated, the recipes
 * found among them are baked stage by stage, bundles are packed, and the result is written to
 * disk. Evaluating and baking go through Recall, which skips work whose inputs are unchanged.
 * Items of a phase run in parallel and share the queues and the report under _mutex. RunAll turns
 * exceptions into report entries, so later phases still run after an error.
 */
#include "bake/build/ContentBuild.h"

#include "bake/build/BundlePacker.h"
#include "bake/build/Jsonnet.h"
#include "bake/build/SourceDigests.h"
#include "bake/frame/Baker.h"
#include "bake/frame/Parallel.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

namespace bake {

namespace {

constexpr std::string_view JsonnetEnding = ".jsonnet";
constexpr std::string_view ManyEnding = ".many.jsonnet";
constexpr std::string_view RecipeEnding = ".recipe.jsonnet";
constexpr std::string_view LibraryEnding = ".libsonnet";
/// Sets the inputs that are built files apart from those that are sources.
constexpr std::string_view BakedPrefix = "baked:";

/// Notes everything a baker reads and writes.
class RecordingJob : public Job {
public:
    RecordingJob(const Recipe& recipe, Sources& sources, const OutputFolder& out, const Cache& cache)
        : _recipe(recipe), _sources(sources), _out(out), _cache(cache) {}

    const Recipe& GetRecipe() const override { return _recipe; }

    std::string Read(const std::string& path) override {
        const Sources::File& file = _sources.Get(path);
        if (!file.bytes) _recipe.Fail(fmt::format("there is no source file \"{}\"", path));
        // The noted digest is what Recall later compares with the current one, to see whether this
        // source has changed.
        Note(_outcome.inputs, path, file.digest);
        return *file.bytes;
    }

    std::string ReadBaked(const std::string& path) override {
        // Knows just the files placed in this run; what an earlier build left on disk does not
        // count.
        const std::string digest = _out.DigestAt(path);
        if (digest.empty()) _recipe.Fail(fmt::format("no earlier stage gives \"{}\"", path));
        Note(_outcome.inputs, std::string(BakedPrefix) + path, digest);
        return _cache.Load(digest);
    }

    void Write(const std::string& path, std::string_view bytes) override {
        // The file goes into the cache alone. Bake places it afterwards, in the same way for fresh
        // and recalled outcomes.
        Note(_outcome.outputs, path, _cache.Store(bytes));
    }

    Outcome Run(const Baker& baker) {
        try {
            baker.Bake(*this);
        } catch (const std::exception& error) {
            // A message that already starts with the recipe's file passes unchanged, so that the
            // file is not named twice.
            if (std::string_view(error.what()).starts_with(_recipe.File())) throw;
            _recipe.Fail(error.what());
        }
        return _outcome;
    }

private:
    void Note(Digests& list, const std::string& name, const std::string& digest) {
        // Guards the lists when a baker reads or writes from several threads. A name noted twice
        // keeps the later digest.
        const std::scoped_lock lock(_mutex);
        list[name] = digest;
    }

    const Recipe& _recipe;
    Sources& _sources;
    const OutputFolder& _out;
    const Cache& _cache;
    std::mutex _mutex;
    Outcome _outcome;
};

}  // namespace

// The cache, sources and output read _options and not the moved parameter, which works because
// _options is declared before them.
ContentBuild::ContentBuild(BuildOptions options)
    : _options(std::move(options)), _cache(_options.cache), _sources(_options.assets), _out(_options.out, _cache) {}

BuildReport ContentBuild::Run() {
    const std::vector<std::string> files = ListContent();
    RunAll(files.size(), [&](size_t index) { BuildFile(files[index]); });
    // The map is ordered by stage number, and each stage is worked through before the next begins,
    // so a recipe in stage 1 can read what stage 0 has placed.
    for (const auto& stage : _stages) RunAll(stage.second.size(), [&](size_t index) { Bake(stage.second[index]); });

    // A partial build leaves its files loose, where they hide the bundles' older copies.
    if (_options.only.empty()) RunAll(1, [&](size_t) { PackBundles(); });
    // Has to follow the packing, which takes files back out of _out and adds the archives.
    _out.Write();
    // After an error or in a partial build, files are missing from the output without being out of
    // date, so nothing is removed.
    if (_report.errors.empty() && _options.only.empty()) _out.RemoveStale();
    _out.SaveLedger();
    // Errors arrive in whatever order the threads meet them; sorting makes the report repeatable.
    std::ranges::sort(_report.errors);
    return _report;
}

std::vector<std::string> ContentBuild::ListContent() const {
    std::vector<std::string> files;
    if (!std::filesystem::exists(_options.content)) return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(_options.content)) {
        const std::string path = entry.path().lexically_relative(_options.content).generic_string();
        const bool hidden = entry.path().filename().string().starts_with('.');
        // Libraries give no output of their own and are read through imports. An empty `only` is
        // found in any path, so it lets everything through.
        if (entry.is_regular_file() && !hidden && !path.ends_with(LibraryEnding) &&
            path.find(_options.only) != std::string::npos)
            files.push_back(path);
    }
    std::ranges::sort(files);
    return files;
}

void ContentBuild::BuildFile(const std::string& path) {
    // Sources are named from the assets folder and outputs from the content folder: with content
    // in assets/game, "maps/a.json" has the source "game/maps/a.json".
    const std::string source = std::filesystem::relative(_options.content / path, _options.assets).generic_string();
    const Sources::File& file = _sources.Get(source);
    if (!path.ends_with(JsonnetEnding)) return _out.Place(path, _cache.Store(file.bytes.value()), source);

    // Imports are unknown until the file is evaluated, so they are not part of the key but come
    // back as inputs of the outcome.
    const std::string key = fmt::format("{} {} {} {}", SourceDigest("bake/build"), source, path, file.digest);
    const Outcome outcome = Recall(key, path, [&] { return Evaluate(source, path); });
    for (const auto& [output, digest] : outcome.outputs) {
        // Recipes are instructions for the next phases and are queued, not placed in the output.
        if (path.ends_with(RecipeEnding))
            QueueRecipes(Recipe::Parse(_cache.Load(digest), source));
        else
            _out.Place(output, digest, source);
    }
}

Outcome ContentBuild::Evaluate(const std::string& source, const std::string& path) {
    Outcome outcome;
    const Recipe result = Recipe::Parse(EvaluateJsonnet(source, _sources, outcome.inputs), source);
    const auto add = [&](const std::filesystem::path& output, const Recipe& document) {
        // Normalizing lets a field "../a.json" in maps/ become "a.json"; Place refuses a path that
        // climbs out of the folder. Text is stored as it is, without JSON quotes.
        outcome.outputs[output.lexically_normal().generic_string()] =
            _cache.Store(document.IsText() ? document.Text() : document.Dump());
    };
    // "maps/x.many.jsonnet" with the fields "a.json" and "b.json" gives maps/a.json and
    // maps/b.json.
    if (path.ends_with(ManyEnding)) {
        for (const auto& [name, document] : result.Fields())
            add(std::filesystem::path(path).parent_path() / name, document);
    } else {
        // "maps/a.json.jsonnet" gives "maps/a.json".
        add(path.substr(0, path.size() - JsonnetEnding.size()), result);
    }
    return outcome;
}

void ContentBuild::QueueRecipes(const Recipe& recipes) {
    if (recipes.IsList()) {
        for (const Recipe& recipe : recipes.Items()) QueueRecipes(recipe);
        return;
    }
    const int stage = recipes.Int("stage", 0);
    // Files are evaluated in parallel, so the queues need the lock. It is taken after the
    // recursion above, because a std::mutex cannot be locked twice by one thread.
    const std::scoped_lock lock(_mutex);
    (recipes.Text("baker", "") == BundlePacker::BakerName ? _bundles : _stages[stage]).push_back(recipes);
}

void ContentBuild::PackBundles() {
    // The queue's order depends on thread timing, yet the first matching recipe gets a file.
    // Sorting by file settles that order, and a stable sort keeps the recipes of one file in
    // sequence.
    std::ranges::stable_sort(_bundles, {}, &Recipe::File);
    if (_options.host.empty()) return BundlePacker(_cache, _out, nullptr).Pack(_bundles);
    OutputFolder host(_options.host, _cache);
    BundlePacker(_cache, _out, &host).Pack(_bundles);
    // Run finishes only _out, so the host folder is written, tidied and recorded here.
    host.Write();
    host.RemoveStale();
    host.SaveLedger();
}

void ContentBuild::Bake(const Recipe& recipe) {
    const Baker* baker = Baker::Find(recipe.Text("baker"));
    if (!baker) recipe["baker"].Fail(fmt::format("there is no baker \"{}\"", recipe.Text("baker")));

    // The key covers the recipe and the baker's code. The files that the baker reads are noted by
    // RecordingJob and checked as inputs.
    std::string key = recipe.Dump();
    for (const std::string& folder : baker->SourceFolders()) key += SourceDigest(folder);
    const Outcome outcome = Recall(key, recipe.Text("output", recipe.File()),
                                   [&] { return RecordingJob(recipe, _sources, _out, _cache).Run(*baker); });
    for (const auto& [output, digest] : outcome.outputs) _out.Place(output, digest, recipe.File());
}

void ContentBuild::RunAll(size_t count, const std::function<void(size_t)>& work) {
    _done = 0;
    _total = count;
    ParallelFor(count, [&](size_t index) {
        try {
            work(index);
        } catch (const std::exception& error) {
            const std::scoped_lock lock(_mutex);
            _report.errors.emplace_back(error.what());
        }
        const std::scoped_lock lock(_mutex);
        // Failed and recalled items count too, so the progress reaches the total.
        ++_done;
    });
}

Outcome ContentBuild::Recall(const std::string& key, const std::string& label, const std::function<Outcome()>& work) {
    // "baked:maps/a.bin" asks the output folder for "maps/a.bin"; a name without the prefix is a
    // source.
    const auto digestInput = [&](const std::string& name) {
        return name.starts_with(BakedPrefix) ? _out.DigestAt(name.substr(BakedPrefix.size()))
                                             : _sources.Get(name).digest;
    };
    return _cache.Recall(key, digestInput, [&] {
        const auto start = std::chrono::steady_clock::now();
        Outcome outcome = work();
        const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;

        // Taken after the work, so that other threads are not held up by it.
        const std::scoped_lock lock(_mutex);
        ++_report.worked;
        // This item is counted only once it returns to RunAll, hence the 1: with 4 of 10 done it
        // shows [5/10].
        if (_options.onProgress)
            _options.onProgress(fmt::format("[{}/{}] {} ({:.1f} s)", _done + 1, _total, label, taken.count()));
        return outcome;
    });
}

}  // namespace bake
