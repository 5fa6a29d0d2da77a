/*
 * Decides in Init whether to ask for a rating, from the unlocked level count and flags in the
 * local save. A prompt's flag is saved as it shows, so "not now" needs no record; debug skips the
 * checks and saves no flag.
 */
#include "game/ui/ShowRateUs.h"

#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "game/core/GameDebug.h"
#include "game/save/SaveManager.h"
#include "game/save/TimedModeLevelSave.h"

namespace game {
namespace {

// The key carries the level: 5 and 10 give "rateus_lvl-15". Other thresholds with another sum make
// another key, so the second prompt can come due again.
std::string SecondFlag() {
    return std::string(ShowRateUs::SV_ShowFrequency) +
           std::to_string(ShowRateUs::First() + ShowRateUs::Interval());
}

}  // namespace

void ShowRateUs::SetThresholds(int firstLevels, int intervalLevels) {
    first = firstLevels;
    interval = intervalLevels;
}

void ShowRateUs::Reset() {
    first = kDefaultFirst;
    interval = kDefaultInterval;
    storeAddress.clear();
}

// With 5 and 10, the first prompt is due from 5 levels and the second from 15. A player first
// checked at 20 gets the first one, then the second at the next check.
bool ShowRateUs::Due(int unlocked) {
    if (SaveManager::LoadLocal(SV_DONT_SHOW_AGAIN, false)) return false;
    if (unlocked >= first && !SaveManager::LoadLocal(SV_ShowFirst, false)) return true;
    return unlocked >= first + interval && !SaveManager::LoadLocal(SecondFlag(), false);
}

void ShowRateUs::Awake() {
    if (rateButton) rateButton->OnClick.Subscribe(*this, [this] { OnClickRateUs(); });
    if (notNowButton) notNowButton->OnClick.Subscribe(*this, [this] { Hide(); });
}

void ShowRateUs::Init() {
    if (debug) {
        GameDebug::Log("Show Rate Us Initialized");
        Show();
        return;
    }
    Decide();
}

// Nowhere to send the player, no prompt: a desktop build without a store address.
void ShowRateUs::Decide() {
    int unlocked = TimedModeLevelSave::UnlockedLevels();
    if (!engine::Application::IsHttps(storeAddress) || !Due(unlocked)) {
        Hide();
        return;
    }
    // Due has already said yes, so a missing first flag means this is the first prompt.
    bool firstTime = !SaveManager::LoadLocal(SV_ShowFirst, false);
    SaveManager::SaveLocal(firstTime ? std::string(SV_ShowFirst) : SecondFlag(), true);
    Show();
}

void ShowRateUs::OnClickRateUs() {
    SaveManager::SaveLocal(SV_DONT_SHOW_AGAIN, true);
    engine::Application::OpenUrl(storeAddress);
    Hide();
}

}  // namespace game
