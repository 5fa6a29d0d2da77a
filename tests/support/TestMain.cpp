// The test binary never opens a real window or sound device, and never touches the
// player's own saves or service settings: each run gets folders of its own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/platform/DataFolder.h"
#include "game/launch/GameSession.h"

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    fs::path data = fs::temp_directory_path() / ("tramvale-tests-" + std::to_string(::getpid()));
    setenv("XDG_DATA_HOME", data.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (data / "config").c_str(), 1);
    engine::DataFolder::SetAppName(game::GameSession::kAppName);
    ::testing::InitGoogleTest(&argc, argv);
    int status = RUN_ALL_TESTS();
    std::error_code ignored;
    fs::remove_all(data, ignored);
    return status;
}
