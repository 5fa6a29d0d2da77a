/*
 * Builds the cards in list order, each in a fixed sequence: the template is built, its whole tree
 * is renamed with the card's number, and the parts are then found by those names and wired into
 * the components added here. A part the template lacks leaves its reference empty or its step
 * skipped. The card joins the scroll list last, so on a list that starts empty its place there
 * equals its ListIndex.
 */
#include "game/ui/ListPopulater.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/audio/UiSounds.h"
#include "game/localization/LocalizedText.h"
#include "game/localization/LocalizedUi.h"
#include "game/ui/ItemFader.h"
#include "game/ui/ItemScaler.h"
#include "game/ui/ListItem.h"
#include "game/ui/ListItemSettings.h"
#include "game/ui/PlayButton.h"
#include "game/ui/ScrollList.h"

namespace game {
namespace {

// Goes down the whole tree, so cards built from one template have parts with distinct names.
void Number(engine::SceneObject& object, const std::string& suffix) {
    object.SetName(object.Name() + suffix);
    for (size_t i = 0; i < object.ChildCount(); ++i) Number(object.Child(i), suffix);
}

}  // namespace

void ListPopulater::Populate(int levelCount) {
    if (!ItemTemplate || !Animations || !Content) return;
    // The bound is inclusive: 10 levels make 11 cards, as card 0 is the tutorial's.
    for (int i = 0; i <= levelCount; ++i) MakeCard(i);
}

void ListPopulater::MakeCard(int listIndex) {
    engine::RectTransform& card =
        engine::UiBuilder::BuildElement(*ItemTemplate, *Animations, *Content);
    engine::SceneObject& object = card.Object();
    std::string suffix = "_" + std::to_string(listIndex);
    // Must come before the lookups below, which ask for numbered names: on card 3, "card_play" is
    // looked up as "card_play_3".
    Number(object, suffix);
    LocalizedUi::AttachLabels(object);
    // Built after the menu's screen got its sounds, so the card asks for its own.
    UiSounds::Attach(object);
    auto find = [&](const char* id) { return card.Find(std::string(id) + suffix); };
    auto part = [&](const char* id) {
        engine::RectTransform* found = find(id);
        return found ? &found->Object() : nullptr;
    };

    // A level past the end of the previews, or with an empty entry, keeps the template's picture
    // and its number.
    if (static_cast<size_t>(listIndex) < LevelPreviews.size() &&
        !LevelPreviews[static_cast<size_t>(listIndex)].empty()) {
        if (engine::RectTransform* preview = find("card_preview"))
            if (auto* image = preview->Object().GetComponent<engine::Image>()) {
                image->Art = LevelPreviews[static_cast<size_t>(listIndex)];
                // White leaves the picture in its own colours instead of the template's tint.
                image->Color = {1, 1, 1, 1};
                image->Border = 0;
            }
        // The picture takes the number's place; the label is hidden, not removed, so it can still
        // be wired below.
        if (engine::SceneObject* number = part("card_number")) number->SetActive(false);
    }

    auto& item = object.AddComponent<ListItem>();
    item.List = List;
    item.ListIndex = listIndex;
    item.IsTutorial = listIndex == 0;
    // Card 3 is level index 2; the tutorial gets -1, so code that looks up a level by it must test
    // IsTutorial first.
    item.Index = listIndex - 1;
    // Only the card's own name is replaced, and its numbered parts keep theirs, so the lookups
    // that follow still work.
    object.SetName(item.IsTutorial ? "Tutorial" : "Level " + std::to_string(listIndex));
    item.scalers.emplace_back(&object.AddComponent<ItemScaler>());
    item.faders.emplace_back(&object.AddComponent<ItemFader>());
    item.faders.back()->curveStart = 0.55f;

    // The references are filled in after the component is added, which counts on its Start running
    // later, when the card is complete.
    auto& settings = object.AddComponent<ListItemSettings>();
    settings.item = item;
    if (engine::RectTransform* title = find("card_title"))
        settings.textLarge = title->Object().GetComponent<LocalizedText>();
    if (engine::RectTransform* number = find("card_number"))
        settings.textSmall = number->Object().GetComponent<engine::Label>();
    // Both buttons share the card's item; ListItemSettings later shows the one that fits the game
    // mode.
    for (const char* id : {"card_play", "card_play_endless"}) {
        engine::SceneObject* button = part(id);
        if (!button) continue;
        auto& play = button->AddComponent<PlayButton>();
        play.item = item;
        (std::string(id) == "card_play" ? settings.timedPlayButton : settings.endlessPlayButton) =
            play;
    }
    settings.starParent = part("card_stars");
    // The order matters: a card with 2 stars lights the first two entries, so they must be
    // card_star1 and card_star2.
    for (const char* id : {"card_star1", "card_star2", "card_star3"})
        if (engine::RectTransform* star = find(id))
            settings.stars.emplace_back(star->Object().GetComponent<engine::Image>());
    settings.endlessScoreParent = part("card_best");
    if (engine::RectTransform* best = find("card_best_value"))
        settings.endlessScoreText = best->Object().GetComponent<engine::Label>();
    settings.lockIcon = part("card_lock");
    settings.starsNeeded = part("card_needed");
    if (engine::RectTransform* needed = find("card_needed_value"))
        settings.starsNeededText = needed->Object().GetComponent<engine::Label>();
    settings.endlessLockParent = part("card_points_needed");
    if (engine::RectTransform* points = find("card_points_needed_value"))
        settings.endlessLockText = points->Object().GetComponent<engine::Label>();
    if (ScrollList* list = List.Get()) list->cards.emplace_back(&card);
}

}  // namespace game
