#include "engine/app/WindowPlacement.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/app/WindowedHost.h"
#include "engine/log/Log.h"
#include "support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;
using engine::WindowPlacement;

class WindowPlacementTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        fs::create_directories(folder);
    }
    void TearDown() override {
        fs::remove_all(folder);
        EngineFixture::TearDown();
    }
    void WriteFile(const std::string& text) { std::ofstream(file) << text; }

    const fs::path folder =
        fs::temp_directory_path() / ("tramvale-window-" + std::to_string(::getpid()));
    const fs::path file = folder / "window.json";
};

TEST_F(WindowPlacementTest, ReadsWhatItWroteAndRefusesDamagedFiles) {
    const WindowPlacement written{-300, 40, 1024, 600, "DP-2", true};
    std::string error;
    ASSERT_TRUE(written.Write(file, error)) << error;
    std::optional<WindowPlacement> read = WindowPlacement::Read(file, error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(*read, written);

    const std::string good = R"("x": 10, "y": 20, "width": 800, "height": 600, "display": "0")";
    struct Case {
        std::string text;
        std::string reason;  // what follows "file: "
    };
    const std::vector<Case> cases = {
        {"", "not valid JSON"},
        {R"({"x": 10, "y": 20, "width": 800)", "not valid JSON"},
        {"[1, 2]", "(top): expected an object"},
        {"{" + good + "}", "fullscreen: missing"},
        {"{" + good + R"(, "fullscreen": "yes"})", "fullscreen: expected true or false"},
        {"{" + good + R"(, "fullscreen": false, "maximised": true})", "maximised: unknown field"},
        {R"({"x": 1.5, "y": 0, "width": 800, "height": 600, "display": "", "fullscreen": false})",
         "x: expected a whole number"},
        {R"({"x": 0, "y": 1e12, "width": 800, "height": 600, "display": "", "fullscreen": false})",
         "y: expected a whole number"},
        {R"({"x": 0, "y": 0, "width": 0, "height": 600, "display": "", "fullscreen": false})",
         "width: 0 is outside 64..8192"},
        {R"({"x": 0, "y": 0, "width": 800, "height": 99999, "display": "", "fullscreen": false})",
         "height: 99999 is outside 64..8192"},
        {R"({"x": 0, "y": 0, "width": 800, "height": 600, "display": 3, "fullscreen": false})",
         "display: expected a text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        WriteFile(c.text);
        error.clear();
        EXPECT_FALSE(WindowPlacement::Read(file, error));
        EXPECT_EQ(error, file.string() + ": " + c.reason);
    }

    fs::remove(file);
    error.clear();
    EXPECT_FALSE(WindowPlacement::Read(file, error));
    EXPECT_EQ(error, "") << "no file yet is no fault";
}

TEST(WindowPlacement, ComesBackWhereItWasOnlyWhileThatStillShows) {
    using Display = WindowPlacement::Display;
    const Display laptop{"eDP-1", 0, 0, 1920, 1080};
    const Display monitor{"HDMI-1", 1920, 0, 2560, 1440};
    const Display small{"VGA-1", 0, 0, 1024, 600};
    const WindowPlacement onMonitor{2200, 100, 1600, 900, "HDMI-1", false};
    const WindowPlacement centredOnLaptop{320, 180, 1280, 720, "eDP-1", false};
    struct Case {
        const char* what;
        std::optional<WindowPlacement> saved;
        std::vector<Display> displays;
        WindowPlacement expected;
    };
    const std::vector<Case> cases = {
        {"nothing saved", std::nullopt, {laptop, monitor}, centredOnLaptop},
        {"its display is there", onMonitor, {laptop, monitor}, onMonitor},
        {"its display is gone", onMonitor, {laptop}, centredOnLaptop},
        {"fullscreen on a gone display: fullscreen on the primary",
         WindowPlacement{2200, 100, 1600, 900, "HDMI-1", true},
         {laptop},
         {320, 180, 1280, 720, "eDP-1", true}},
        {"its display is there but the window lies off every display",
         WindowPlacement{9000, 100, 1600, 900, "HDMI-1", false},
         {laptop, monitor},
         centredOnLaptop},
        {"only a sliver shows",
         WindowPlacement{1900, -880, 800, 900, "eDP-1", false},
         {laptop, monitor},
         centredOnLaptop},
        {"partly off a display, enough of it shows",
         WindowPlacement{-400, -200, 800, 600, "eDP-1", false},
         {laptop},
         {-400, -200, 800, 600, "eDP-1", false}},
        {"the default shrinks to fit a small primary",
         std::nullopt,
         {small, monitor},
         {0, 0, 1024, 600, "VGA-1", false}},
        {"a display moved to the left of the primary",
         WindowPlacement{-2000, 100, 1600, 900, "HDMI-1", false},
         {laptop, {"HDMI-1", -2560, 0, 2560, 1440}},
         {-2000, 100, 1600, 900, "HDMI-1", false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(WindowPlacement::Resolve(c.saved, c.displays, 1280, 720), c.expected);
    }
}

// The window goes where the file says, and its place is written back on closing;
// a damaged file is one warning and the default place. Under the dummy video driver.
TEST_F(WindowPlacementTest, AWindowOpensWhereTheFileSaysAndKeepsItOnClosing) {
    engine::WindowSettings settings;
    settings.width = 640;
    settings.height = 480;
    settings.placementFile = file;
    auto runOnce = [&] {
        engine::WindowedHost host(*engine, settings);
        std::string error;
        ASSERT_TRUE(host.Open(error)) << error;
        int frames = 0;
        host.Run([&frames] { return frames++ == 1; });
    };
    std::vector<std::string> warnings;
    engine::Log::OnMessage().Subscribe([&warnings](const engine::LogMessage& m) {
        if (m.type == engine::LogType::Warning) warnings.push_back(m.message);
    });
    std::string error;

    runOnce();
    std::optional<WindowPlacement> first = WindowPlacement::Read(file, error);
    ASSERT_TRUE(first) << error;
    EXPECT_EQ(first->width, 640);
    EXPECT_EQ(first->height, 480);
    EXPECT_FALSE(first->fullscreen);

    WindowPlacement moved = *first;
    moved.x += 37;
    moved.y += 11;
    moved.width = 500;
    moved.height = 300;
    ASSERT_TRUE(moved.Write(file, error)) << error;
    runOnce();
    EXPECT_EQ(WindowPlacement::Read(file, error), moved) << error;

    WriteFile(
        R"({"x": 0, "y": 0, "width": 12, "height": 300, "display": "", "fullscreen": false})");
    runOnce();
    EXPECT_EQ(WindowPlacement::Read(file, error), first) << error;
    EXPECT_EQ(warnings,
              std::vector<std::string>{file.string() + ": width: 12 is outside 64..8192"});
}

TEST(WindowPacing, SleepsOffWhatIsLeftOfARefreshUnlessVsyncHoldsThePace) {
    struct Case {
        const char* what;
        double elapsed;
        int refreshHz;
        int fallbackHz;
        bool vsync;
        double sleep;
    };
    const std::vector<Case> cases = {
        {"no vsync, 60 Hz", 0.004, 60, 60, false, 1.0 / 60 - 0.004},
        {"no vsync, 144 Hz draws more often", 0.004, 144, 60, false, 1.0 / 144 - 0.004},
        {"no vsync, the display does not say", 0.004, 0, 30, false, 1.0 / 30 - 0.004},
        {"a slow frame sleeps nothing", 0.05, 60, 60, false, 0},
        {"vsync waited for the refresh", 0.0165, 60, 60, true, 0},
        {"vsync at 120 Hz", 0.0082, 120, 60, true, 0},
        {"a vsync that returns at once holds nothing", 0.0005, 60, 60, true, 1.0 / 60 - 0.0005},
        {"no rate known at all", 0.001, 0, 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(
            engine::WindowedHost::SleepAfterFrame(c.elapsed, c.refreshHz, c.fallbackHz, c.vsync),
            c.sleep, 1e-12);
    }
}

}  // namespace
