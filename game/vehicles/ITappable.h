#pragma once

namespace game {

// Anything the player can touch; the input manager hands a touch to the nearest one.
class ITappable {
public:
    virtual ~ITappable() = default;
    virtual void OnTapDown() = 0;
};

}  // namespace game
