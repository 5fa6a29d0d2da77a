/*
 * Fills a card in two passes. UpdateSettings reads the saves, writes texts, stars and locks, and
 * notes in four flags which parts the card's state allows; ApplyMode then shows those that also
 * fit the current mode. Start runs both and subscribes to mode changes, which need only the second
 * pass.
 */
#include "game/ui/ListItemSettings.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/GameDebug.h"
#include "game/level/GameModeManager.h"
#include "game/localization/LocalizedText.h"
#include "game/save/EndlessModeLevelSave.h"
#include "game/save/LevelUnlockedChecker.h"
#include "game/save/TimedModeLevelSave.h"
#include "game/ui/ListItem.h"
#include "game/ui/PlayButton.h"

namespace game {
namespace {

std::string Fraction(int have, int need) {
    return std::to_string(have) + "/" + std::to_string(need);
}

void Show(engine::SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

// The tutorial is tested first, so its index, which is no level's, never reaches the checker. A
// card without its item counts as locked.
bool ListItemSettings::Unlocked() const {
    const ListItem* card = item.Get();
    return card && (card->IsTutorial || debug || LevelUnlockedChecker::LevelUnlocked(card->Index));
}

void ListItemSettings::Start() {
    // An item wired beforehand is kept; only otherwise is one looked for on the same object.
    if (!item) item = Object().GetComponent<ListItem>();
    if (!item) {
        GameDebug::ShowComponentNotFoundError("ListItem", this);
        return;
    }
    if (textLarge) {
        textLarge->SetLocalizationKey(item->IsTutorial ? "Tutorial" : "Level");
        // Index counts from 0, so index 2 reads as level 3. The number is a suffix, apart from the
        // key that is looked up for the title.
        textLarge->SetSuffix(item->IsTutorial ? "" : " " + std::to_string(item->Index + 1));
    }
    if (textSmall) textSmall->Text = item->IsTutorial ? "T" : std::to_string(item->Index + 1);
    UpdateSettings();
    GameModeManager::OnGameModeChanged().Subscribe(*this, [this] { ApplyMode(); });
}

void ListItemSettings::UpdateSettings() {
    const ListItem* card = item.Get();
    if (!card) return;
    myStarCount = card->IsTutorial ? 0 : TimedModeLevelSave::GetStarForLevel(card->Index);
    bool unlocked = Unlocked();
    for (PlayButton* button : {timedPlayButton.Get(), endlessPlayButton.Get()}) {
        if (!button) continue;
        // Called on every refresh, not just the first, so Init must bear being repeated.
        button->Init();
        button->SetLocked(!unlocked);
    }
    starsShown = unlocked && !card->IsTutorial;
    for (size_t i = 0; i < stars.size(); ++i)
        if (engine::Image* star = stars[i].Get()) {
            // With 2 stars, entries 0 and 1 get the star art and entry 2 the empty slot.
            bool earned = static_cast<int>(i) < myStarCount;
            star->Art = earned ? kStarArt : kStarSlotArt;
            star->Color = earned ? EarnedStarColor : MissingStarColor;
        }
    // The lock icon is the same in both modes, so it is set here and has no flag for ApplyMode.
    Show(lockIcon.Get(), !unlocked);
    scoreShown = unlocked && !card->IsTutorial;
    if (endlessScoreText)
        endlessScoreText->Text =
            std::to_string(EndlessModeLevelSave::GetScoreForLevel(card->Index));
    neededShown = !unlocked;
    // With 4 stars in all and 10 needed this reads "4/10"; an unlocked card gets an empty text.
    if (starsNeededText)
        starsNeededText->Text =
            unlocked
                ? ""
                : Fraction(TimedModeLevelSave::TotalStars(),
                           LevelUnlockedChecker::GetStarsNeededToUnlockLevelTimedMode(card->Index));
    lockShown = !unlocked;
    if (endlessLockText)
        endlessLockText->Text =
            unlocked
                ? ""
                : Fraction(
                      EndlessModeLevelSave::TotalScore(),
                      LevelUnlockedChecker::GetScoreNeededToUnlockLevelEndlessMode(card->Index));
    ApplyMode();
}

// The mode decides which of the card's parts show, so a refresh must apply it too: a
// lock text left over an unlocked card would read as locked.
void ListItemSettings::ApplyMode() {
    // Card state and mode must both agree. An unlocked level shows its stars in timed mode and its
    // best score in endless mode; a locked one shows the stars or the points still needed; the
    // unlocked tutorial shows none of the four.
    bool timed = GameModeManager::CurrentGameMode() == GameMode::Timed;
    Show(starParent.Get(), starsShown && timed);
    Show(endlessScoreParent.Get(), scoreShown && !timed);
    Show(starsNeeded.Get(), neededShown && timed);
    Show(endlessLockParent.Get(), lockShown && !timed);
    if (timedPlayButton) timedPlayButton->Object().SetActive(timed);
    if (endlessPlayButton) endlessPlayButton->Object().SetActive(!timed);
}

}  // namespace game
