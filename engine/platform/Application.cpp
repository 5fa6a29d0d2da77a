/*
 * Vets web addresses and hands the accepted ones to SDL, on top of the static state that Reset
 * puts back to its start values.
 */
#include "engine/platform/Application.h"

#include <SDL.h>

#include <cctype>
#include <string>

#include "engine/log/Log.h"

namespace engine {

bool Application::IsHttps(std::string_view url) {
    constexpr std::string_view kScheme = "https://";
    // A bare scheme of 8 characters is refused; at least one more must follow.
    if (url.size() <= kScheme.size()) return false;
    for (size_t i = 0; i < kScheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(url[i])) != kScheme[i]) return false;
    // Refuses spaces and control characters; the cast keeps bytes above 127 from counting as
    // negative.
    for (char c : url)
        if (static_cast<unsigned char>(c) <= ' ') return false;
    return true;
}

bool Application::OpenUrl(std::string_view url) {
    if (!IsHttps(url)) {
        Log::Warning("Not an https address, not opened: " + std::string(url));
        return false;
    }
    // Stored before the attempt, so it is kept even if the browser fails.
    lastOpenedUrl = std::string(url);
    if (opensBrowser && SDL_OpenURL(lastOpenedUrl.c_str()) != 0) {
        Log::Warning(std::string("Could not open the browser: ") + SDL_GetError());
        return false;
    }
    return true;
}

void Application::Reset() {
    quitRequested = false;
    opensBrowser = false;
    lastOpenedUrl.clear();
}

}  // namespace engine
