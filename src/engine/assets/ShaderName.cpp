/*
 * Interns names in a set whose nodes never move, so equal texts share one address.
 */
#include "engine/assets/ShaderName.h"

#include <set>

namespace engine {

ShaderName::ShaderName(std::string_view text) {
    static std::set<std::string, std::less<>> known;
    const auto found = known.find(text);
    _text = found != known.end() ? &*found : &*known.emplace(text).first;
}

}  // namespace engine
