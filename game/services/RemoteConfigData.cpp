/*
 * Holds the set of tunable values and hands the endless ones on to the game. Init pushes what the
 * cache or the defaults give and then subscribes to fetches; a completed fetch refreshes the five
 * values and pushes the endless three again.
 */
#include "game/services/RemoteConfigData.h"

#include "game/level/EndlessSpeedSettings.h"
#include "game/services/Firebase.h"

namespace game {
namespace {

template <typename T>
nlohmann::ordered_json Entry(const RemoteGenericData<T>& data) {
    return {
        {"key", data.ID()},  {"value", data.Value()}, {"default", data.DefaultValue()},
        {"min", data.Min()}, {"max", data.Max()},     {"source", RemoteSourceName(data.Source())}};
}

}  // namespace

RemoteConfigData::Set& RemoteConfigData::Values() {
    if (!values) values = std::make_unique<Set>();
    return *values;
}

void RemoteConfigData::Init() {
    if (initialized) return;
    initialized = true;
    // Pushed before subscribing, so the endless mode has usable numbers even if no fetch ever
    // completes.
    PushEndlessValues();
    Firebase::SubscribeDataFetched(&RemoteConfigData::RefreshData);
}

// The endless manager sits below the services and takes what it is given.
void RemoteConfigData::PushEndlessValues() {
    Set& values = Values();
    EndlessSpeedSettings::Set(values.endlessMaxSpeed.Value(),
                              values.endlessPassengerToMaxSpeed.Value(),
                              values.endlessPassengerToIncreaseSpeed.Value());
}

void RemoteConfigData::RefreshData() {
    const nlohmann::json& fetched = Firebase::ActiveValues();
    Set& values = Values();
    // A fetched 95 is over this value's limit of 90, so the number in use stays.
    values.rateUsFirst.RefreshData(fetched);
    values.rateUsFrequency.RefreshData(fetched);
    values.endlessMaxSpeed.RefreshData(fetched);
    values.endlessPassengerToIncreaseSpeed.RefreshData(fetched);
    values.endlessPassengerToMaxSpeed.RefreshData(fetched);
    PushEndlessValues();
}

nlohmann::ordered_json RemoteConfigData::Dump() {
    Set& values = Values();
    return nlohmann::ordered_json::array(
        {Entry(values.rateUsFirst), Entry(values.rateUsFrequency), Entry(values.endlessMaxSpeed),
         Entry(values.endlessPassengerToMaxSpeed), Entry(values.endlessPassengerToIncreaseSpeed)});
}

void RemoteConfigData::Reset() {
    initialized = false;
    // References given out by the accessors end with the set and must not be kept across a Reset;
    // the next access builds a new set.
    values.reset();
}

}  // namespace game
