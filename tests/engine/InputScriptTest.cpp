/*
 * Checks the reader of input scripts and the way their steps reach the game. The loader tests
 * write small files and look at the parsed steps or the error text. The KeyScript tests run an
 * engine as well: at each reading of input they push the steps that are due by game time, then
 * record frame by frame what the game sees.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/input/InputScript.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;

// Every call in a process writes to the same file, so a new text replaces the one before. The
// stream is a temporary that closes at the end of its statement, so the text is on disk before the
// path is returned.
fs::path Write(const std::string& text) {
    fs::path file =
        fs::temp_directory_path() / ("tramvale-input-" + std::to_string(::getpid()) + ".jsonl");
    std::ofstream(file) << text;
    return file;
}

// The sample also holds a blank line, which is skipped, and two steps at the same time, 1.5, which
// is allowed because time has only not to go back.
TEST(InputScript, ReadsEveryKindOfStepInBothSpaces) {
    std::string error;
    auto script = engine::InputScript::Load(
        Write("{\"t\":1,\"type\":\"down\",\"x\":2,\"y\":-3}\n\n"
              "{\"t\":1.5,\"type\":\"move\",\"x\":640,\"y\":360,\"space\":\"screen\"}\n"
              "{\"t\":1.5,\"type\":\"up\",\"x\":0,\"y\":0,\"space\":\"world\"}\n"),
        error);
    ASSERT_TRUE(script) << error;
    ASSERT_EQ(script->Steps().size(), 3u);
    EXPECT_EQ(script->Steps()[0].kind, engine::Input::Kind::Down);
    // The first step names no space, so world is the default.
    EXPECT_FALSE(script->Steps()[0].screen);
    EXPECT_TRUE(script->Steps()[1].screen);
    EXPECT_EQ(script->Steps()[2].kind, engine::Input::Kind::Up);
}

// Each broken line is refused with its line and field; none may throw.
TEST(InputScript, RefusesABrokenLineNamingLineAndField) {
    const std::pair<std::string, const char*> cases[] = {
        {"[1, 2]", "line 1: not a JSON object"},
        {"{\"type\":\"down\",\"x\":0,\"y\":0}", "line 1: t: expected a number"},
        {"{\"t\":1,\"type\":\"tap\",\"x\":0,\"y\":0}",
         "line 1: type: expected \"down\", \"move\", \"up\", \"key\" or \"focus\""},
        // The last of two "type" fields wins, and here it is a number (found by fuzzing).
        {"{\"t\":1,\"type\":\"up\",\"x\":0,\"type\":1.8,\"y\":0}",
         "line 1: type: expected \"down\", \"move\", \"up\", \"key\" or \"focus\""},
        {"{\"t\":1,\"type\":\"key\",\"key\":\"NoSuchKey\",\"down\":true}",
         "line 1: key: expected an SDL key name"},
        {"{\"t\":1,\"type\":\"key\",\"key\":\"Escape\",\"down\":1}",
         "line 1: down: expected true or false"},
        {"{\"t\":1,\"type\":\"focus\"}", "line 1: focused: expected true or false"},
        {"{\"t\":1,\"type\":\"up\",\"x\":0,\"y\":0,\"space\":7}",
         "line 1: space: expected \"world\" or \"screen\""},
        {"{\"t\":2,\"type\":\"down\",\"x\":0,\"y\":0}\n{\"t\":1,\"type\":\"up\",\"x\":0,\"y\":0}",
         "line 2: t: goes back in time"},
        // An endless line is refused before it is parsed.
        {"{\"t\":1,\"type\":\"up\",\"x\":0,\"y\":0}\n" + std::string(100000, '['),
         "line 2: longer than 1024 characters"},
    };
    for (const auto& [text, reason] : cases) {
        fs::path file = Write(text);
        std::string error;
        EXPECT_FALSE(engine::InputScript::Load(file, error)) << text;
        EXPECT_EQ(error, file.string() + ": " + reason);
        fs::remove(file);
    }
}

// Keys and focus need a running engine, unlike the loader tests above, which use plain TEST.
class KeyScript : public testing_support::EngineFixture {};

// Keys from a script reach the game as pressed, held and released, frame by frame.
TEST_F(KeyScript, KeysArePressedHeldAndReleasedFrameByFrame) {
    std::string error;
    fs::path file = Write(
        "{\"t\":0.05,\"type\":\"key\",\"key\":\"Escape\",\"down\":true}\n"
        "{\"t\":0.1,\"type\":\"key\",\"key\":\"Escape\",\"down\":false}\n"
        "{\"t\":0.1,\"type\":\"key\",\"key\":\"Space\",\"down\":true}\n"
        "{\"t\":0.1,\"type\":\"key\",\"key\":\"Space\",\"down\":false}\n");
    auto script = engine::InputScript::Load(file, error);
    ASSERT_TRUE(script) << error;
    // Subscribed to the reading of input, so that a step that falls due is seen by the game in
    // that same frame.
    engine::Engine::OnReadInput().Subscribe([&] { script->PushDue(engine::Time::GameTime()); });
    const int32_t escape = engine::Input::KeyCode("Escape");
    const int32_t space = engine::Input::KeyCode("Space");
    ASSERT_NE(escape, 0);
    struct Seen {
        bool down, held, up;
    };
    std::vector<Seen> escapes, spaces;
    for (int i = 0; i < 8; ++i) {
        Frame();
        escapes.push_back({engine::Input::KeyWentDown(escape), engine::Input::KeyHeld(escape),
                           engine::Input::KeyWentUp(escape)});
        spaces.push_back({engine::Input::KeyWentDown(space), engine::Input::KeyHeld(space),
                          engine::Input::KeyWentUp(space)});
    }
    // Frames end at 1/60 s steps: the press lands in frame 3, the release in frame 6.
    auto pattern = [](const std::vector<Seen>& seen) {
        std::string text;
        for (const Seen& s : seen)
            text += s.down ? (s.up ? 'x' : 'D') : s.up ? 'U' : s.held ? 'H' : '.';
        return text;
    };
    // The string counts from the first frame: 0.05 s is 3/60, so D is the third letter, and 0.1 s
    // is 6/60, so U is the sixth.
    EXPECT_EQ(pattern(escapes), "..DHHU..");
    EXPECT_EQ(pattern(spaces), ".....x..") << "pressed and released within one frame";
    EXPECT_EQ(engine::Input::KeyName(escape), "Escape");
    fs::remove(file);
}

// A script's focus change reaches every started component at the start of its frame.
TEST_F(KeyScript, AFocusChangeIsToldToTheComponents) {
    struct Watcher : engine::Component {
        std::vector<bool> told;
        void OnApplicationFocus(bool focused) override { told.push_back(focused); }
    };
    auto& watcher = engine::SceneObject::Create("Watcher").AddComponent<Watcher>();
    std::string error;
    fs::path file = Write(
        "{\"t\":0.05,\"type\":\"focus\",\"focused\":false}\n"
        "{\"t\":0.1,\"type\":\"focus\",\"focused\":true}\n");
    auto script = engine::InputScript::Load(file, error);
    ASSERT_TRUE(script) << error;
    engine::Engine::OnReadInput().Subscribe([&] { script->PushDue(engine::Time::GameTime()); });
    std::vector<int> frames;
    for (int i = 0; i < 8; ++i) {
        // Comparing the size before and after the frame finds the frame in which the component was
        // told.
        size_t before = watcher.told.size();
        Frame();
        if (watcher.told.size() > before) frames.push_back(i);
    }
    // The exact list also shows that the component is told of changes alone, and not of the focus
    // it starts with.
    EXPECT_EQ(watcher.told, (std::vector<bool>{false, true}));
    // The loop counts from 0, so the third and sixth frames appear as 2 and 5.
    EXPECT_EQ(frames, (std::vector<int>{2, 5}));
    fs::remove(file);
}

}  // namespace
