// The game played without a mouse: the keys' focus on the menu and its pop-ups, and a
// virtual game controller from the main menu through level 1 and out again.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Gamepad.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/audio/SettingsSave.h"
#include "game/core/GamePauseManager.h"
#include "game/level/SceneLoader.h"
#include "game/level/TrainSpawner.h"
#include "game/routes/VehiclePathConnectorHandler.h"
#include "game/save/GameModeSave.h"
#include "game/save/SaveManager.h"
#include "game/scenes/Level0Manager.h"
#include "game/services/SDKManager.h"
#include "game/track/LevelTrack.h"
#include "game/track/Path.h"
#include "game/ui/FocusNavigator.h"
#include "game/ui/MainMenuIntro.h"
#include "game/ui/TrainPicker.h"
#include "game/vehicles/Train.h"
#include "support/GameFixture.h"

namespace {

using game::SceneLoader;

class NoMouseTest : public testing_support::GameFixture {
protected:
    NoMouseTest() : GameFixture("nomouse") {}
    void SetUp() override {
        GameFixture::SetUp();
        game::SettingsSave::Init();
        game::GameModeSave::Init();
        game::SaveManager::Initialize(game::SDKManager::OnCloudSaveFileLoaded());
        game::Level0Manager::AcceptForRun();
        engine::RenderSystem::SetHeadlessViewSize({1280, 720});  // the walk-through's window
        game::MainMenuIntro::SetPlayAnimation(false);
        engine::SceneManager::LoadScene(SceneLoader::kMainMenuIndex);
        Frames(2);
    }
    // A press and release, with Shift held for `shifted`.
    void Key(const char* name, bool shifted = false) {
        int32_t shift = engine::Input::KeyCode("Left Shift");
        if (shifted) engine::Input::PushKey(shift, true);
        engine::Input::PushKey(engine::Input::KeyCode(name), true);
        Frame();
        engine::Input::PushKey(engine::Input::KeyCode(name), false);
        if (shifted) engine::Input::PushKey(shift, false);
        Frame();
    }
    static std::string Focused() {
        const engine::Button* b = game::FocusNavigator::Focused();
        return b ? b->Object().Name() : "none";
    }
    static std::string TopScreen() {
        engine::Canvas* top = engine::UiSystem::TopCanvas();
        return top ? top->Object().Name() : "none";
    }
};

// Tab and Shift+Tab go round in the screen's order, the arrows to the nearest button
// that way; the ring shows from the first key, which leaves the focus on the main action.
TEST_F(NoMouseTest, TheKeysWalkTheMainMenuAndAPopupTakesAndGivesBackTheFocus) {
    EXPECT_EQ(Focused(), "main_play") << "the main action";
    EXPECT_FALSE(game::FocusNavigator::Shown());
    Key("Tab");
    EXPECT_TRUE(game::FocusNavigator::Shown());
    EXPECT_EQ(Focused(), "main_play") << "the first key only shows the ring";
    struct Step {
        const char* key;
        bool shifted;
        const char* focused;
    };
    for (Step s : {Step{"Tab", false, "main_settings"}, Step{"Tab", false, "main_exit"},
                   Step{"Tab", true, "main_settings"}, Step{"Up", false, "main_play"},
                   Step{"Down", false, "main_settings"}, Step{"Down", false, "main_exit"},
                   Step{"Down", false, "main_exit"}}) {
        Key(s.key, s.shifted);
        EXPECT_EQ(Focused(), s.focused) << (s.shifted ? "Shift+" : "") << s.key;
    }
    Key("Return");  // presses the exit button: the question comes up and takes the focus
    Seconds(1);
    EXPECT_EQ(TopScreen(), "popup_exit");
    EXPECT_EQ(Focused(), "popup_exit_stay");
    Key("Right");
    EXPECT_EQ(Focused(), "popup_exit_quit");
    Key("Left");
    Key("Space");  // stays
    Seconds(1);
    EXPECT_EQ(TopScreen(), "main_menu");
    EXPECT_EQ(Focused(), "main_exit") << "given back where it was";
    Key("Up");
    Key("Up");
    Key("Return");
    Seconds(2);
    EXPECT_EQ(engine::SceneManager::ActiveScene().Name(), "MainMenu");
    EXPECT_NE(Focused(), "main_play") << "the level list's own stops, once there";
}

// A virtual controller, opened as the host opens one: the D-pad to the level list, A on
// the focused card, a shoulder button picks the train, A taps it twice, the D-pad aims a
// route at track B and A confirms it, Start pauses, and the pause menu's home button
// (reached with the D-pad, pressed with A) leaves the level. B cancels an aim.
class VirtualControllerTest : public NoMouseTest {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
        device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                           SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
        ASSERT_GE(device, 0) << SDL_GetError();
        NoMouseTest::SetUp();
        engine::Gamepad::Open(device);
        ASSERT_EQ(engine::Gamepad::OpenCount(), 1) << SDL_GetError();
        joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
        ASSERT_NE(joystick, nullptr);
    }
    void TearDown() override {
        NoMouseTest::TearDown();  // the engine's reset closes the controller
        SDL_JoystickDetachVirtual(device);
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    void Press(SDL_GameControllerButton button) {
        SDL_JoystickSetVirtualButton(joystick, button, SDL_PRESSED);
        Frame();
        SDL_JoystickSetVirtualButton(joystick, button, SDL_RELEASED);
        Frames(2);
    }
    static game::Train& Red() { return *game::TrainSpawner::Instance()->Spawned()[0]; }
    static std::string TrackOf(const game::Train& train) {
        auto* id = train.CurrentPath()
                       ? train.CurrentPath()->Object().GetComponent<game::LevelTrack>()
                       : nullptr;
        return id ? id->Id : train.CurrentPath() ? "connector" : "none";
    }
    static game::TrainPicker& Picker() {
        return *engine::SceneManager::ActiveScene()
                    .FindRoot("Keys")
                    ->GetComponent<game::TrainPicker>();
    }

    int device = -1;
    SDL_Joystick* joystick = nullptr;
};

TEST_F(VirtualControllerTest, PlaysLevelOneFromTheMenuAndOut) {
    Press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    Seconds(2);
    EXPECT_EQ(Focused(), "card_play_1");
    Press(SDL_CONTROLLER_BUTTON_A);
    for (int i = 0; i < 600 && engine::SceneManager::ActiveScene().Name() != "Level01"; ++i)
        Frame();
    ASSERT_EQ(engine::SceneManager::ActiveScene().Name(), "Level01");
    Seconds(4);
    ASSERT_FALSE(game::TrainSpawner::Instance()->Spawned().empty());
    ASSERT_TRUE(game::TrainPicker::OwnsKeys());

    Press(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
    ASSERT_EQ(Picker().Picked(), &Red());
    ASSERT_TRUE(Red().IsMoving());
    Press(SDL_CONTROLLER_BUTTON_A);
    EXPECT_FALSE(Red().IsMoving()) << "a tap stops it";
    Press(SDL_CONTROLLER_BUTTON_A);
    EXPECT_TRUE(Red().IsMoving()) << "and starts it again";

    int connectors = 0;
    Red()
        .Object()
        .GetComponent<game::VehiclePathConnectorHandler>()
        ->OnPathConnectorSpawn.Subscribe([&](game::PathConnector*) { ++connectors; });
    Press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    EXPECT_TRUE(Picker().Aiming());
    EXPECT_EQ(connectors, 1) << "the drag's own connector";
    Press(SDL_CONTROLLER_BUTTON_B);
    EXPECT_FALSE(Picker().Aiming()) << "B drops the aim";
    EXPECT_FALSE(game::GamePauseManager::GamePaused()) << "and only the aim";

    Press(SDL_CONTROLLER_BUTTON_DPAD_UP);
    ASSERT_TRUE(Picker().Aiming());
    EXPECT_GT(Picker().AimPoint().y, 0) << "an end of track B, above";
    Frames(5);
    Press(SDL_CONTROLLER_BUTTON_A);
    EXPECT_FALSE(Picker().Aiming());
    for (int i = 0; i < 600 && TrackOf(Red()) != "B"; ++i) Frame();
    EXPECT_EQ(TrackOf(Red()), "B") << "re-routed onto the other track";

    Press(SDL_CONTROLLER_BUTTON_START);
    Seconds(1);
    EXPECT_TRUE(game::GamePauseManager::GamePaused());
    EXPECT_EQ(Focused(), "pause_resume");
    Press(SDL_CONTROLLER_BUTTON_START);
    Seconds(1);
    EXPECT_FALSE(game::GamePauseManager::GamePaused());
    Press(SDL_CONTROLLER_BUTTON_START);
    Seconds(1);
    ASSERT_TRUE(game::GamePauseManager::GamePaused());
    for (int i = 0; i < 4 && Focused() != "pause_home"; ++i) Press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    ASSERT_EQ(Focused(), "pause_home");
    Press(SDL_CONTROLLER_BUTTON_A);
    for (int i = 0; i < 600 && engine::SceneManager::ActiveScene().Name() != "MainMenu"; ++i)
        Frame();
    EXPECT_EQ(engine::SceneManager::ActiveScene().Name(), "MainMenu") << "quit to the menu";
}

// The left stick moves the focus only past its dead zone, once per push, and again while
// held after the repeat delay.
TEST_F(VirtualControllerTest, TheStickMovesTheFocusPastItsDeadZoneAndRepeatsWhileHeld) {
    auto stick = [this](float share) {
        SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY,
                                   static_cast<Sint16>(share * 32767));
    };
    stick(0.9f);  // the first push shows the ring where the focus starts
    Frames(2);
    stick(0);
    Frames(2);
    ASSERT_TRUE(game::FocusNavigator::Shown());
    EXPECT_EQ(Focused(), "main_play");
    stick(engine::Gamepad::kDeadZone * 0.8f);
    Seconds(1);
    EXPECT_EQ(Focused(), "main_play") << "inside the dead zone";
    stick(0.9f);
    Frame();
    EXPECT_EQ(Focused(), "main_settings");
    Seconds(engine::Gamepad::kRepeatDelay * 0.75);
    EXPECT_EQ(Focused(), "main_settings") << "held, before the delay";
    Seconds(engine::Gamepad::kRepeatDelay * 0.5);
    EXPECT_EQ(Focused(), "main_exit") << "held past the delay";
    stick(0);
    Frame();
}

}  // namespace
