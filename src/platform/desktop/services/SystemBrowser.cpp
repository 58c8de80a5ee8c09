#include "platform/desktop/services/SystemBrowser.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace platform {

void SystemBrowser::OpenUrl(const std::string& url) {
    engine::Log::Info("Open address: {}", url);
    if (!_opens || !(url.starts_with("https://") || url.starts_with("http://"))) return;
    // SDL hands the address to xdg-open as one argument, with no shell in between.
    if (SDL_OpenURL(url.c_str()) != 0) engine::Log::Error("The browser cannot be opened: {}", SDL_GetError());
}

}  // namespace platform
