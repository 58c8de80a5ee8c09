#pragma once

#include "bake/frame/Job.h"

#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// Turns the recipes that name it into files. Defining one at file scope registers it:
///
///     const Baker soundBaker{"sound", &BakeSound};
///
/// The function runs on any thread, beside others, and must give the same bytes for the same recipe and inputs.
/// Its results are baked again when a source changes in its own folder, in a folder of src/bake that this includes,
/// or in one of `otherSources` ("engine/navigation").
class Baker {
public:
    using Function = void (*)(Job&);

    Baker(std::string name, Function function, std::vector<std::string> otherSources = {},
          const char* definedIn = __builtin_FILE());
    Baker(const Baker&) = delete;
    Baker& operator=(const Baker&) = delete;

    /// Null when no baker has that name.
    static const Baker* Find(std::string_view name);

    void Bake(Job& job) const { _function(job); }

    /// Folders under src/, its own first.
    const std::vector<std::string>& SourceFolders() const { return _sourceFolders; }

private:
    Function _function;
    std::vector<std::string> _sourceFolders;
};

}  // namespace bake
