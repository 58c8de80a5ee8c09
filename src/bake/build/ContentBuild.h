#pragma once

#include "bake/build/Cache.h"
#include "bake/build/OutputFolder.h"
#include "bake/build/Sources.h"
#include "bake/frame/Recipe.h"

#include <vector>

namespace bake {

struct BuildOptions {
    /// Holds lib/ and art/.
    std::filesystem::path assets;
    /// The files to build.
    std::filesystem::path content;
    std::filesystem::path out;
    std::filesystem::path cache;
    /// When set, the bundles of regions and weapons go here, for a web server, and not into `out`.
    std::filesystem::path host;
    /// When set, only files whose paths contain this are built, and nothing is removed.
    std::string only;
    /// Told of each piece of work that the cache could not spare, one call at a time.
    std::function<void(const std::string& line)> onProgress;
};

struct BuildReport {
    /// Files evaluated and recipes baked, not counting those recalled from the cache.
    int worked = 0;
    std::vector<std::string> errors;
};

/// One run over the authored content: copies and evaluates every file, then bakes the recipes, stage by stage.
/// An error spoils only the file or recipe that it is in.
class ContentBuild {
public:
    explicit ContentBuild(BuildOptions options);

    BuildReport Run();

private:
    std::vector<std::string> ListContent() const;
    void BuildFile(const std::string& path);
    Outcome Evaluate(const std::string& source, const std::string& path);
    void QueueRecipes(const Recipe& recipes);
    void Bake(const Recipe& recipe);
    void PackBundles();

    void RunAll(size_t count, const std::function<void(size_t)>& work);
    Outcome Recall(const std::string& key, const std::string& label, const std::function<Outcome()>& work);

    BuildOptions _options;
    Cache _cache;
    Sources _sources;
    OutputFolder _out;

    std::mutex _mutex;
    std::map<int, std::vector<Recipe>> _stages;
    std::vector<Recipe> _bundles;
    BuildReport _report;
    size_t _done = 0;
    size_t _total = 0;
};

}  // namespace bake
