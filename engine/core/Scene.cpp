#include "engine/core/Scene.hpp"

#include "engine/core/EngineContext.hpp"
#include "engine/core/NodeFactory.hpp"

namespace engine {

Scene* Scene::create() {
    return autoreleasedIfBuilt(new Scene());
}

bool Scene::init() {
    // The scene's space is the visible frame: origin bottom-left, one unit per point.
    setAnchorPoint({0.0f, 0.0f});
    setPosition({0.0f, 0.0f});
    setContentSize(EngineContext::require("a scene's size (the visible frame)").visibleSize());
    return true;
}

} // namespace engine
