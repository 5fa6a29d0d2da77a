#include "game/services/SDKManager.h"

#include "engine/platform/DataFolder.h"
#include "game/core/GameDebug.h"
#include "game/save/SaveManager.h"
#include "game/services/Analytics.h"
#include "game/services/Firebase.h"
#include "game/services/LocalGameService.h"

namespace game {

void SDKManager::SetCloudFolder(std::filesystem::path folder) {
    cloudFolder = std::move(folder);
}

void SDKManager::PrivacyPolicyOptIn() {
    SaveManager::SaveLocal(kPrivacyAnswerKey, true);
}

// Declining, or withdrawing later, also drops what was waiting to go up.
void SDKManager::PrivacyPolicyOptOut() {
    SaveManager::SaveLocal(kPrivacyAnswerKey, false);
    acceptedForRun = false;
    Analytics::DropQueue();
}

void SDKManager::SetDataCollectionAllowed(bool allowed) {
    if (allowed)
        PrivacyPolicyOptIn();
    else
        PrivacyPolicyOptOut();
}

void SDKManager::InitializeFirebase() {
    if (firebaseInitialized) return;
    Firebase::Init();
    firebaseInitialized = true;
}

bool SDKManager::DataCollectionAllowed() {
    return acceptedForRun || SaveManager::LoadLocal(kPrivacyAnswerKey, false);
}

void SDKManager::InitializeGameService(bool autoSignIn) {
    if (service) return;
    service = std::make_unique<LocalGameService>(
        cloudFolder.empty() ? engine::DataFolder::Path() / "cloud" : cloudFolder);
    SaveManager::UseCloud(service.get());
    service->OnSignedInChanged.Subscribe(
        [](bool signedIn) { onSignedInStatusChange.Raise(signedIn); });
    // Whatever the load's success, the records reload from what the device now holds;
    // then the device's side goes up, so both copies end the same.
    auto takeCloudValues = [](const CloudValues& values) {
        SaveManager::MergeCloudValues(values);
        onCloudSaveFileLoaded.Raise();
        // Only when the device has more to say, or two watching installations would
        // answer each other's uploads for ever.
        if (SaveManager::DeviceDiffersFrom(values)) SaveManager::SaveToCloud();
    };
    service->OnCloudLoadComplete.Subscribe(
        [takeCloudValues](bool, const CloudValues& values) { takeCloudValues(values); });
    service->OnNewCloudValues.Subscribe(takeCloudValues);
    if (autoSignIn) service->SignIn(true);
    GameDebug::Log("Game service initiated");
}

void SDKManager::Reset() {
    if (service) SaveManager::UseCloud(nullptr);
    service.reset();
    cloudFolder.clear();
    firebaseInitialized = false;
    acceptedForRun = false;
    onSignedInStatusChange.Clear();
    onCloudSaveFileLoaded.Clear();
}

}  // namespace game
