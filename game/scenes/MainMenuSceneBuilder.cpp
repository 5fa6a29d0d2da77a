/*
 * Assembles the main menu from a world behind and a layout in front. Build first makes the map,
 * camera and trains, then loads the menu layout and hangs behaviours on elements looked up by id,
 * with the optional ones left out when the layout lacks them. The camera movement, the gesture
 * handler and the arrow buttons are shared: the settings, main and level screens all receive the
 * same three. Pop-ups live on canvases of their own, and those in the opening chain stay switched
 * off until the intro reports that it is complete.
 */
#include "game/scenes/MainMenuSceneBuilder.h"

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorFile.h"
#include "engine/platform/AssetFolder.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiLayoutFile.h"
#include "game/core/GameDebug.h"
#include "game/core/GameMode.h"
#include "game/core/Palette.h"
#include "game/core/SortingLayers.h"
#include "game/effects/CameraAspectRatioFixer.h"
#include "game/effects/FadeOut.h"
#include "game/level/ExtraSpawner.h"
#include "game/level/LevelFile.h"
#include "game/level/SceneLoader.h"
#include "game/level/SpawnObject.h"
#include "game/localization/LocalizationManager.h"
#include "game/scenes/FlowSceneBuilder.h"
#include "game/scenes/Level0Manager.h"
#include "game/scenes/SoundSceneBuilder.h"
#include "game/scenes/TrackBuilder.h"
#include "game/services/PrivacyPolicy.h"
#include "game/templates/TrainTemplates.h"
#include "game/track/Path.h"
#include "game/ui/ArrowButtonsUI.h"
#include "game/ui/BackgroundSlider.h"
#include "game/ui/BarAnimator.h"
#include "game/ui/CameraMovement.h"
#include "game/ui/ClickOnBackPress.h"
#include "game/ui/CreditsScreen.h"
#include "game/ui/DisableModeButtonOnTutorialLevel.h"
#include "game/ui/GameModeUIButton.h"
#include "game/ui/GestureHandler.h"
#include "game/ui/ItemScaler.h"
#include "game/ui/LanguageButton.h"
#include "game/ui/LanguageSelectionScreen.h"
#include "game/ui/LevelListUpdateOnCloudLoad.h"
#include "game/ui/LevelSelectScreen.h"
#include "game/ui/ListPopulater.h"
#include "game/ui/MainMenu.h"
#include "game/ui/MainMenuIntro.h"
#include "game/ui/MainMenuPopupEnabler.h"
#include "game/ui/MenuKeys.h"
#include "game/ui/ModifyMainMenuTrains.h"
#include "game/ui/PulseEndlessModeButton.h"
#include "game/ui/ScreenStrip.h"
#include "game/ui/ScrollList.h"
#include "game/ui/SettingsScreen.h"
#include "game/ui/ShowCongratulationScreen.h"
#include "game/ui/ShowExitPopup.h"
#include "game/ui/ShowPrivacyPolicy.h"
#include "game/ui/ShowRateUs.h"
#include "game/ui/UIButton.h"
#include "game/ui/WorldButtonPositioner.h"

