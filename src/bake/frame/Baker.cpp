/*
 * Keeps the table of bakers by name, which constructors fill and Find reads, and derives each
 * baker's source folder from the path that defines it.
 */
#include "bake/frame/Baker.h"

#include <map>

namespace bake {

namespace {

std::map<std::string, const Baker*, std::less<>>& RegisteredBakers() {
    // Made on first use, so bakers at file scope can register whatever order their files are
    // initialised in.
    static std::map<std::string, const Baker*, std::less<>> bakers;
    return bakers;
}

/// ".../src/bake/city/kit/Tree.cpp" gives "bake/city".
std::string SourceFolderOf(std::string_view file) {
    constexpr std::string_view Root = "bake/";
    const size_t start = file.rfind(Root);
    if (start == std::string_view::npos) return {};
    return std::string(file.substr(start, file.find('/', start + Root.size()) - start));
}

}  // namespace

Baker::Baker(std::string name, Function function, std::vector<std::string> otherSources, const char* definedIn)
    : _function(function), _sourceFolders(std::move(otherSources)) {
    _sourceFolders.insert(_sourceFolders.begin(), SourceFolderOf(definedIn));
    // Stores the address, so the baker must stay in place. If a name is already taken, the first
    // holder keeps it.
    RegisteredBakers().emplace(std::move(name), this);
}

const Baker* Baker::Find(std::string_view name) {
    const auto found = RegisteredBakers().find(name);
    return found == RegisteredBakers().end() ? nullptr : found->second;
}

}  // namespace bake
