/*
 * Gives each test an engine whose files sit in a temporary folder of its own, with the settings
 * file at its top and the data folder below. SetUp empties that folder, and both SetUp and Restart
 * end in Open, which points the engine and the services at it again. Restart leaves the files and
 * the collected warnings alone, so a test can check what carries over.
 */
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/platform/DataFolder.h"
#include "game/launch/GameStatics.h"
#include "game/services/ServiceSettings.h"
#include "support/EngineFixture.h"

namespace testing_support {

// An engine with a data folder and a settings file of its own; Restart() is the game
// quitting and starting again on the same folder.
class ServiceFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The process id keeps test binaries running at once apart, the test name the tests within
        // one.
        folder = std::filesystem::temp_directory_path() /
                 ("tramvale-services-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        Open();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        std::filesystem::remove_all(folder);
    }
    void Restart() {
        game::GameStatics::Reset();
        RestartEngine();
        Open();
    }
    void WriteSettings(const nlohmann::json& settings) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // UseFile is given the path.
        std::ofstream(SettingsFile()) << settings.dump();
        game::ServiceSettings::UseFile(SettingsFile());
    }
    std::filesystem::path SettingsFile() const { return folder / "settings.json"; }
    std::filesystem::path AnalyticsFile() const { return folder / "data" / "analytics.jsonl"; }
    std::vector<nlohmann::json> AnalyticsLines() const {
        std::vector<nlohmann::json> lines;
        std::ifstream in(AnalyticsFile());
        // A missing file gives an empty list, while a line that is not whole JSON makes parse
        // throw.
        for (std::string line; std::getline(in, line);)
            lines.push_back(nlohmann::json::parse(line));
        return lines;
    }
    // Warnings logged since the fixture was opened.
    std::vector<std::string> warnings;

    std::filesystem::path folder;

private:
    void Open() {
        std::string error;
        // A failed ASSERT returns from Open only, leaving the settings file and log listener
        // unset.
        ASSERT_TRUE(engine::DataFolder::Set(folder / "data", error)) << error;
        game::ServiceSettings::UseFile(SettingsFile());
        engine::Log::SetEchoLevel(engine::LogType::Exception);
        engine::Log::OnMessage().Subscribe([this](const engine::LogMessage& m) {
            if (m.type == engine::LogType::Warning) warnings.push_back(m.message);
        });
    }
};

}  // namespace testing_support
