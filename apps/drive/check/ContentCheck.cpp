/*
 * Collects problems in built content as a set of lines, each led by the file or topic at hand.
 * CheckFiles loads the content one file at a time, turns exceptions and logged errors into
 * problems, and records the type names of the components it meets. CheckTypes compares that record
 * with the registered types, so it has to run after CheckFiles. CheckTexts and CheckKeysInCode
 * deal with translations and with the keys used in sources. Each check sets _file before it
 * reports, since Report uses it as the prefix.
 */
#include "apps/drive/check/ContentCheck.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>

#include "apps/play/Session.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/TypeInfo.h"
#include "engine/widgets/core/Atlases.h"
#include "engine/widgets/core/SpriteFace.h"
#include "engine/widgets/core/TextFace.h"
#include "engine/widgets/text/Font.h"
#include "engine/widgets/text/Localization.h"
#include "engine/widgets/text/Localize.h"

namespace drive {
namespace {

namespace Localization = engine::Localization;

std::set<std::string> PlaceholdersOf(const std::string& text) {
    // Only the opening brace and the digits are matched, so "{0}" and "{0:N2}" both count as "{0".
    // The result is a set, so translations may repeat or reorder their placeholders.
    static const std::regex placeholder(R"(\{\d+)");
    return {std::sregex_token_iterator(text.begin(), text.end(), placeholder), {}};
}

/// Each line that is no comment: a type's name, then why no content carries it.
std::map<std::string, std::string> ReadTypeLists(const std::string& folder) {
    std::map<std::string, std::string> reasons;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream file(entry.path());
        for (std::string line; std::getline(file, line);) {
            if (line.empty() || line.starts_with('#')) continue;
            const size_t space = line.find(' ');
            // "Foo used by tests" gives the key "Foo" and the reason "used by tests". A name alone
            // gets an empty reason and still counts as listed.
            reasons[line.substr(0, space)] = space == std::string::npos ? "" : line.substr(space + 1);
        }
    }
    return reasons;
}

}  // namespace

void ContentCheck::CheckFiles() {
    // A missing texture, model or sound is no exception but a line in the log, with a stand-in.
    const int listener = engine::Log::AddListener([this](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Error) Report(std::string(text));
    });
    for (const std::string& file : engine::Resources::FilesIn("")) {
        _file = file;
        // Caught file by file, so that one that fails to load does not keep the rest from being
        // checked.
        try {
            CheckFile();
        } catch (const std::exception& error) {
            Report(error.what());
        }
    }
    // The listener captures this object, so it must not stay registered once the check is over.
    engine::Log::RemoveListener(listener);
}

void ContentCheck::CheckFile() {
    const std::filesystem::path path = _file;
    if (path.extension() == ".scene") {
        engine::Scenes::Inspect(path.stem(), [this](engine::SceneObject& root) { CheckTree(root); });
        _session.RunFrames();
    } else if (path.extension() == ".template" || path.extension() == ".glb") {
        CheckTree(*engine::Resources::Load<engine::SceneObject>(_file));
    } else if (path.extension() == ".asset") {
        engine::Resources::Load<engine::Asset>(_file);
    } else {
        return;
    }
    // Reached only by files of a handled kind that loaded without an exception, so FileCount
    // leaves out all others.
    ++_fileCount;
}

void ContentCheck::CheckTree(engine::SceneObject& root) {
    root.ForEachInTree([this](engine::SceneObject& object) {
        for (const engine::Component* component : object.Components()) CheckComponent(*component);
    });
}

void ContentCheck::CheckComponent(const engine::Component& component) {
    // The walk goes on through the base types, so content that carries a derived component also
    // counts as carrying its bases.
    for (const engine::TypeInfo* type = &component.Reflection(); type; type = type->base) _carried.insert(type->name);

    const auto* sprite = dynamic_cast<const engine::SpriteFace*>(&component);
    if (sprite && !sprite->SpriteName().empty() && !engine::Atlases::Find(sprite->SpriteName())) {
        Report(fmt::format("{}: there is no sprite \"{}\"", component.Object().Path(), sprite->SpriteName()));
    }
    const auto* localize = dynamic_cast<const engine::Localize*>(&component);
    if (localize && !Localization::Exists(localize->TextKey())) {
        Report(fmt::format("{}: there is no text \"{}\"", component.Object().Path(), localize->TextKey()));
    }
    if (const auto* face = dynamic_cast<const engine::TextFace*>(&component)) {
        engine::Font::Named(face->FontName());
        CheckGlyphs(component.Object().Path(), face->Text());
    }
}

