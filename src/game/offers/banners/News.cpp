/*
 * Puts the remotely configured news text on a window's label and records it in the preferences as
 * read. Refresh runs when the window is enabled and again whenever the configuration reports a
 * change, until OnDisable unsubscribes. HasUnreadNews is static and compares the configured text
 * with the recorded one, so it needs no window.
 */
#include "game/offers/banners/News.h"

#include "engine/scene/Reflect.h"
#include "engine/services/Preferences.h"
#include "engine/widgets/text/Localization.h"
#include "engine/widgets/toolkit/Label.h"
#include "game/app/App.h"
#include "game/app/config/RemoteConfig.h"

namespace Menu {

namespace {

constexpr const char* kLastReadKey = "NewsLastReadText";

}  // namespace

REGISTER_TYPE(News);

void News::Config::Reflect(engine::Type<Config>& type) {
    type.Field("Enabled", &Config::Enabled).Field("Text", &Config::Text);
}

void News::Reflect(engine::Type<News>& type) {
    type.Base<Window>();
    type.Field("_newsLabel", &News::_newsLabel).Field("_emptyText", &News::_emptyText);
}

const News::Config News::Config::Default{};

const News::Config& News::GetConfig() {
    return RemoteConfig::GetOrDefault<Config>("News");
}

std::string News::LastReadText() {
    return engine::Preferences::Get().GetString(kLastReadKey);
}

void News::SetLastReadText(const std::string& text) {
    engine::Preferences::Get().SetString(kLastReadKey, text);
    engine::Preferences::Get().Commit();
}

bool News::HasUnreadNews() {
    const std::string& text = GetConfig().Text;
    // Empty configured text never counts as unread, even when an older text is still recorded.
    return !text.empty() && LastReadText() != text;
}

void News::OnEnable() {
    Window::OnEnable();
    Refresh();
    if (const auto config = App::GetRemoteConfig()) config->Changed.Add(this, &News::Refresh);
}

void News::OnDisable() {
    // Guards against a window being disabled after the App instance is gone.
    if (App::Instance()) {
        if (const auto config = App::GetRemoteConfig()) config->Changed.Remove(this, &News::Refresh);
    }
    Window::OnDisable();
}

void News::Refresh() {
    const std::string& text = GetConfig().Text;
    if (_newsLabel) _newsLabel->SetText(text.empty() ? engine::Localization::Get(_emptyText) : text);
    // Records the configured text rather than the fallback shown for an empty one, because
    // HasUnreadNews compares against the configuration.
    SetLastReadText(text);
}

}  // namespace Menu
