#pragma once

#include <string>

namespace engine {

class Scene;

// The running scene as JSON, for the headless runner's `dump` and for tests:
// {"layer": screen name, "level": level number or null, "nodes": [tree of nodes]}; each node has
// "kind", "image" or "text", "x", "y", "scale_x", "scale_y", "rotation", "opacity", "color", "visible",
// "z", "enabled" (menu items), "box" ([min_x, min_y, max_x, max_y] in the layer's space) and "children".
[[nodiscard]] std::string dumpSceneJson(const Scene& scene);

} // namespace engine