void ContentCheck::CheckTexts() {
    _file = "Texts";
    const std::vector<std::string> languages = Localization::Languages();
    for (const std::string& key : Localization::Keys()) {
        // A set of sets: languages that agree collapse into one element. If one language has {0}
        // and another has {0} and {1}, there are two elements, and the key is reported.
        std::set<std::set<std::string>> placeholders;
        for (const std::string& language : languages) {
            // Get takes no language, so the two calls below depend on this one. The last language
            // of the list is still set when the method returns.
            Localization::SetLanguage(language);
            if (!Localization::IsTranslated(key, language)) Report(fmt::format("\"{}\" has no {}", key, language));
            placeholders.insert(PlaceholdersOf(Localization::Get(key)));
            CheckGlyphs(key, Localization::Get(key));
        }
        if (placeholders.size() > 1) Report(fmt::format("the placeholders of \"{}\" differ between languages", key));
    }
}

void ContentCheck::CheckGlyphs(const std::string& where, const std::string& text) {
    for (const char32_t code : engine::text::Decode(text)) {
        // Control characters such as line breaks come before the space and need no glyph.
        if (code >= U' ' && !engine::Font::Named("Body").Covers(code)) {
            Report(fmt::format("{}: the font lacks \"{}\"", where, engine::text::Encode(code)));
        }
    }
}

void ContentCheck::CheckTypes(const std::string& uncarriedFolder) {
    _file = "Types";
    std::map<std::string, std::string> listed = ReadTypeLists(uncarriedFolder);
    for (const engine::TypeInfo* type : engine::TypeInfo::Registered()) {
        const auto entry = listed.find(type->name);
        const bool isCarried = _carried.contains(type->name);
        if (entry == listed.end()) {
            // Only components are expected in content; another registered type may go both
            // uncarried and unlisted.
            if (type->isComponent && !isCarried) Report("no content carries " + type->name);
            continue;
        }
        // Content that carries a type is what its issue was waiting for, so the entry is out of date.
        if (isCarried && entry->second.starts_with("TODO("))
            Report(type->name + " is carried, but listed as " + entry->second);
        // Entries are struck off as their types turn up, so whatever is left after the loop names
        // no registered type.
        listed.erase(entry);
    }
    for (const auto& [name, reason] : listed) Report(name + " is listed as uncarried, but there is no such type");
}

void ContentCheck::CheckKeysInCode(const std::string& sourceFolder) {
    // Finds keys written as a whole literal, as in `Localization::Get("Key")` or
    // `SetInfoFormat("Key", ...)`. The comma or bracket must follow the closing quote, so a key
    // put together from a literal and a variable does not match.
    const std::regex lookUp(R"re((?:Localization::(?:Get|Format)|SetInfo(?:Format)?)\("(\w+)"[,)])re");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sourceFolder)) {
        if (!entry.is_regular_file()) continue;
        _file = entry.path().filename();
        std::ifstream source(entry.path());
        for (std::string line; std::getline(source, line);) {
            for (std::sregex_token_iterator key(line.begin(), line.end(), lookUp, 1), end; key != end; ++key) {
                if (!Localization::Exists(key->str())) Report(fmt::format("there is no text \"{}\"", key->str()));
            }
        }
    }
}

void ContentCheck::Report(const std::string& problem) {
    // A message that already begins with the file's name is kept as it is: for "a.asset", both
    // "bad" and "a.asset: bad" end up as "a.asset: bad", and the set keeps one of them.
    _problems.insert(problem.starts_with(_file) ? problem : _file + ": " + problem);
}

}  // namespace drive
