#include "engine/assets/ShaderSource.h"

#include <fmt/format.h>

#include <algorithm>
#include <iomanip>
#include <set>
#include <sstream>
#include <stdexcept>

namespace engine {
namespace {

class ShaderParser {
public:
    explicit ShaderParser(const ShaderSource::IncludeReader& include) : _include(include) {}

    void ReadText(std::string_view text) {
        std::istringstream lines{std::string(text)};
        for (std::string line; std::getline(lines, line);) ReadLine(line);
    }

    ShaderSource Finish() {
        _source.code.insert(0, _uniforms);
        return std::move(_source);
    }

private:
    using Kind = ShaderSource::Property::Kind;

    template <class T>
    static T Next(std::istream& words) {
        T value{};
        words >> value;
        return value;
    }

    /// The enumerator at the place that the next word has among the names.
    template <class E>
    static E NextOf(std::istream& words, std::initializer_list<std::string_view> names) {
        const auto found = std::ranges::find(names, Next<std::string>(words));
        // An unknown word gives the first enumerator only for the moment: the fail bit makes
        // ReadLine throw.
        if (found == names.end()) words.setstate(std::ios::failbit);
        return static_cast<E>(found == names.end() ? 0 : found - names.begin());
    }

    void ReadLine(const std::string& line) {
        std::istringstream words(line);
        const auto directive = Next<std::string>(words);
        if (directive == "#pragma") {
            ReadPragma(words);
        } else if (directive == "#include") {
            std::string name;
            // A name is expanded only the first time, which also ends includes that go round in a
            // circle.
            if (words >> std::quoted(name) && _included.insert(name).second) ReadText(_include(name));
        } else {
            // A blank line has set the fail bit by now, so this branch returns before the check
            // below.
            _source.code += line + '\n';
            return;
        }
        if (words.fail()) throw std::runtime_error(fmt::format("cannot read '{}'", line));
    }

    void ReadPragma(std::istream& words) {
        DrawState& state = _source.state;
        const auto name = Next<std::string>(words);
        if (name == "queue") {
            words >> _source.queue;
        } else if (name == "nextPass") {
            words >> _source.nextPass;
        } else if (name == "atRest") {
            words >> _source.atRest;
            // Spaces are skipped before the test for the end, since reading a word that is not
            // there would refuse the whole line.
            while (words.good() && !(words >> std::ws).eof())
                _source.restingValues.emplace_back(Next<std::string>(words));
        } else if (name == "blend") {
            // The names stand in the order of the enumerators: `additive`, at place 3, becomes
            // Blend::Additive.
            state.blend = NextOf<DrawState::Blend>(words, {"off", "alpha", "premultiplied", "additive", "multiply"});
        } else if (name == "cull") {
            state.cull = NextOf<DrawState::Cull>(words, {"back", "front", "none"});
        } else if (name == "depthTest") {
            state.depthTest = NextOf<DrawState::DepthTest>(words, {"lessEqual", "greater", "always"});
        } else if (name == "depthWrite") {
            state.depthWrite = NextOf<bool>(words, {"off", "on"});
        } else if (name == "offset") {
            words >> state.depthOffset;
        } else {
            ReadProperty(name, words);
        }
    }

    void ReadProperty(std::string_view type, std::istream& words) {
        const auto name = Next<std::string>(words);
        Vector4 fallback;
        if (type == "float") {
            words >> fallback.x;
            _source.properties.push_back({name, Kind::Number, fallback});
            _uniforms += fmt::format("uniform float {};\n", name);
        } else if (type == "color" || type == "vector") {
            words >> fallback.x >> fallback.y >> fallback.z >> fallback.w;
            _source.properties.push_back({name, Kind::Vector, fallback});
            _uniforms += fmt::format("uniform vec4 {};\n", name);
        } else if (type == "texture") {
            // Scale 1 and offset 0; `_Main` declares both `_Main` and the vector `_Main_ST`.
            _source.properties.push_back({name, Kind::Texture, {1, 1, 0, 0}});
            _uniforms += fmt::format("uniform sampler2D {0};\nuniform vec4 {0}_ST;\n", name);
        } else {
            words.setstate(std::ios::failbit);
        }
    }

    const ShaderSource::IncludeReader& _include;
    std::set<std::string> _included;
    std::string _uniforms;
    ShaderSource _source;
};

}  // namespace

ShaderSource ShaderSource::Parse(std::string_view text, const IncludeReader& include) {
    ShaderParser parser(include);
    parser.ReadText(text);
    return parser.Finish();
}

}  // namespace engine
