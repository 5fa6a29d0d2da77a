#pragma once

namespace engine {
class SceneObject;
}

namespace game {

struct LevelData;

// The sound parts of a scene: its music, and in a level the end fade, the timer's
// warnings and the horn at its start.
class SoundSceneBuilder {
public:
    static constexpr const char* kMenuMusic = "music_menu";

    static void AddMenuMusic();
    static void AddLevelSounds(engine::SceneObject& manager, const LevelData& level);
};

}  // namespace game
