#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace drive {

class Session;

/// Loads every scene, template and data asset without waking it, and collects what is wrong with them.
class ContentCheck {
public:
    explicit ContentCheck(Session& session) : _session(session) {}

    void CheckFiles();
    void CheckTexts();
    /// Every registered component type must be carried by some content, or be named in a file of that folder.
    void CheckTypes(const std::string& uncarriedFolder);
    /// Every key that the sources below that folder look up by a literal must have a text.
    void CheckKeysInCode(const std::string& sourceFolder);

    const std::set<std::string>& Problems() const { return _problems; }
    int FileCount() const { return _fileCount; }

private:
    void CheckFile();
    void CheckTree(engine::SceneObject& root);
    void CheckComponent(const engine::Component& component);
    void CheckGlyphs(const std::string& where, const std::string& text);
    void Report(const std::string& problem);

    Session& _session;
    std::string _file;
    std::set<std::string> _problems;
    std::set<std::string> _carried;
    int _fileCount = 0;
};

}  // namespace drive
