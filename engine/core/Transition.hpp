#pragma once

namespace engine {

// How the director changes from one scene to the next.
enum class TransitionKind {
    None,
    // Fade the outgoing scene to black, then the incoming scene in from black.
    FadeThroughBlack,
    // The outgoing scene's tiles fade out in a front moving from the top-right to the bottom-left corner.
    FadeTilesTopRight,
    // The outgoing scene's rows of tiles fade out from the top row downwards.
    FadeTilesDown,
};

struct Transition {
    TransitionKind kind = TransitionKind::None;
    double duration = 0.0;
};

// Tiles of the tiled fades, as a grid over the visible frame.
inline constexpr int kTransitionTilesX = 12;
inline constexpr int kTransitionTilesY = 9;

} // namespace engine
