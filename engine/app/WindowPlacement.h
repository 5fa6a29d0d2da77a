#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Where the window was and how big, kept between runs in a small file the player can
// read: the rectangle is the windowed one (in desktop pixels), also while fullscreen.
struct WindowPlacement {
    // The command line's limits for a window side.
    static constexpr int kSmallestSide = 64;
    static constexpr int kLargestSide = 8192;

    struct Display {
        std::string name;
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    int x = 0;
    int y = 0;
    int width = 1280;
    int height = 720;
    std::string display;  // the name of the display it was on
    bool fullscreen = false;

    // No file is none and no error; a bad one is none with "file: field: reason".
    static std::optional<WindowPlacement> Read(const std::filesystem::path& file,
                                               std::string& error);
    bool Write(const std::filesystem::path& file, std::string& error) const;

    // The saved placement while its display is still there and the window would
    // show on some display; else `width` x `height` (shrunk to fit) centred on the
    // primary display, the first one. Windowed or fullscreen as saved.
    static WindowPlacement Resolve(const std::optional<WindowPlacement>& saved,
                                   const std::vector<Display>& displays, int width, int height);

    bool operator==(const WindowPlacement&) const = default;
};

}  // namespace engine