namespace game {
namespace {

template <class T>
T* Part(engine::RectTransform& root, const char* id) {
    return root.Find<T>(id);
}

// Gives the scene object behind an id, which is what new behaviours are added to, or null when the
// layout has no such element. Callers test the result before adding anything.
engine::SceneObject* Element(engine::RectTransform& root, const char* id) {
    engine::RectTransform* found = root.Find(id);
    return found ? &found->Object() : nullptr;
}

// Makes the back key press this button. Null is accepted, so the result of a lookup can be passed
// in unchecked.
void BackKey(engine::Button* button) {
    if (button) button->Object().AddComponent<ClickOnBackPress>().button = button;
}

// Prepares a home button: the back key presses it, and the UIButton added here is handed to the
// screen that owns it. The UIButton is added even when the object has no Button, since BackKey
// ignores null.
UIButton* FadingButton(engine::RectTransform& root, const char* id) {
    engine::SceneObject* object = Element(root, id);
    if (!object) return nullptr;
    BackKey(object->GetComponent<engine::Button>());
    return &object->AddComponent<UIButton>();
}

// Carries what the intro needs from BuildWorld to the end of Build. The spawner stays null when
// the map has no trains or its first train names an unknown track; otherTrains is set in either
// case.
struct IntroWorld {
    engine::Vec2 start;
    ExtraSpawner* spawner = nullptr;
    engine::SceneObject* otherTrains = nullptr;
};

// The map and its trains; the camera's three stops lie one view width apart.
CameraMovement& BuildWorld(IntroWorld& intro) {
    std::string error;
    std::optional<LevelData> map =
        LevelFile::Load(engine::AssetFolder::Of("levels/menu.json"), error);
    if (!map) GameDebug::ShowCustomError(error);
    // A map that fails to load is replaced by default level data, so there is still a camera and a
    // CameraMovement to return and the menu's screens can be used.
    LevelData level = map.value_or(LevelData{});
    TrackBuilder::Build(level);

    engine::SceneObject& cameraObject = engine::SceneObject::Create("Main Camera");
    cameraObject.transform.SetPosition(level.camera.center);
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.orthographicSize = level.camera.size;
    camera.aspect = level.camera.aspect;
    camera.background = Palette::Ground();
    cameraObject.AddComponent<CameraAspectRatioFixer>().targetAspect = level.camera.aspect;
    auto& movement = cameraObject.AddComponent<CameraMovement>();
    engine::Vec3 centre{level.camera.center.x, level.camera.center.y, 0};
    // The camera's size is half the view's height, so twice the size times the aspect is one full
    // width. Size 5 with aspect 1.6 gives 16, which puts the settings 16 to the left of the main
    // menu and the level list 16 to the right.
    engine::Vec3 step{2 * level.camera.size * level.camera.aspect, 0, 0};
    movement.MainMenuScreen = centre;
    movement.SettingsScreen = centre - step;
    movement.LevelSelectScreen = centre + step;
    movement.HasScreens = true;

    engine::SceneObject& trains = engine::SceneObject::Create("MenuTrains");
    auto* spawner = &trains.AddComponent<ExtraSpawner>();
    auto built = TrackBuilder::TracksOf(engine::SceneManager::SceneForNewObjects());
    std::map<std::string, Path*> tracks(built.begin(), built.end());
    for (const TrainData& train : level.trains) {
        // The spawner's list owns its entries through unique pointers, so each one is filled here
        // and then moved in; the entry must not be touched after the move.
        auto entry = std::make_unique<SpawnObject>();
        entry->templates.push_back(&TrainTemplates::TrainOf(train.color));
        entry->path = tracks[train.track];
        // A spawn object runs in one direction, so Both counts as Forward here, unlike in a level,
        // where the spawner is given Both as it is.
        entry->direction = train.from == SpawnEnd::End ? Direction::Backward : Direction::Forward;
        entry->Active = train.active;
        entry->carriages = train.carriages;
        spawner->objects.push_back(std::move(entry));
    }
    trains.AddComponent<ModifyMainMenuTrains>().spawner = spawner;

    // The intro's own train: the first train's, once round its track ahead of it, from
    // where the camera's flight begins.
    if (!level.trains.empty() && tracks[level.trains.front().track]) {
        const TrainData& first = level.trains.front();
        Path& path = *tracks[first.track];
        auto entry = std::make_unique<SpawnObject>();
        entry->templates.push_back(&TrainTemplates::TrainOf(first.color));
        entry->path = &path;
        entry->direction = first.from == SpawnEnd::End ? Direction::Backward : Direction::Forward;
        entry->carriages = first.carriages;
        // A train that runs backward begins at the far end. On a path 40 long it starts at
        // distance 40 and a forward train at 0, and the camera's flight takes its starting point
        // from the same spot.
        engine::Vec3 start = path.GetPointAtDistance(
            entry->direction == Direction::Backward ? path.PathLength() : 0);
        intro.start = {start.x, start.y};
        engine::SceneObject& introTrains = engine::SceneObject::Create("IntroTrain");
        intro.spawner = &introTrains.AddComponent<ExtraSpawner>();
        intro.spawner->objects.push_back(std::move(entry));
        introTrains.AddComponent<ModifyMainMenuTrains>().spawner = intro.spawner;
        // Switched off once it is wired, so the intro's train does not set out together with the
        // ordinary menu trains. It needs a spawner of its own for this, as switching off
        // MenuTrains would stop the others too.
        introTrains.SetActive(false);
    }
    intro.otherTrains = &trains;

    // The game's emblem in the main menu's top-left corner, over the map and its trains.
    engine::SceneObject& emblem = engine::SceneObject::Create("MenuEmblem");
    auto& sprite = emblem.AddComponent<engine::SpriteRenderer>();
    sprite.art = "logo";
    sprite.size = {1.8f, 1.8f};
    sprite.sortingLayer = SortingLayers::Overlay;
    auto& pin = emblem.AddComponent<WorldButtonPositioner>();
    pin.camera = camera;
    pin.movement = movement;
    pin.xPosition = 96;
    pin.yPosition = 96;
    return movement;
}

// Wires the settings screen and the two overlays opened from it. Without a settings_screen element
// nothing is wired, the overlays included; when only an overlay is missing, the rest still works
// and its reference in the settings stays unset.
SettingsScreen* BuildSettings(engine::RectTransform& root, CameraMovement& camera,
                              GestureHandler& gesture, ArrowButtonsUI* arrows) {
    engine::SceneObject* object = Element(root, "settings_screen");
    if (!object) return nullptr;
    auto& settings = object->AddComponent<SettingsScreen>();
    settings.cameraMovement = camera;
    settings.gesture = gesture;
    settings.arrows = arrows;
    settings.MusicButton = Part<engine::Toggle>(root, "settings_music");
    settings.EffectsButton = Part<engine::Toggle>(root, "settings_sound");
    settings.VibrationButton = Part<engine::Toggle>(root, "settings_vibration");
    settings.ReducedMotionButton = Part<engine::Toggle>(root, "settings_reduced_motion");
    settings.SymbolsButton = Part<engine::Toggle>(root, "settings_color_symbols");
    settings.HighContrastButton = Part<engine::Toggle>(root, "settings_high_contrast");
    settings.TextSizeButton = Part<engine::Button>(root, "settings_text_size");
    settings.TextSizeValue = Part<engine::Label>(root, "settings_text_size_value");
    settings.AnalyticsButton = Part<engine::Toggle>(root, "settings_analytics");
    settings.languageButton = Part<engine::Button>(root, "settings_language");
    settings.creditsButton = Part<engine::Button>(root, "settings_credits");
    settings.signInButton = Element(root, "settings_sign_in");
    settings.achievementsButton = Element(root, "settings_achievements");
    // Both overlays receive this same home button as well as the settings screen, so it is looked
    // up and fitted with its UIButton once and the pointer is shared.
    UIButton* home = FadingButton(root, "settings_home");
    settings.homeButton = home;

    if (engine::SceneObject* overlay = Element(root, "language_overlay")) {
        auto& languages = overlay->AddComponent<LanguageSelectionScreen>();
        languages.group = overlay->GetComponent<engine::CanvasGroup>();
        languages.exitButton = Part<engine::Button>(root, "language_close");
        BackKey(languages.exitButton.Get());
        languages.homeButton = home;
        languages.cameraMovement = camera;
        // The index doubles as the language's enum value, so LanguagesName must list the names in
        // the order of the Languages enum. A name N is looked up as language_N for the entry and
        // language_N_name for its label.
        for (size_t i = 0; i < LocalizationManager::LanguagesName().size(); ++i) {
            std::string id = "language_" + std::string(LocalizationManager::LanguagesName()[i]);
            engine::SceneObject* entry = Element(root, id.c_str());
            // A language without an entry in the layout is passed over, but the index still
            // advances, so the languages after it keep their right enum values.
            if (!entry) continue;
            auto& button = entry->AddComponent<LanguageButton>();
            button.language = static_cast<LocalizationManager::Languages>(i);
            button.button = entry->GetComponent<engine::Button>();
            button.image = entry->GetComponent<engine::Image>();
            button.label = Part<engine::Label>(root, (id + "_name").c_str());
            languages.languageButtons.emplace_back(&button);
        }
        settings.LanguageScreen = languages;
    }
    if (engine::SceneObject* overlay = Element(root, "credits_overlay")) {
        auto& credits = overlay->AddComponent<CreditsScreen>();
        credits.group = overlay->GetComponent<engine::CanvasGroup>();
        credits.exitButton = Part<engine::Button>(root, "credits_close");
        BackKey(credits.exitButton.Get());
        credits.homeButton = home;
        settings.creditsScreen = credits;
    }
    return &settings;
}

// The cards' pictures, drawn from the level files by the game itself when it was built
// (the build folder's previews/, or the installed assets' previews/).
std::vector<std::string> Previews(int levelCount) {
    std::filesystem::path folder = engine::AssetFolder::Of("previews");
    if (!std::filesystem::is_directory(folder)) folder = TRAMVALE_BUILD_PREVIEWS;
    std::vector<std::string> previews;
    // Runs from 0 up to and including levelCount, so the list has one picture more than there are
    // levels. With 20 levels it holds 21 entries: the tutorial at index 0 and level07.png at index
    // 7.
    for (int i = 0; i <= levelCount; ++i) {
        char name[32];
        if (i == 0)
            std::snprintf(name, sizeof name, "tutorial.png");
        else
            std::snprintf(name, sizeof name, "level%02d.png", i);
        // With an error code the check does not throw; a file that cannot be queried counts as
        // absent.
        std::error_code error;
        bool there = std::filesystem::is_regular_file(folder / name, error);
        // A missing picture leaves an empty string in its place. Leaving the entry out would shift
        // each later picture to the wrong card.
        previews.push_back(there ? (folder / name).string() : std::string());
    }
    return previews;
}

// Wires the level screen: the scrolling list, its cards, the backdrop, the mode buttons and the
// screen's own behaviour. The list and its content are required, so without them the result is
// null and no LevelSelectScreen is made.
LevelSelectScreen* BuildLevelList(engine::RectTransform& root, CameraMovement& camera,
                                  GestureHandler& gesture, ArrowButtonsUI* arrows, bool startHere) {
    engine::SceneObject* object = Element(root, "level_screen");
    if (!object) return nullptr;
    auto* viewport = Part<engine::ScrollList>(root, "level_list");
    engine::RectTransform* content = root.Find("level_list_content");
    if (!viewport || !content) return nullptr;
    // One notch of the wheel, one card.
    if (auto* layout = content->Object().GetComponent<engine::LayoutGroup>())
        viewport->WheelStep = ItemScaler().Height.Minimum + layout->Spacing;
    // ScrollList without a namespace is the game's own class. It is added to the object that
    // already holds the engine's ScrollList and reaches that one through its list field.
    auto& list = viewport->Object().AddComponent<ScrollList>();
    list.list = viewport;
    list.Center = root.Find("level_list_center");

    auto& populater = viewport->Object().AddComponent<ListPopulater>();
    populater.List = list;
    populater.Content = content;
    std::string error;
    std::optional<engine::UiLayoutData> card =
        engine::UiLayoutFile::Load(engine::UiLayoutFile::Shipped("level_card"), error);
    std::optional<engine::AnimatorLibrary> animations;
    // The animations are read only once the card has loaded, so the error text still describes the
    // first failure.
    if (card) animations = engine::AnimatorFile::Load(engine::AnimatorFile::Shipped(), error);
    // If a file fails, the list stays without cards, but the backdrop, the mode buttons and the
    // home button below are still set up, so the player can leave the screen.
    if (!card || !animations || card->elements.empty()) {
        GameDebug::ShowCustomError(error);
    } else {
        // Populate comes last, after the template, the animations and the previews have been
        // handed over, because the cards are made from them.
        populater.ItemTemplate = card->elements.front();
        populater.Animations = std::move(animations);
        populater.LevelPreviews = Previews(SceneLoader::TotalLevels());
        populater.Populate(SceneLoader::TotalLevels());
    }
    content->Object().AddComponent<LevelListUpdateOnCloudLoad>().contentBox = content;
    if (engine::SceneObject* backdrop = Element(root, "level_backdrop")) {
        auto& slider = backdrop->AddComponent<BackgroundSlider>();
        slider.List = list;
        slider.ContentBox = content;
        // A tenth of the cards' travel, closing a fifth of the gap per step.
        slider.DistanceMultiply = 0.1f;
        // Each step keeps 0.81 of the remaining gap: a gap of 100 shrinks to 81 after one step and
        // to about 66 after two.
        slider.SmoothnessFactor = 0.81f;
    }

    // Ties each mode button of the layout to the mode it chooses. A button missing from the layout
    // is skipped without affecting the other.
    for (auto [id, mode] : {std::pair{"level_mode_timed", GameMode::Timed},
                            std::pair{"level_mode_endless", GameMode::Endless}}) {
        engine::SceneObject* modeButton = Element(root, id);
        if (!modeButton) continue;
        auto& choice = modeButton->AddComponent<GameModeUIButton>();
        choice.gameMode = mode;
        choice.button = modeButton->GetComponent<engine::Button>();
        choice.icon = modeButton->GetComponent<engine::Image>();
    }
    if (engine::SceneObject* pulse = Element(root, "level_mode_endless_pulse"))
        pulse->AddComponent<PulseEndlessModeButton>();
    auto& tutorialModes = object->AddComponent<DisableModeButtonOnTutorialLevel>();
    tutorialModes.list = list;
    tutorialModes.modeButtons = Element(root, "level_modes");

    auto& screen = object->AddComponent<LevelSelectScreen>();
    screen.cameraMovement = camera;
    screen.gesture = gesture;
    screen.arrows = arrows;
    screen.list = list;
    screen.startHere = startHere;
    screen.homeButton = FadingButton(root, "level_home");
    return &screen;
}

// Builds a pop-up on a canvas of its own and returns it switched off, or null when its layout
// cannot be built. T needs the fields canvas, group and deactivateGroups; the buttons differ from
// one pop-up to the next, so the caller fills them in.
template <class T>
T* BuildPopup(const char* layout, std::initializer_list<engine::CanvasGroup*> behind) {
    engine::Canvas* canvas = FlowSceneBuilder::BuildScreen(layout);
    if (!canvas) return nullptr;
    auto& popup = canvas->Object().AddComponent<T>();
    popup.canvas = canvas;
    auto* root = canvas->Object().GetComponent<engine::RectTransform>();
    // The panel's id follows from the layout's name: popup_exit must contain an element called
    // popup_exit_group. Without it the pop-up's group stays unset.
    if (engine::RectTransform* panel = root ? root->Find(std::string(layout) + "_group") : nullptr)
        popup.group = panel->Object().GetComponent<engine::CanvasGroup>();
    // These are the groups the pop-up deactivates behind it. Null ones are dropped here, so
    // callers can pass a lookup that found nothing.
    for (engine::CanvasGroup* group : behind)
        if (group) popup.deactivateGroups.emplace_back(group);
    canvas->SetEnabled(false);
    return &popup;
}

}  // namespace

void MainMenuSceneBuilder::Build() {
    SoundSceneBuilder::AddMenuMusic();
    // Read once and kept, because it steers two things further down: whether the level screen is
    // the starting one and whether the intro is wanted.
    bool startOnList = SceneLoader::TakeStartOnLevelSelect();
    IntroWorld introWorld;
    // The world comes before the layout because nearly all the wiring below needs its camera
    // movement.
    CameraMovement& camera = BuildWorld(introWorld);
    auto& gesture = engine::SceneObject::Create("Gestures").AddComponent<GestureHandler>();

    engine::Canvas* menu = FlowSceneBuilder::BuildScreen("main_menu");
    // Without the menu layout the scene stops here, with the music, the map and its running trains
    // but no buttons.
    if (!menu) return;
    engine::RectTransform& root = *menu->Object().GetComponent<engine::RectTransform>();
    auto* menuGroup = Part<engine::CanvasGroup>(root, "menu_root");

    auto& strip = menu->Object().AddComponent<ScreenStrip>();
    strip.cameraMovement = camera;
    // The ids are listed from left to right, in the same order as the camera's stops. An element
    // that is not found still takes its place in the list as null.
    for (const char* id : {"settings_screen", "main_screen", "level_screen"})
        strip.screens.emplace_back(root.Find(id));

    // Stays null when the layout has no arrows; the screens, the keys and the intro are all given
    // the pointer as it is.
    ArrowButtonsUI* arrows = nullptr;
    if (engine::SceneObject* object = Element(root, "menu_arrows")) {
        arrows = &object->AddComponent<ArrowButtonsUI>();
        arrows->group = object->GetComponent<engine::CanvasGroup>();
        arrows->leftArrow = Part<engine::Button>(root, "arrow_left");
        arrows->rightArrow = Part<engine::Button>(root, "arrow_right");
    }

    // Made before the main screen, which keeps a pointer to it for its exit button. It opens on
    // request, so it does not join the chain of pop-ups further down.
    ShowExitPopup* exit = BuildPopup<ShowExitPopup>("popup_exit", {menuGroup});
    if (exit) {
        auto* exitRoot = exit->Object().GetComponent<engine::RectTransform>();
        exit->quitButton = exitRoot->Find<engine::Button>("popup_exit_quit");
        exit->stayButton = exitRoot->Find<engine::Button>("popup_exit_stay");
        // The back key answers with stay, so pressing it in the pop-up never quits the game. On
        // the main screen the same key presses the exit button, which is wired below.
        BackKey(exit->stayButton.Get());
    }

    MainMenu* main = nullptr;
    if (engine::SceneObject* object = Element(root, "main_screen")) {
        main = &object->AddComponent<MainMenu>();
        main->cameraMovement = camera;
        main->gesture = gesture;
        main->arrows = arrows;
        main->playButton = Part<engine::Button>(root, "main_play");
        main->settingsButton = Part<engine::Button>(root, "main_settings");
        main->exitButton = Part<engine::Button>(root, "main_exit");
        BackKey(main->exitButton.Get());
        main->exitPopup = exit;
        main->titleAnimator = Part<engine::Animator>(root, "main_title");
        main->buttonsAnimator = Part<engine::Animator>(root, "main_buttons");
    }
    if (engine::SceneObject* bar = Element(root, "main_title_bar"))
        bar->AddComponent<BarAnimator>().movement = camera;
    // The result is not needed: the settings screen is reached by moving the camera to its stop,
    // through the movement it shares with the others.
    BuildSettings(root, camera, gesture, arrows);
    LevelSelectScreen* levels = BuildLevelList(root, camera, gesture, arrows, startOnList);

    auto& keys = menu->Object().AddComponent<MenuKeys>();
    keys.cameraMovement = camera;
    keys.arrows = arrows;
    keys.mainMenu = main;
    keys.levelSelect = levels;

    // The intro is wired after the screens because it takes over what they share: the camera, the
    // gestures, the arrows and the group that holds the whole menu. Its spawner is null when
    // BuildWorld found no train for it.
    auto& intro = menu->Object().AddComponent<MainMenuIntro>();
    intro.camera = camera.Object().GetComponent<engine::Camera>();
    intro.startPoint = introWorld.start;
    intro.spawner = introWorld.spawner;
    intro.otherSpawner = introWorld.otherTrains;
    intro.cameraMovement = camera;
    intro.gestureHandler = gesture;
    intro.arrows = arrows;
    intro.screenUI = menuGroup;
    intro.skipText = Part<engine::Label>(root, "main_skip");
    // The white screen is optional; when the layout has it, a fade of 1.2 seconds is added to it
    // and handed to the intro.
    if (auto* white = Part<engine::Image>(root, "menu_white_screen")) {
        auto& fade = white->Object().AddComponent<FadeOut>();
        fade.duration = 1.2f;
        intro.whiteScreen = &fade;
    }
    // Someone who comes back to the level list goes straight there, without the camera's flight.
    intro.wanted = !startOnList;

    // Offered in this order as the menu opens, each once.
    auto& chain = menu->Object().AddComponent<MainMenuPopupEnabler>();
    // The order of these blocks is the order of the list: congratulations, rating, then the
    // privacy notice. A pop-up whose layout cannot be built is left out and the others move up.
    if (auto* congrats = BuildPopup<ShowCongratulationScreen>("popup_congrats", {menuGroup})) {
        auto* r = congrats->Object().GetComponent<engine::RectTransform>();
        congrats->thanksButton = r->Find<engine::Button>("popup_congrats_thanks");
        congrats->moreGamesButton = r->Find<engine::Button>("popup_congrats_more");
        // The back key goes to the button that merely closes the pop-up, not to the one that leads
        // on to more games; the rating pop-up below does the same with its not-now button.
        BackKey(congrats->thanksButton.Get());
        chain.popupList.emplace_back(congrats);
    }
    if (auto* rate = BuildPopup<ShowRateUs>("popup_rate", {menuGroup})) {
        auto* r = rate->Object().GetComponent<engine::RectTransform>();
        rate->rateButton = r->Find<engine::Button>("popup_rate_rate");
        rate->notNowButton = r->Find<engine::Button>("popup_rate_not_now");
        BackKey(rate->notNowButton.Get());
        chain.popupList.emplace_back(rate);
    }
    // A scripted run has gone past the notice already.
    engine::Canvas* notice =
        Level0Manager::PassesForRun() ? nullptr : FlowSceneBuilder::BuildScreen("privacy");
    // The notice is wired by hand instead of through BuildPopup, because its canvas also carries
    // the PrivacyPolicy that the pop-up refers to. It ends in the same state: menu group listed
    // for deactivation, canvas switched off.
    if (notice) {
        auto& policy = notice->Object().AddComponent<PrivacyPolicy>();
        policy.Use(*notice);
        auto& popup = notice->Object().AddComponent<ShowPrivacyPolicy>();
        popup.canvas = notice;
        popup.privacyPolicy = policy;
        popup.deactivateGroups.emplace_back(menuGroup);
        notice->SortOrder = 20;
        notice->SetEnabled(false);
        chain.popupList.emplace_back(&popup);
    }
    // The title waits for the end of the intro as well. Without a main screen there is nothing to
    // play, so the subscription is left out.
    if (main) intro.OnIntroComplete.Subscribe(*main, [main] { main->PlayTitleAnimations(); });
    // The pop-ups wait for the intro, so the flight is not covered.
    intro.OnIntroComplete.Subscribe(chain, [&chain] { chain.SetEnabled(true); });
    // Switched off after it has been filled; the subscription above switches it on again. That
    // callback refers to the component itself, which belongs to the menu object and outlives this
    // function.
    chain.SetEnabled(false);
}

}  // namespace game
