#pragma once

#include <filesystem>
#include <memory>

#include "engine/scene/Event.h"
#include "game/services/GameService.h"

namespace game {

// Starts the outside services once per run and turns their callbacks into the game's events.
class SDKManager {
public:
    // The cloud folder the desktop game service uses; default: "cloud" in the data folder.
    static void SetCloudFolder(std::filesystem::path folder);
    static void InitializeGameService(bool autoSignIn);
    static bool GameServiceInitialized() { return service != nullptr; }
    // None before InitializeGameService.
    static GameService* Service() { return service.get(); }

    // The player's answer to the privacy notice, kept on the device. The desktop build
    // starts no outside collector, so the answer is what later collection asks.
    static constexpr const char* kPrivacyAnswerKey = "privacyAccepted";
    static void PrivacyPolicyOptIn();
    static void PrivacyPolicyOptOut();
    // Without an accept nothing is collected (analytics stays off).
    static bool DataCollectionAllowed();
    // The settings screen's switch: the same answer, given or withdrawn later.
    static void SetDataCollectionAllowed(bool allowed);
    // Consent for this run only, not stored (--accept-privacy); a withdrawal ends it.
    static void AcceptForRun() { acceptedForRun = true; }

    // The remote values' service; once per run.
    static void InitializeFirebase();
    static bool FirebaseInitialized() { return firebaseInitialized; }
    // The phone's social and attribution services have no desktop counterpart: they
    // never start, and their switches stay off.
    static void InitializeSocialSdk() {}
    static void InitializeAttributionSdk() {}
    static bool SocialSdkInitialized() { return false; }
    static bool AttributionSdkInitialized() { return false; }

    static engine::Event<bool>& OnSignedInStatusChange() { return onSignedInStatusChange; }
    static engine::Event<>& OnCloudSaveFileLoaded() { return onCloudSaveFileLoaded; }
    // Finishes the service's file work and stops it (quitting, tests).
    static void Reset();

private:
    static inline std::unique_ptr<GameService> service;
    static inline std::filesystem::path cloudFolder;
    static inline bool firebaseInitialized = false;
    static inline bool acceptedForRun = false;
    static inline engine::Event<bool> onSignedInStatusChange;
    static inline engine::Event<> onCloudSaveFileLoaded;
};

}  // namespace game
