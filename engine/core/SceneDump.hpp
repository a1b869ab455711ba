#pragma once

#include <string>

namespace engine {

class Scene;

// The running scene as JSON, for the headless runner's `dump` and for tests:
// {"layer": screen name, "level": level number or null, "nodes": [tree of nodes]}; each node has
// "kind", "image" (sprites, menu items) or "text" (labels) or "file" (particle systems), "x", "y", "scale_x",
// "scale_y", "rotation", "opacity", "color", "visible", "z", "enabled" (menu items), "box" ([min_x, min_y,
// max_x, max_y] in the layer's space) and "children". The layer is the scene's first child that is a Layer;
// without one, "layer" and "level" are null and "nodes" are the scene's own children.
[[nodiscard]] std::string dumpSceneJson(const Scene& scene);

} // namespace engine
