/*
 * Builds the templates for a station, a passenger and crash debris, each in a function-local
 * static made on the first call. The station's build function reaches the passenger template
 * through its accessor and keeps the address, so whoever builds a station need not ask for the
 * passenger first. Components are added first and joined by pointers afterwards, as the passenger
 * is to its two sprites.
 */
#include "game/templates/StationTemplates.h"

#include "engine/audio/Audio.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/audio/StationSound.h"
#include "game/core/GameLayers.h"
#include "game/core/PooledObject.h"
#include "game/core/SortingLayers.h"
#include "game/effects/EffectLooks.h"
#include "game/passengers/ColorSymbol.h"
#include "game/passengers/MoveToTarget.h"
#include "game/passengers/Passenger.h"
#include "game/passengers/Station.h"

namespace game {

const engine::Template<Station>& StationTemplates::StationOf() {
    static const engine::Template<Station> station("Station", [](engine::SceneObject& root) {
        root.SetLayer(GameLayers::Station);
        auto& s = root.AddComponent<Station>();
        s.passengerTemplate = &PassengerOf();
        auto& sound = root.AddComponent<StationSound>();
        sound.PassengerEnter = engine::Audio::Clip("passenger_arrive");
        sound.PassengerLeave = {engine::Audio::Clip("passenger_board_1"),
                                engine::Audio::Clip("passenger_board_2"),
                                engine::Audio::Clip("passenger_board_3")};
    });
    return station;
}

// A passenger eases into the carriage: fast at first, slower as it arrives.
const engine::Template<Passenger>& StationTemplates::PassengerOf() {
    static const engine::Template<Passenger> passenger("Passenger", [](engine::SceneObject& root) {
        root.SetLayer(GameLayers::Passenger);
        auto& sprite = root.AddComponent<engine::SpriteRenderer>();
        sprite.art = "passenger";
        sprite.size = {kPassengerSize, kPassengerSize};
        sprite.sortingLayer = SortingLayers::Stations;
        auto& collider = root.AddComponent<engine::CircleCollider2D>();
        // The radius is 0.42 * 0.4 = 0.168, so the circle is 0.336 across and stays inside the
        // 0.42 picture.
        collider.radius = kPassengerSize * 0.4f;
        collider.isTrigger = true;
        // The curve gives 0 at t = 0, 0.75 at t = 0.5 and 1 at t = 1, so three quarters of the way
        // is covered in the first half.
        root.AddComponent<MoveToTarget>().curve = [](float t) { return 1 - (1 - t) * (1 - t); };
        engine::SceneObject& mark = engine::SceneObject::Create("Symbol", &root);
        auto& symbol = mark.AddComponent<engine::SpriteRenderer>();
        symbol.size = {kPassengerSize * 0.45f, kPassengerSize * 0.45f};
        symbol.sortingLayer = SortingLayers::Stations;
        // Body and symbol share a sorting layer, so it is the order that lifts the symbol over the
        // body.
        symbol.sortingOrder = 1;
        mark.AddComponent<ColorSymbol>();
        auto& p = root.AddComponent<Passenger>();
        p.sprite = &sprite;
        p.symbol = &symbol;
        p.OnStationLayer = SortingLayers::Stations;
        p.OnBoardLayer = SortingLayers::Effects;
    });
    return passenger;
}

const engine::Template<engine::SceneObject>& StationTemplates::Debris() {
    static const engine::Template<engine::SceneObject> debris(
        "Debris", [](engine::SceneObject& root) {
            root.AddComponent<PooledObject>();
            auto& particles = root.AddComponent<engine::ParticleSystem>();
            EffectLooks::Apply("debris", particles);
            // Set after Apply, so this layer holds whatever the look has written.
            particles.sortingLayer = SortingLayers::Effects;
        });
    return debris;
}

}  // namespace game
