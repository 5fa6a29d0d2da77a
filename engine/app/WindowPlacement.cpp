/*
 * Loads and saves the window's rectangle as JSON and decides where the window opens. Read checks
 * every field before a placement is returned, so a file is taken whole or not at all. Resolve then
 * tests that placement against the displays present now and falls back to a centred one.
 */
#include "engine/app/WindowPlacement.h"

#include <algorithm>
#include <system_error>

#include "engine/storage/JsonReader.h"
#include "engine/storage/TextFile.h"

namespace engine {
namespace {

// Far past any desktop, yet far from overflowing when a side is added.
constexpr int kFarthest = 1 << 20;
// How much of the window must lie on a display to be found and dragged back.
constexpr int kVisible = 64;

// Length shared by two spans on one axis, negative when they lie apart. A window at x 1900, 1280
// wide, on a display from 0 to 1920 gives min(3180, 1920) - max(1900, 0) = 20, too little to count
// as visible.
int Overlap(int start, int length, int otherStart, int otherLength) {
    return std::min(start + length, otherStart + otherLength) - std::max(start, otherStart);
}

}  // namespace

std::optional<WindowPlacement> WindowPlacement::Read(const std::filesystem::path& file,
                                                     std::string& error) {
    // Taking the error code keeps exists() from throwing; a path that cannot be queried then
    // counts as no file.
    std::error_code unreadable;
    if (!std::filesystem::exists(file, unreadable)) return std::nullopt;
    std::optional<JsonReader::Json> json = JsonReader::Parse(file, error);
    if (!json) return std::nullopt;
    try {
        JsonReader::Object(*json, "", {"x", "y", "width", "height", "display", "fullscreen"});
        // Checked before at(), whose own exception is not a JsonRefusal and would escape the catch
        // below.
        auto field = [&json](const char* name) -> const JsonReader::Json& {
            if (!json->contains(name)) throw JsonRefusal(name, "missing");
            return json->at(name);
        };
        WindowPlacement placement;
        // Bounded so that Overlap can add a side without overflow: at most 1048576 + 8192.
        placement.x = JsonReader::Whole(field("x"), "x", -kFarthest, kFarthest);
        placement.y = JsonReader::Whole(field("y"), "y", -kFarthest, kFarthest);
        placement.width = JsonReader::Whole(field("width"), "width", kSmallestSide, kLargestSide);
        placement.height =
            JsonReader::Whole(field("height"), "height", kSmallestSide, kLargestSide);
        placement.display = JsonReader::Text(field("display"), "display");
        placement.fullscreen = JsonReader::Flag(field("fullscreen"), "fullscreen");
        return placement;
    } catch (const JsonRefusal& refusal) {
        error = file.string() + ": " + refusal.what();
        return std::nullopt;
    }
}

bool WindowPlacement::Write(const std::filesystem::path& file, std::string& error) const {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) {
        error = file.parent_path().string() + ": cannot create the folder: " + ec.message();
        return false;
    }
    // The ordered type keeps the keys as listed here rather than sorting them.
    nlohmann::ordered_json json = {{"x", x},
                                   {"y", y},
                                   {"width", width},
                                   {"height", height},
                                   {"display", display},
                                   {"fullscreen", fullscreen}};
    return TextFile::WriteAtomically(file, json.dump(2) + "\n", error);
}

WindowPlacement WindowPlacement::Resolve(const std::optional<WindowPlacement>& saved,
                                         const std::vector<Display>& displays, int width,
                                         int height) {
    if (saved) {
        bool displayThere = std::any_of(displays.begin(), displays.end(),
                                        [&saved](auto& d) { return d.name == saved->display; });
        // One display must show enough on both axes, but it need not be the one named in the file:
        // a window dragged mostly onto a neighbour still counts.
        bool shows = std::any_of(displays.begin(), displays.end(), [&saved](auto& d) {
            return Overlap(saved->x, saved->width, d.x, d.width) >= kVisible &&
                   Overlap(saved->y, saved->height, d.y, d.height) >= kVisible;
        });
        if (displayThere && shows) return *saved;
    }
    WindowPlacement placement;
    // The fullscreen choice survives even when the saved rectangle is dropped.
    placement.fullscreen = saved && saved->fullscreen;
    placement.width = width;
    placement.height = height;
    // With no display to fit, the asked size stays unclamped at 0, 0 and the display name stays
    // empty.
    if (displays.empty()) return placement;
    const Display& primary = displays.front();
    placement.display = primary.name;
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow.
    placement.width = std::clamp(width, kSmallestSide, std::max(kSmallestSide, primary.width));
    placement.height = std::clamp(height, kSmallestSide, std::max(kSmallestSide, primary.height));
    // Adding the display's origin matters when it is not at 0: 1280 wide on a 1920 wide display
    // starting at x 1920 gives 1920 + 320 = 2240.
    placement.x = primary.x + (primary.width - placement.width) / 2;
    placement.y = primary.y + (primary.height - placement.height) / 2;
    return placement;
}

}  // namespace engine
