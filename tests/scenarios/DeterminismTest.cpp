// Stored solutions of an early, a middle and the last level, stepped headless as the
// game steps them, hashed every 50 physics steps and compared with the hashes stored for this
// toolchain. TRAMVALE_UPDATE_GOLDEN=1 rewrites the stored file after a deliberate change.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/input/InputScript.h"
#include "engine/random/Random.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "game/core/GameLayers.h"
#include "game/effects/ReducedMotion.h"
#include "game/launch/RunReport.h"
#include "game/level/SceneLoader.h"
#include "game/scenes/SceneTable.h"
#include "support/EngineFixture.h"
#include "support/StateHash.h"

namespace {

// 80 s of fixed steps of 0.02 s, hashed every 50 steps. Counted in steps, not frames: a
// crash's slow motion gives a second fewer steps per frame, and the same game.
constexpr int kSteps = 80 * 50;
constexpr int kStepsPerHash = 50;
const std::string kGoldenFile = std::string(TRAMVALE_TESTS) + "/golden/determinism.json";

std::string Toolchain() {
#if defined(__clang__)
    return std::string("clang ") + __clang_version__;
#else
    return std::string("gcc ") + __VERSION__;
#endif
}

std::string Hex(uint64_t v) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(v));
    return text;
}

std::string Name(int level) {
    return (level < 10 ? "level0" : "level") + std::to_string(level);
}

struct Played {
    std::vector<std::string> hashes;
    std::string result;
};

class DeterminismTest : public testing_support::EngineFixture {
protected:
    // The game's own set-up for a headless run with seed 1 (the default).
    Played Play(int level) {
        RestartEngine();
        engine::RenderSystem::SetHeadlessViewSize({1280, 720});
        engine::Random::Seed(1);
        game::GameLayers::ConfigurePhysics();
        game::SceneTable::RegisterAll();
        std::string replay = std::string(TRAMVALE_TESTS) + "/solutions/" + Name(level) + ".jsonl";
        std::string error;
        std::optional<engine::InputScript> script = engine::InputScript::Load(replay, error);
        EXPECT_TRUE(script) << error;
        engine::SceneManager::LoadScene(game::SceneLoader::FromLevelToScene(level - 1));
        // Pushed when the game reads its input, as --input is.
        engine::SubscriptionId pushing = engine::Engine::OnReadInput().Subscribe([&script] {
            if (script) script->PushDue(engine::Time::GameTime());
        });
        Played played;
        int steps = 0;
        engine::SubscriptionId counting =
            engine::Engine::OnFixedStepEnd().Subscribe([&steps] { ++steps; });
        // A frame of 1/60 s at a time scale of at most 1 takes at most one step.
        while (steps < kSteps) {
            Frame();
            if (steps % kStepsPerHash == 0 &&
                played.hashes.size() < static_cast<size_t>(steps / kStepsPerHash))
                played.hashes.push_back(Hex(testing_support::StateHash::OfLevel()));
        }
        engine::Engine::OnFixedStepEnd().Unsubscribe(counting);
        engine::Engine::OnReadInput().Unsubscribe(pushing);
        played.result = game::RunReport::Collect()["result"].dump();
        return played;
    }
};

// Each solution wins its level.
struct Case {
    int level;
    const char* result;
};
constexpr Case kCases[] = {{1, "\"Success\""}, {15, "\"Success\""}, {30, "\"Success\""}};

TEST_F(DeterminismTest, ReplaysHashAsStoredForThisToolchain) {
    nlohmann::json golden;
    if (std::ifstream in(kGoldenFile); in) golden = nlohmann::json::parse(in, nullptr, false);
    bool update = std::getenv("TRAMVALE_UPDATE_GOLDEN") != nullptr;
    if (!update && (!golden.is_object() || golden.value("toolchain", "") != Toolchain()))
        GTEST_SKIP() << kGoldenFile << " holds hashes of another toolchain ("
                     << (golden.is_object() ? golden.value("toolchain", "?") : "unreadable")
                     << "); this one is " << Toolchain();
    nlohmann::json fresh = {{"toolchain", Toolchain()}, {"levels", nlohmann::json::object()}};
    for (const Case& c : kCases) {
        Played played = Play(c.level);
        EXPECT_EQ(played.result, c.result) << "level " << c.level << " no longer plays its replay";
        std::string name = Name(c.level);
        fresh["levels"][name] = played.hashes;
        if (update) continue;
        std::vector<std::string> stored = golden["levels"].value(name, std::vector<std::string>{});
        ASSERT_EQ(stored.size(), played.hashes.size()) << name;
        for (size_t i = 0; i < stored.size(); ++i)
            ASSERT_EQ(stored[i], played.hashes[i])
                << name << " first differs after " << (i + 1) * 50 << " steps";
    }
    if (update) std::ofstream(kGoldenFile) << fresh.dump(1) << "\n";
}

TEST_F(DeterminismTest, TheSameReplayTwiceInOneProcessHashesAlike) {
    Played first = Play(30);
    Played second = Play(30);
    EXPECT_EQ(first.hashes, second.hashes);
    // The hashes follow the game: a run that moves differs from step to step.
    EXPECT_NE(first.hashes.front(), first.hashes.back());
}

// The effects draw; they do not steer. Reduced motion (no shake, zoom or slow motion,
// thinner particles) plays the solutions of the first and the last level alike.
TEST_F(DeterminismTest, ReducedMotionPlaysTheSameGame) {
    for (int level : {1, 30}) {
        SCOPED_TRACE("level " + std::to_string(level));
        game::ReducedMotion::SetEnabled(false);
        Played full = Play(level);
        game::ReducedMotion::SetEnabled(true);
        Played reduced = Play(level);
        game::ReducedMotion::SetEnabled(false);
        EXPECT_EQ(full.hashes, reduced.hashes);
        EXPECT_EQ(full.result, reduced.result);
    }
}

}  // namespace
