#pragma once

#include "bake/build/OutputFolder.h"
#include "bake/frame/Recipe.h"
#include "engine/core/Json.h"

namespace bake {

/// Moves built files into the zip archives that "bundle" recipes describe, and writes their manifest. An archive is
/// packed again only when one of its files has changed.
class BundlePacker {
public:
    static constexpr std::string_view BakerName = "bundle";

    /// With a `host` folder, the bundles marked `remote` go there and not into the game.
    BundlePacker(const Cache& cache, OutputFolder& out, OutputFolder* host) : _cache(cache), _out(out), _host(host) {}

    /// A file goes to the first recipe that matches it. A recipe that matches nothing gives no bundle.
    void Pack(const std::vector<Recipe>& recipes);

private:
    /// Answers its entry in the manifest.
    engine::Json PackOne(const Recipe& recipe, const std::string& name, const Digests& files);
    std::string Zip(const Digests& files) const;

    const Cache& _cache;
    OutputFolder& _out;
    OutputFolder* _host;
};

}  // namespace bake
