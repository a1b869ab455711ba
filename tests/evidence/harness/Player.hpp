#pragma once

// What a tour of the game needs from a running game, whichever back end runs it: its director, a tap and
// the passing of time in whole frames of 1/60 s.

#include "engine/base/Geometry.hpp"

namespace engine {
class Director;
}

namespace evidence {

class Player {
public:
    virtual ~Player() = default;
    [[nodiscard]] virtual engine::Director& director() = 0;
    // A touch down and up at once, between two frames.
    virtual void tap(engine::Vec2 point) = 0;
    // Whole frames of 1/60 s until `seconds` have passed.
    virtual void advance(double seconds) = 0;
};

} // namespace evidence
