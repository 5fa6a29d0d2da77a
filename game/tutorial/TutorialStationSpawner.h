#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/Template.h"
#include "game/passengers/ColorType.h"

namespace game {

class PathStationSpawnSetting;
class Station;

// The tutorial's one station: always at the middle of one of two tracks, moved to the
// other whenever it empties.
class TutorialStationSpawner : public engine::Component {
public:
    const engine::Template<Station>* stationTemplate = nullptr;
    ColorType colorType = ColorType::Red;
    engine::ObjectRef<PathStationSpawnSetting> firstPath, secondPath;
    float SpawnPosition = 0.5f;

    Station* SpawnStationOnPath();

private:
    void PlaceAt(Station& station, PathStationSpawnSetting& setting);
    void StationEmpty(Station& station);
};

}  // namespace game
