#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Keeps the label or canvas text on its object showing a key's text in the current language.
class Localize : public Component {
public:
    static void Reflect(Type<Localize>& type);

    const std::string& TextKey() const { return _key; }
    void SetTextKey(const std::string& key);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();

    std::string _key;
    /// So that showing the object again does not undo what code has written since.
    std::string _shownLanguage;
};

}  // namespace engine
