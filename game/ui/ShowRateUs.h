#pragma once

#include <string>

#include "engine/scene/ObjectRef.h"
#include "game/ui/PopupScreenBase.h"

namespace engine {
class Button;
}

namespace game {

// Asks for a store rating once the player has come far enough: at `first` unlocked
// levels and once more at first + interval, never again after the player chose to rate.
// On the desktop it asks only where a store address is configured, and opens it only
// when it is an https address.
class ShowRateUs : public PopupScreenBase {
public:
    static constexpr const char* SV_ShowFirst = "rateus_first";
    static constexpr const char* SV_ShowFrequency = "rateus_lvl-";
    static constexpr const char* SV_DONT_SHOW_AGAIN = "blockRateUs";
    // Until the remote values arrive: the first prompt, and the wait for the second.
    static constexpr int kDefaultFirst = 5;
    static constexpr int kDefaultInterval = 10;

    engine::ObjectRef<engine::Button> rateButton, notNowButton;
    bool debug = false;

    // The remote values' seam.
    static void SetThresholds(int first, int interval);
    static int First() { return first; }
    static int Interval() { return interval; }
    static void SetStoreAddress(std::string url) { storeAddress = std::move(url); }
    static const std::string& StoreAddress() { return storeAddress; }
    static void Reset();

    // Whether the prompt is due with this many unlocked levels (the flags as stored).
    static bool Due(int unlocked);

    void Init() override;
    void OnClickRateUs();

    void Awake() override;

private:
    void Decide();

    static inline int first = kDefaultFirst;
    static inline int interval = kDefaultInterval;
    static inline std::string storeAddress;
};

}  // namespace game
