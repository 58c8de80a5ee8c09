#pragma once

#include <string>

#include "game/ui/windows/Window.h"

namespace engine {
class Label;
}

namespace Menu {

/// Shows the remotely configured news text, and remembers the last one shown.
class News : public Window {
public:
    struct Config {
        static void Reflect(engine::Type<Config>& type);
        /// The record that stands in while there is no configuration to read.
        static const Config Default;

        bool Enabled = false;
        /// Shown as it stands, not a text key.
        std::string Text;
    };

    static void Reflect(engine::Type<News>& type);
    static const Config& GetConfig();
    static std::string LastReadText();
    static void SetLastReadText(const std::string& text);
    static bool HasUnreadNews();

    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::Label> _newsLabel;
    std::string _emptyText;
};

}  // namespace Menu
