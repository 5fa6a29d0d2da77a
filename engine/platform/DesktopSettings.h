#pragma once

namespace engine {

// What the desktop says about how the player likes things, where SDL does not tell.
class DesktopSettings {
public:
    // GNOME's (and GTK desktops') "animations off", read through GSettings when its
    // schema is installed; false where nothing says so.
    static bool PrefersReducedMotion();
};

}  // namespace engine
