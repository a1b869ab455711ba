#pragma once

#include <string>

namespace engine {

class Scene;

// The running scene as JSON on one line, for the headless runner's `dump` and for tests:
// {"layer": screen name, "level": level number or null, "nodes": [tree of nodes]}; each node has "kind",
// then the fields of its kind (Node::describe: "image" of sprites, "image" and "enabled" of menu items,
// "text" of labels, "file" of particle systems), then "x", "y", "scale_x", "scale_y", "rotation",
// "opacity", "color", "visible", "z", "box" ([min_x, min_y, max_x, max_y] in the layer's space) and
// "children". Integral numbers have no fraction. The layer is the scene's first child that is a Layer;
// without one, "layer" and "level" are null and "nodes" are the scene's own children.
[[nodiscard]] std::string dumpSceneJson(const Scene& scene);

} // namespace engine
