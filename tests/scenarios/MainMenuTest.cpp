// The main-menu scene played headless: the three screens and the camera between them,
// swipes, the intro, the level cards filled from the records, the settings that are
// kept, the pop-ups and the keys.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/app/HeadlessHost.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/UiSystem.h"
#include "game/audio/SettingsSave.h"
#include "game/audio/SoundManager.h"
#include "game/audio/VibrationManager.h"
#include "game/core/GameLayers.h"
#include "game/effects/ReducedMotion.h"
#include "game/level/GameModeManager.h"
#include "game/level/LevelTransition.h"
#include "game/level/SceneLoader.h"
#include "game/localization/LocalizationManager.h"
#include "game/save/GameModeSave.h"
#include "game/save/LevelSaveCode.h"
#include "game/save/SaveManager.h"
#include "game/save/TimedModeLevelSave.h"
#include "game/scenes/Level0Manager.h"
#include "game/scenes/SceneTable.h"
#include "game/services/SDKManager.h"
#include "game/ui/CameraMovement.h"
#include "game/ui/GestureHandler.h"
#include "game/ui/LevelSelectScreen.h"
#include "game/ui/ListItemSettings.h"
#include "game/ui/MainMenu.h"
#include "game/ui/MainMenuIntro.h"
#include "game/ui/PopupScreenBase.h"
#include "game/ui/PulseEndlessModeButton.h"
#include "game/ui/ScrollList.h"
#include "game/ui/ShowHint.h"
#include "game/ui/ShowRateUs.h"
#include "game/vehicles/Train.h"
#include "game/vehicles/TrainCarriage.h"
#include "support/GameFixture.h"
#include "support/SoundRecord.h"

