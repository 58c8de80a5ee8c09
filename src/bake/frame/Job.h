#pragma once

#include "bake/frame/Recipe.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace bake {

/// One recipe being baked. A baker touches files through its job alone, which is how results can be cached.
class Job {
public:
    virtual ~Job() = default;

    virtual const Recipe& GetRecipe() const = 0;

    /// The recipe's `output`: a resource path, without an extension.
    std::string Output() const { return GetRecipe().Text("output"); }

    /// A source file, by its path under the assets folder ("art/icons/coin.svg").
    virtual std::string Read(const std::string& path) = 0;

    /// A document, a copied file or the result of an earlier `stage`, by its path under the content folder.
    virtual std::string ReadBaked(const std::string& path) = 0;

    /// Adds a result, by its path under the content folder, with its extension.
    virtual void Write(const std::string& path, std::string_view bytes) = 0;

    void Write(const std::string& path, std::span<const uint8_t> bytes) {
        Write(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    }
};

}  // namespace bake
