/*
 * Checks which folders the engine picks for saved data and for configuration under different
 * environment variables. Each test saves the variables, runs a table of settings with the folder
 * expected for each, and then puts the variables back. The environment belongs to the whole
 * process, so a test that left its own values behind would change what later tests see.
 */
#include "engine/platform/DataFolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/platform/ConfigFolder.h"

namespace {

namespace fs = std::filesystem;

// The XDG rules for the default data folder: an empty or relative XDG_DATA_HOME is
// ignored (an empty one put saves in /tramvale), and ~/.local/share used instead.
TEST(DataFolder, TheDefaultFollowsTheXdgRules) {
    // The process id keeps test runs that go on at the same time out of each other's folders.
    const fs::path home =
        fs::temp_directory_path() / ("tramvale-home-" + std::to_string(::getpid()));
    const char* savedData = std::getenv("XDG_DATA_HOME");
    // Copied into a string because the pointer from getenv may no longer be valid after setenv. An
    // unset variable is kept as empty, which the folder rules treat alike.
    const std::string kept = savedData ? savedData : "";
    const char* savedHome = std::getenv("HOME");
    const std::string keptHome = savedHome ? savedHome : "";
    struct Case {
        std::optional<std::string> xdgDataHome;  // none: unset
        fs::path expected;
    };
    const Case cases[] = {
        {home.string() + "/data", home / "data" / "tramvale"},
        {"", home / ".local" / "share" / "tramvale"},
        {"relative/data", home / ".local" / "share" / "tramvale"},
        {std::nullopt, home / ".local" / "share" / "tramvale"},
    };
    ::setenv("HOME", home.c_str(), 1);
    for (const Case& c : cases) {
        if (c.xdgDataHome)
            ::setenv("XDG_DATA_HOME", c.xdgDataHome->c_str(), 1);
        else
            ::unsetenv("XDG_DATA_HOME");
        // Comes after the variables are set, so that Path works out the folder anew for this case
        // instead of keeping the one before.
        engine::DataFolder::Reset();
        EXPECT_EQ(fs::path(engine::DataFolder::Path()).lexically_normal(), c.expected)
            << (c.xdgDataHome ? "\"" + *c.xdgDataHome + "\"" : "unset");
        // Nothing in the test makes these folders, so asking for the path must have created them.
        EXPECT_TRUE(fs::is_directory(c.expected));
    }
    // Forgets the folder under the temporary home, which is about to be removed.
    engine::DataFolder::Reset();
    ::setenv("XDG_DATA_HOME", kept.c_str(), 1);
    ::setenv("HOME", keptHome.c_str(), 1);
    fs::remove_all(home);
}

// The same rules for the configuration folder; nothing is created there until written.
TEST(ConfigFolder, FollowsTheXdgRules) {
    const char* savedConfig = std::getenv("XDG_CONFIG_HOME");
    const std::string kept = savedConfig ? savedConfig : "";
    const char* savedHome = std::getenv("HOME");
    const std::string keptHome = savedHome ? savedHome : "";
    struct Case {
        std::optional<std::string> xdgConfigHome;  // none: unset
        std::optional<std::string> home;
        fs::path expected;
    };
    // The last two rows have no absolute folder to fall back on, neither from XDG_CONFIG_HOME nor
    // from HOME, and give an empty path.
    const Case cases[] = {
        {"/etc/xdg-user", "/home/p", "/etc/xdg-user/tramvale"},
        {"", "/home/p", "/home/p/.config/tramvale"},
        {"relative/config", "/home/p", "/home/p/.config/tramvale"},
        {std::nullopt, "/home/p", "/home/p/.config/tramvale"},
        {"relative/config", "relative/home", ""},
        {std::nullopt, std::nullopt, ""},
    };
    auto set = [](const char* name, const std::optional<std::string>& value) {
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    };
    // There is no reset between the cases: Path has to follow the environment as it stands at each
    // call.
    for (const Case& c : cases) {
        set("XDG_CONFIG_HOME", c.xdgConfigHome);
        set("HOME", c.home);
        EXPECT_EQ(engine::ConfigFolder::Path(), c.expected)
            << c.xdgConfigHome.value_or("unset") << ", HOME " << c.home.value_or("unset");
    }
    ::setenv("XDG_CONFIG_HOME", kept.c_str(), 1);
    ::setenv("HOME", keptHome.c_str(), 1);
}

}  // namespace