namespace {

using game::CameraMovement;
using game::SceneLoader;

class MainMenuTest : public testing_support::GameFixture {
protected:
    MainMenuTest() : GameFixture("menu") {}
    void SetUp() override {
        GameFixture::SetUp();
        StartMenuRun();
    }
    // The start-up's part that the menu needs.
    static void StartMenuRun() {
        game::SettingsSave::Init();
        game::GameModeSave::Init();
        game::SaveManager::Initialize(game::SDKManager::OnCloudSaveFileLoaded());
        game::Level0Manager::AcceptForRun();  // no privacy notice over the menu
    }
    // The run's first visit plays the intro; `intro` false opens as a later visit does.
    void OpenMenu(bool intro = false) {
        game::MainMenuIntro::SetPlayAnimation(intro);
        engine::SceneManager::LoadScene(SceneLoader::kMainMenuIndex);
        Frames(2);
    }
    static void Stars(int level, int stars) {
        game::SaveManager::Save(game::LevelSaveCode::GetSaveCodeForTimedMode(level - 1), stars);
    }
    static engine::RectTransform* Element(const std::string& id) {
        engine::UiSystem::Refresh();
        return engine::UiSystem::Find(id);
    }
    // The earned stars a card shows.
    static int Earned(int card) {
        int earned = 0;
        for (int star = 1; star <= 3; ++star) {
            std::string id = "card_star" + std::to_string(star) + "_" + std::to_string(card);
            earned += Element(id)->Object().GetComponent<engine::Image>()->Art ==
                      game::ListItemSettings::kStarArt;
        }
        return earned;
    }
    static bool Shown(const std::string& id) {
        engine::RectTransform* e = Element(id);
        return e && e->Object().ActiveInHierarchy();
    }
    static std::string Text(const std::string& id) {
        engine::RectTransform* e = Element(id);
        auto* label = e ? e->Object().GetComponent<engine::Label>() : nullptr;
        return label ? label->Text : "<none>";
    }
    // The card's own lock, whichever screen the camera is on.
    static bool Unlocked(const std::string& id) {
        engine::RectTransform* e = Element(id);
        auto* button = e ? e->Object().GetComponent<engine::Button>() : nullptr;
        return button && button->Interactable;
    }
    static bool Interactable(const std::string& id) {
        engine::RectTransform* e = Element(id);
        auto* button = e ? e->Object().GetComponent<engine::Button>() : nullptr;
        return button && button->IsInteractable();
    }
    void Key(const char* name) {
        engine::Input::PushKey(engine::Input::KeyCode(name), true);
        Frame();
        engine::Input::PushKey(engine::Input::KeyCode(name), false);
        Frame();
    }
    static CameraMovement& Camera() { return *CameraMovement::Instance(); }
    static game::ScrollList& List() {
        return *Element("level_list")->Object().GetComponent<game::ScrollList>();
    }
    static std::string TopScreen() {
        engine::Canvas* top = engine::UiSystem::TopCanvas();
        return top ? top->Object().Name() : "";
    }
};

// The card opened on is the one remembered, kept within the list: a first launch has
// none (level 1), and a save from a longer list cannot point past its end.
TEST_F(MainMenuTest, TheListOpensOnTheLastPlayedLevelKeptWithinTheList) {
    const struct {
        int saved;  // -1: nothing saved
        int card;
    } cases[] = {{-1, 1}, {0, 0}, {3, 3}, {99, SceneLoader::kLevelCount}, {-7, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        if (c.saved != -1) game::SaveManager::SaveLocal("lastPlayedLevel", c.saved);
        OpenMenu();
        Seconds(1);
        EXPECT_EQ(List().SelectedIndex(), c.card);
        EXPECT_NEAR(List().DistanceToCenter(c.card), 0, 1) << "the card sits on the centre line";
    }
}

// Level 5 (index 4) with 3 stars earned: locked in both modes, showing what it needs.
// Best results show as earned stars; the tutorial card never shows stars.
TEST_F(MainMenuTest, CardsShowTheirStarsOrWhatTheyStillNeed) {
    Stars(1, 2);
    Stars(2, 1);
    OpenMenu();
    EXPECT_TRUE(Shown("card_needed_5"));
    EXPECT_EQ(Text("card_needed_value_5"), "3/4");
    EXPECT_EQ(Text("card_points_needed_value_5"), "0/800");
    EXPECT_FALSE(Unlocked("card_play_5"));
    EXPECT_TRUE(Shown("card_lock_5"));
    EXPECT_FALSE(Shown("card_stars_5"));

    EXPECT_TRUE(Shown("card_stars_1"));
    EXPECT_FALSE(Shown("card_needed_1"));
    EXPECT_FALSE(Shown("card_lock_1"));
    EXPECT_EQ(Earned(1), 2);
    EXPECT_FALSE(Shown("card_stars_0"));
    EXPECT_TRUE(Unlocked("card_play_0"));
    EXPECT_EQ(Text("card_number_0"), "T");
}

// A cloud load that opens a level must not leave its lock text over the card.
// In either mode, the card shows the mode's own parts afterwards.
TEST_F(MainMenuTest, ACloudLoadRefillsTheCards) {
    const struct {
        game::GameMode mode;
        int card, levelWon;
        const char* lock;
        const char* result;
        const char* play;
    } cases[] = {{game::GameMode::Timed, 3, 1, "card_needed_3", "card_stars_3", "card_play_3"},
                 {game::GameMode::Endless, 5, 2, "card_points_needed_5", "card_best_5",
                  "card_play_endless_5"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lock);
        game::GameModeManager::ChangeGameMode(c.mode, false);
        OpenMenu();
        EXPECT_TRUE(Shown(c.lock));
        EXPECT_FALSE(Shown(c.result));
        Stars(c.levelWon, 3);
        game::SaveManager::OnCloudSaveFileLoaded().Raise();
        Frame();
        EXPECT_FALSE(Shown(c.lock));
        EXPECT_TRUE(Shown(c.result));
        EXPECT_TRUE(Unlocked(c.play));
    }
}

// Play leads into the tutorial only on a fresh save: never played, no star.
TEST_F(MainMenuTest, PlayLeadsToTheTutorialOnlyOnAFreshSave) {
    const struct {
        const char* save;
        bool tutorial;
    } cases[] = {{"fresh", true}, {"tutorial played", false}, {"a star", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.save);
        if (std::string(c.save) == "tutorial played")
            game::TimedModeLevelSave::SetHasPlayedTutorial(true);
        if (std::string(c.save) == "a star") {
            game::TimedModeLevelSave::SetHasPlayedTutorial(false);
            Stars(1, 1);
            game::TimedModeLevelSave::Reset();
        }
        OpenMenu();
        Click("main_play");
        EXPECT_EQ(game::LevelTransition::LevelTransitionActive(), c.tutorial);
        Seconds(4);
        if (c.tutorial) {
            EXPECT_EQ(engine::SceneManager::ActiveScene().Name(), "Tutorial");
        } else {
            EXPECT_EQ(Camera().CurrentTarget(), CameraMovement::Target::LevelSelectScreen);
            EXPECT_TRUE(Interactable("card_play_1"));
        }
    }
}

// The mode buttons choose the mode and keep it; the tutorial's card has none, and an
// endless player is on the timed mode there only for the moment. Trying the endless
// mode puts its highlight out for good.
TEST_F(MainMenuTest, TheModeButtonsAndTheTutorialCard) {
    OpenMenu();
    Camera().QuickMoveToLevelSelectScreen();
    Frame();
    EXPECT_TRUE(Shown("level_mode_endless_pulse"));
    Click("level_mode_endless");
    EXPECT_EQ(game::GameModeManager::CurrentGameMode(), game::GameMode::Endless);
    EXPECT_FALSE(Shown("level_mode_endless_pulse"));
    EXPECT_TRUE(game::SaveManager::LoadLocal(game::PulseEndlessModeButton::SaveCode, false));
    EXPECT_TRUE(Shown("card_play_endless_1"));
    EXPECT_FALSE(Shown("card_play_1"));

    Key("Up");
    EXPECT_FALSE(Shown("level_modes"));
    EXPECT_EQ(game::GameModeManager::CurrentGameMode(), game::GameMode::Timed);
    EXPECT_EQ(game::SaveManager::LoadLocal(game::GameModeSave::kSaveCode, game::GameMode::Timed),
              game::GameMode::Endless)
        << "the switch for the tutorial is not kept";
    Key("Down");
    EXPECT_TRUE(Shown("level_modes"));
    EXPECT_EQ(game::GameModeManager::CurrentGameMode(), game::GameMode::Endless);
}

// A move asked for during another replaces it: only the screen really reached is told,
// once, and only on arrival.
TEST_F(MainMenuTest, ANewCameraMoveStopsTheRunningOne) {
    OpenMenu();
    int levelList = 0, settings = 0, leftMain = 0;
    Camera().OnLevelSelect.Subscribe([&] { ++levelList; });
    Camera().OnSettingsScreen.Subscribe([&] { ++settings; });
    Camera().OnLeavingMainMenu.Subscribe([&] { ++leftMain; });
    Camera().MoveToLevelSelectScreen();
    Seconds(0.5);
    Camera().MoveToSettingsScreen();
    EXPECT_EQ(settings, 0) << "not before arrival";
    Seconds(3);
    EXPECT_EQ(levelList, 0);
    EXPECT_EQ(settings, 1);
    EXPECT_EQ(leftMain, 1);
    EXPECT_NEAR(Camera().Object().transform.Position().x, Camera().SettingsScreen.x, 1e-3);
    EXPECT_TRUE(Interactable("settings_language"));
    EXPECT_FALSE(Interactable("card_play_1"));
}

// Left and Right as the arrows (no arrow past either end), Up and Down through the
// cards, Enter plays the selected card.
TEST_F(MainMenuTest, TheKeysMoveBetweenScreensAndThroughTheList) {
    OpenMenu();
    Key("Left");
    Seconds(2);
    EXPECT_EQ(Camera().CurrentTarget(), CameraMovement::Target::SettingsScreen);
    EXPECT_FALSE(Shown("arrow_left"));
    Key("Right");
    Seconds(2);
    Key("Right");
    Seconds(2);
    EXPECT_EQ(Camera().CurrentTarget(), CameraMovement::Target::LevelSelectScreen);
    EXPECT_FALSE(Shown("arrow_right"));
    EXPECT_EQ(List().SelectedIndex(), 1);
    Key("Up");
    EXPECT_EQ(List().SelectedIndex(), 0);
    Key("Down");
    Key("Down");
    EXPECT_EQ(List().SelectedIndex(), 2);
    Key("Up");
    Seconds(1);
    Key("Return");
    EXPECT_TRUE(game::LevelTransition::LevelTransitionActive());
    Seconds(4);
    EXPECT_EQ(engine::SceneManager::ActiveScene().Name(), "Level01");
}

// Level 1 started from its card and won with the stored solution: back on the list its
// card shows the three stars, and so it does after the game is quit and started again,
// the list opening on it.
TEST_F(MainMenuTest, StarsWonFromTheListOutliveARestart) {
    std::string error;
    auto solution =
        engine::InputScript::Load(std::string(TRAMVALE_TESTS) + "/solutions/level01.jsonl", error);
    ASSERT_TRUE(solution) << error;
    OpenMenu();
    Key("Right");
    Seconds(2);
    int before = loads;
    Click("card_play_1");
    for (int i = 0; i < 600 && loads == before; ++i) Frame();
    ASSERT_EQ(engine::SceneManager::ActiveScene().Name(), "Level01");
    // On the level's own clock, half a second late: the solution wins from a little
    // early to well over a second late.
    for (int frame = 0; frame < 30 * 60; ++frame) {
        solution->PushDue(frame * engine::HeadlessHost::kFrameSeconds - 0.5);
        Frame();
    }
    ASSERT_EQ(game::TimedModeLevelSave::GetStarForLevel(0), 3);
    Click("score_level_list");
    Seconds(4);
    ASSERT_EQ(engine::SceneManager::ActiveScene().Name(), "MainMenu");
    EXPECT_EQ(Earned(1), 3);

    StartAgain();
    StartMenuRun();
    OpenMenu();
    Seconds(1);
    EXPECT_EQ(Earned(1), 3);
    EXPECT_EQ(List().SelectedIndex(), 1);
}

// The wheel scrolls the list; once it rests, the nearest card sits on the centre line.
// A card chosen by code gives way as soon as the player takes hold of the list.
TEST_F(MainMenuTest, TheListSnapsAndGivesWayToThePlayer) {
    game::SaveManager::SaveLocal("lastPlayedLevel", 0);
    OpenMenu();
    Camera().QuickMoveToLevelSelectScreen();
    Frame();
    engine::UiRect r = Element("level_list")->PixelRect();
    engine::Vec2 centre{r.x + r.w / 2, r.y + r.h / 2};
    engine::Input::Push(engine::Input::Kind::Move, centre);
    Frame();
    engine::Input::PushWheel(-2);
    Seconds(2);
    EXPECT_EQ(List().SelectedIndex(), 2);
    EXPECT_FALSE(List().IsMoving());
    EXPECT_NEAR(List().DistanceToCenter(2), 0, 1);

    List().SelectItem(20);
    EXPECT_EQ(List().OverrideIndex(), 20);
    engine::Input::Push(engine::Input::Kind::Down, centre);
    Frame();
    engine::Input::Push(engine::Input::Kind::Move, centre + engine::Vec2{0, -40});
    Frame();
    EXPECT_EQ(List().OverrideIndex(), -1);
    engine::Input::Push(engine::Input::Kind::Up, centre + engine::Vec2{0, -40});
    Seconds(3);
    EXPECT_FALSE(List().IsMoving());
}

// The intro flies in once per run; a press skips it once (a reload without it); a
// zoom of 1 would shrink the view to nothing and is kept below it.
TEST_F(MainMenuTest, TheIntroPlaysOnceAndItsSkipFiresOnce) {
    int loads = 0;
    engine::SceneManager::OnActiveSceneChanged().Subscribe([&](engine::Scene&) { ++loads; });
    OpenMenu(true);
    auto* intro = engine::UiSystem::Find("main_menu")->Object().GetComponent<game::MainMenuIntro>();
    ASSERT_TRUE(intro);
    EXPECT_TRUE(intro->IntroRunning());
    EXPECT_FALSE(Interactable("main_play")) << "the interface waits for the flight";
    intro->initialCameraZoom = 1;
    EXPECT_FLOAT_EQ(intro->StartZoom(), game::MainMenuIntro::kMaxInitialZoom);
    loads = 0;
    for (int press = 0; press < 2; ++press) {
        engine::Input::Push(engine::Input::Kind::Down, {600, 600});
        Frame();
        engine::Input::Push(engine::Input::Kind::Up, {600, 600});
        Frame();
    }
    Seconds(2);
    EXPECT_EQ(loads, 1);
    EXPECT_FALSE(game::MainMenuIntro::PlayAnimation());
    EXPECT_TRUE(Interactable("main_play")) << "the reloaded menu opens without the intro";
    EXPECT_GT(Camera().Object().GetComponent<engine::Camera>()->orthographicSize, 0);
}

// The flight opens from white, and its skip text is not hidden with the interface that
// waits for it; a later visit shows neither.
TEST_F(MainMenuTest, TheIntroClearsFromWhiteAndOffersItsSkip) {
    auto sheet = [] {
        return Element("menu_white_screen")->Object().GetComponent<engine::Image>();
    };
    OpenMenu(true);
    EXPECT_GT(sheet()->Color.a, 0.9f);
    EXPECT_FALSE(sheet()->Touchable) << "a press through the sheet skips the intro";
    ASSERT_TRUE(Shown("main_skip"));
    EXPECT_EQ(Element("main_skip")->Alpha(), 1);
    EXPECT_EQ(Element("main_play")->Alpha(), 0);
    Seconds(1.5);
    EXPECT_EQ(sheet()->Color.a, 0);
    OpenMenu();
    EXPECT_EQ(sheet()->Color.a, 0);
    EXPECT_FALSE(Shown("main_skip"));
}

// Music, sound, vibration, reduced motion and the usage-data consent are kept; the
// credits go with the screen.
TEST_F(MainMenuTest, SettingsAreKeptAndCreditsCloseWhenTheCameraLeaves) {
    OpenMenu();
    Click("main_settings");
    Seconds(2);
    ASSERT_FALSE(game::SDKManager::DataCollectionAllowed()) << "nothing answered yet";
    for (const char* id : {"settings_music", "settings_sound", "settings_vibration",
                           "settings_reduced_motion", "settings_analytics"})
        Click(id);
    EXPECT_TRUE(game::SDKManager::DataCollectionAllowed());
    Click("settings_analytics");
    EXPECT_FALSE(game::SDKManager::DataCollectionAllowed()) << "withdrawn";
    EXPECT_EQ(game::SoundManager::GlobalMusicVolume(), 0);
    EXPECT_EQ(game::SoundManager::GlobalSoundVolume(), 0);
    EXPECT_FALSE(game::VibrationManager::VibrationEnabled());
    EXPECT_TRUE(game::ReducedMotion::Enabled());
    auto settings =
        game::SaveManager::LoadLocal(game::SettingsSave::SettingCode, game::SettingsSaveClass{});
    EXPECT_FALSE(settings.music);
    EXPECT_TRUE(game::SaveManager::LoadLocal(game::ReducedMotion::SaveKey, false));
    EXPECT_FALSE(Shown("settings_sign_in")) << "no sign-in on this platform";
    Click("settings_achievements");
    Frame();
    EXPECT_TRUE(Shown("achievements_panel")) << "the desktop service's own list";
    Key("Escape");

    Click("settings_credits");
    EXPECT_GT(Element("credits_overlay")->Alpha(), 0);
    Camera().MoveToMainScreen();
    Frame();
    EXPECT_EQ(Element("credits_overlay")->Alpha(), 0);
}

// The language list takes no press in its first second; a choice marks only its own
// button, mirrors the interface for Arabic (the keys that lead between the screens
// with it) and is kept.
TEST_F(MainMenuTest, TheLanguageListChangesAndKeepsTheLanguage) {
    OpenMenu();
    Click("main_settings");
    Seconds(2);
    Click("settings_language");
    Click("language_Arabic");
    EXPECT_EQ(game::LocalizationManager::CurrentLanguage(),
              game::LocalizationManager::Languages::English);
    Camera().MoveToMainScreen();
    EXPECT_EQ(Camera().CurrentTarget(), CameraMovement::Target::SettingsScreen)
        << "the camera stays while the list is open";
    Seconds(1);
    Click("language_Arabic");
    EXPECT_EQ(game::LocalizationManager::CurrentLanguage(),
              game::LocalizationManager::Languages::Arabic);
    Frame();
    EXPECT_TRUE(engine::UiSystem::Find("main_menu")->Mirrored());
    EXPECT_EQ(game::SaveManager::LoadLocal("language", 0),
              static_cast<int>(game::LocalizationManager::Languages::Arabic));
    Click("language_close");
    Key("Left");  // mirrored, the main menu lies to the left of the settings
    Seconds(2);
    EXPECT_EQ(Camera().CurrentTarget(), CameraMovement::Target::MainMenu);
}

// Esc clicks one button, the top-most: on the main menu it asks to quit, over the
// question it closes the question only; quitting ends the run the normal way.
TEST_F(MainMenuTest, EscapeClicksTheTopMostButtonOnly) {
    OpenMenu();
    Key("Escape");
    EXPECT_EQ(TopScreen(), "popup_exit");
    EXPECT_FALSE(game::GestureHandler::Active());
    Key("Escape");
    EXPECT_EQ(TopScreen(), "main_menu") << "closed, and not opened again by the same press";
    EXPECT_TRUE(game::GestureHandler::Active());
    EXPECT_TRUE(Interactable("main_play"));
    Key("Escape");
    Click("popup_exit_quit");
    EXPECT_TRUE(engine::Application::QuitRequested());
}

// Two pop-ups open: closing one leaves the screens behind still off.
TEST_F(MainMenuTest, OpenPopupsAreCounted) {
    OpenMenu();
    auto& a = engine::SceneObject::Create("A").AddComponent<game::PopupScreenBase>();
    auto& b = engine::SceneObject::Create("B").AddComponent<game::PopupScreenBase>();
    a.Show();
    b.Show();
    b.Hide();
    EXPECT_FALSE(game::GestureHandler::Active());
    a.Hide();
    EXPECT_TRUE(game::GestureHandler::Active());
    EXPECT_EQ(game::PopupScreenBase::OpenCount(), 0);
}

// A hint hushes and stops the level for a while, and gives back what was there before:
// a muted player stays muted, a slowed clock stays slowed.
TEST_F(MainMenuTest, AHintLeavesThePlayersSoundSwitchAlone) {
    game::SoundManager::SetGlobalSoundVolume(0);
    engine::Time::SetTimeScale(0.5f);
    auto& hint = engine::SceneObject::Create("HintStop").AddComponent<game::ShowHint>();
    Frames(3);
    EXPECT_TRUE(hint.Shown());
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    EXPECT_TRUE(game::SoundManager::TemporarilyMuted());
    hint.Hide();
    EXPECT_EQ(engine::Time::TimeScale(), 0.5f);
    EXPECT_FALSE(game::SoundManager::TemporarilyMuted());
    EXPECT_EQ(game::SoundManager::GlobalSoundVolume(), 0);
    EXPECT_FALSE(
        game::SaveManager::LoadLocal(game::SettingsSave::SettingCode, game::SettingsSaveClass{})
            .sound)
        << "nothing written on the way";
    auto& again = engine::SceneObject::Create("HintStop").AddComponent<game::ShowHint>();
    Frames(3);
    EXPECT_FALSE(again.Shown()) << "once per run";
}

// The prompt comes at the first threshold, once more after the interval, never after
// the player chose to rate, and on the desktop only with an https store address.
TEST_F(MainMenuTest, TheRatingPromptAsksTwiceAtMostAndOnlyWithAStore) {
    using game::ShowRateUs;
    EXPECT_FALSE(ShowRateUs::Due(ShowRateUs::kDefaultFirst - 1));
    EXPECT_TRUE(ShowRateUs::Due(ShowRateUs::kDefaultFirst));
    game::SaveManager::SaveLocal(ShowRateUs::SV_ShowFirst, true);
    EXPECT_FALSE(ShowRateUs::Due(14));
    EXPECT_TRUE(ShowRateUs::Due(15));
    ShowRateUs::SetThresholds(3, 10);
    EXPECT_TRUE(ShowRateUs::Due(13)) << "the remote values move both thresholds";
    game::SaveManager::SaveLocal(ShowRateUs::SV_DONT_SHOW_AGAIN, true);
    EXPECT_FALSE(ShowRateUs::Due(100));

    EXPECT_FALSE(engine::Application::IsHttps("http://store.example/tramvale"));
    EXPECT_FALSE(engine::Application::IsHttps("javascript:alert(1)"));
    EXPECT_FALSE(engine::Application::IsHttps("https://"));
    EXPECT_TRUE(engine::Application::IsHttps("HTTPS://store.example/tramvale"));
    EXPECT_FALSE(engine::Application::OpenUrl("file:///etc/passwd"));
    EXPECT_EQ(engine::Application::LastOpenedUrl(), "");
}

// With 6 stars and a store address the menu asks; rating opens the store and blocks
// the prompt for good. Without an address nothing is asked.
TEST_F(MainMenuTest, TheMenuOffersTheRatingPromptInItsTurn) {
    for (int level = 1; level <= 2; ++level) Stars(level, 3);
    OpenMenu();
    EXPECT_EQ(TopScreen(), "main_menu") << "no store address, no prompt";
    game::ShowRateUs::SetStoreAddress("https://store.example/tramvale");
    OpenMenu();
    EXPECT_EQ(TopScreen(), "popup_rate");
    EXPECT_FALSE(Interactable("main_play"));
    Click("popup_rate_rate");
    EXPECT_EQ(engine::Application::LastOpenedUrl(), "https://store.example/tramvale");
    EXPECT_TRUE(game::SaveManager::LoadLocal(game::ShowRateUs::SV_DONT_SHOW_AGAIN, false));
    EXPECT_EQ(TopScreen(), "main_menu");
    EXPECT_TRUE(Interactable("main_play"));
}

}  // namespace

// A card's play button is built after the menu's screen and still clicks as every
// other button of it does.
TEST_F(MainMenuTest, ACardsPlayButtonClicksAsTheMenusOtherButtonsDo) {
    OpenMenu();
    Click("main_settings");
    int clicks = testing_support::OneShots("button_click");
    EXPECT_GT(clicks, 0);
    Camera().QuickMoveToLevelSelectScreen();
    Frame();
    Click("card_play_1");
    EXPECT_EQ(testing_support::OneShots("button_click"), clicks + 1);
}

// The intro's own train sets off alone, drawn mirrored; the map's trains follow once
// the flight is under way, and the intro's train is gone after its one round without
// a crash among them.
TEST_F(MainMenuTest, TheIntrosTrainGoesAloneFirstAndLeavesAfterOneRound) {
    auto trains = [] {
        std::vector<game::Train*> found;
        engine::Scene& scene = engine::SceneManager::ActiveScene();
        for (size_t i = 0; i < scene.RootCount(); ++i)
            if (auto* train = scene.Root(i).GetComponent<game::Train>();
                train && train->Object().ActiveInHierarchy())
                found.push_back(train);
        return found;
    };
    // The engine's and every carriage's picture.
    auto mirrored = [](game::Train* train) {
        auto flipped = [](engine::SceneObject& object) {
            auto* sprite = object.GetComponentInChildren<engine::SpriteRenderer>();
            return sprite && sprite->flipY;
        };
        bool all = flipped(train->Object());
        game::TrainCarriageManager* carriages = train->CarriageManager();
        for (int i = 0; carriages && i < carriages->CarriageCount(); ++i)
            all = all && flipped(carriages->GetCarriage(i)->Object());
        return all;
    };
    int crashes = 0;
    OpenMenu(true);
    Seconds(1);
    ASSERT_EQ(trains().size(), 1u);
    ASSERT_GT(trains().front()->CarriageManager()->CarriageCount(), 0);
    EXPECT_TRUE(mirrored(trains().front()));
    for (game::Train* train : trains()) train->OnVehicleDead().Subscribe([&crashes] { ++crashes; });
    Seconds(7);
    std::vector<game::Train*> all = trains();
    EXPECT_EQ(all.size(), 5u) << "the intro's and the map's four";
    for (game::Train* train : all)
        if (!mirrored(train)) train->OnVehicleDead().Subscribe([&crashes] { ++crashes; });
    for (int i = 0; i < 60 * 240 && trains().size() == all.size(); ++i) Frame();
    all = trains();
    ASSERT_EQ(all.size(), 4u);
    for (game::Train* train : all) EXPECT_FALSE(mirrored(train));
    EXPECT_EQ(crashes, 0);
}

// The title and the buttons come in once a run, when the flight has shown the menu,
// not under it.
TEST_F(MainMenuTest, TheTitleComesInOnceARunAfterTheIntro) {
    auto title = [] { return Element("main_title")->Object().GetComponent<engine::Animator>(); };
    OpenMenu(true);
    EXPECT_EQ(title()->CurrentState(), "Idle");
    auto* intro = engine::UiSystem::Find("main_menu")->Object().GetComponent<game::MainMenuIntro>();
    for (int i = 0; i < 60 * 10 && intro->IntroRunning(); ++i) Frame();
    EXPECT_EQ(title()->CurrentState(), game::MainMenu::kEnterState);
    Seconds(2);
    EXPECT_EQ(Element("main_title")->Offset.y, 90) << "at rest where the layout puts it";
    OpenMenu();
    EXPECT_EQ(title()->CurrentState(), "Idle") << "a later visit";
}

// The bar under the title goes as the camera leaves the main menu and is back at full
// size on return, also when less motion was chosen while it was away.
TEST_F(MainMenuTest, TheTitleBarIsBackAtFullSizeOnReturn) {
    const struct {
        const char* away;
        bool lessMotion;
    } cases[] = {{"level list", false}, {"settings", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.away);
        OpenMenu();
        bool settings = std::string(c.away) == "settings";
        if (settings)
            Click("main_settings");
        else
            Camera().MoveToLevelSelectScreen();
        Seconds(2);
        EXPECT_FLOAT_EQ(Element("main_title_bar")->Scale.x, 0);
        if (c.lessMotion) Click("settings_reduced_motion");
        Click(settings ? "settings_home" : "level_home");
        Seconds(2);
        EXPECT_FLOAT_EQ(Element("main_title_bar")->Scale.x, 1);
        EXPECT_EQ(game::ReducedMotion::Enabled(), c.lessMotion);
    }
}

// The emblem keeps its pixel corner on the main menu at any window shape, though the
// intro starts the camera elsewhere and the window may change size later.
TEST_F(MainMenuTest, TheEmblemKeepsItsCornerAtEveryWindowSize) {
    engine::Vec2 before = engine::RenderSystem::ViewSize();
    auto corner = [] {
        engine::SceneObject* emblem = engine::SceneManager::ActiveScene().FindRoot("MenuEmblem");
        auto* camera = Camera().Object().GetComponent<engine::Camera>();
        return camera->WorldToScreen(emblem->transform.Position().XY(),
                                     engine::RenderSystem::ViewSize());
    };
    engine::RenderSystem::SetHeadlessViewSize({1920, 1080});
    OpenMenu(true);
    Seconds(5);
    EXPECT_NEAR(corner().x, 96, 1);
    EXPECT_NEAR(corner().y, 96, 1);
    for (engine::Vec2 size : {engine::Vec2{720, 1280}, engine::Vec2{2560, 1080}}) {
        engine::RenderSystem::SetHeadlessViewSize(size);
        Frames(2);
        EXPECT_NEAR(corner().x, 96, 1) << size.x << "x" << size.y;
        EXPECT_NEAR(corner().y, 96, 1) << size.x << "x" << size.y;
    }
    engine::RenderSystem::SetHeadlessViewSize(before);
}

// The backdrop behind the cards follows them a tenth as far, the same way; with less
// motion it stays put.
TEST_F(MainMenuTest, TheListBackdropFollowsTheCardsATenthAsFar) {
    for (bool lessMotion : {false, true}) {
        SCOPED_TRACE(lessMotion ? "less motion" : "motion");
        game::ReducedMotion::SetEnabled(lessMotion);
        OpenMenu();
        Camera().QuickMoveToLevelSelectScreen();
        Frame();
        List().SelectItem(10);
        Seconds(5);
        float cards = List().DistanceToCenter(0);
        ASSERT_LT(cards, -1000) << "the first card went up";
        float backdrop = Element("level_backdrop")->Offset.y;
        EXPECT_NEAR(backdrop, lessMotion ? 0 : cards / 10, std::fabs(cards) / 100);
    }
}
