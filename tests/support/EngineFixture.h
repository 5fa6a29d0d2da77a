#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/app/Engine.h"
#include "engine/app/HeadlessHost.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "game/localization/LocalizationManager.h"

namespace testing_support {

// A fresh engine per test, stepped by hand in headless frames.
class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        game::LocalizationManager::ResetForRun();  // the run's language and table
        engine = std::make_unique<engine::Engine>();
        engine::Log::SetEchoLevel(engine::LogType::Exception);  // keep test output readable
    }
    void TearDown() override {
        engine.reset();
        game::LocalizationManager::ResetForRun();
    }
    // A fresh engine within one test: the old one goes first, so its teardown cannot
    // reset the new one's services.
    void RestartEngine() {
        engine.reset();
        engine = std::make_unique<engine::Engine>();
    }

    void Frame(double seconds = engine::HeadlessHost::kFrameSeconds) { engine->Frame(seconds); }
    void Frames(int count, double seconds = engine::HeadlessHost::kFrameSeconds) {
        for (int i = 0; i < count; ++i) Frame(seconds);
    }
    // Registers scene `index` with `builder` and loads it (it is built at the next frame).
    void LoadScene(
        int index, engine::SceneBuilder builder = [](engine::Scene&) {}) {
        engine::SceneManager::Register(index, "Scene" + std::to_string(index), std::move(builder));
        engine::SceneManager::LoadScene(index);
    }

    std::unique_ptr<engine::Engine> engine;
};

}  // namespace testing_support
