#pragma once

#include <string>
#include <string_view>

namespace engine {

// The game asking the platform for something beyond its window: ending the run (the
// host leaves its loop the way a closed window does, so what is kept on the way out
// still gets written), or a web page in the player's browser.
class Application {
public:
    static void Quit() { quitRequested = true; }
    static bool QuitRequested() { return quitRequested; }

    // Only https addresses are opened; anything else is refused with a warning. A run
    // without a window (headless, tests) remembers the address and opens nothing.
    static bool OpenUrl(std::string_view url);
    static bool IsHttps(std::string_view url);
    static const std::string& LastOpenedUrl() { return lastOpenedUrl; }
    static void SetOpensBrowser(bool value) { opensBrowser = value; }

    static void Reset();

private:
    static inline bool quitRequested = false;
    static inline bool opensBrowser = false;
    static inline std::string lastOpenedUrl;
};

}  // namespace engine
