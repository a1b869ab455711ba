#include "engine/core/Layer.hpp"

#include "engine/core/EngineContext.hpp"
#include "engine/core/NodeFactory.hpp"

namespace engine {

Layer* Layer::create() {
    return autoreleasedIfBuilt(new Layer());
}

bool Layer::init() {
    // A layer covers the visible frame with its origin at the frame's, so its space is the touch space.
    setAnchorPoint({0.0f, 0.0f});
    setPosition({0.0f, 0.0f});
    setContentSize(EngineContext::require("a layer's size (the visible frame)").visibleSize());
    return true;
}

bool Layer::onTouchBegan(const Touch&) {
    return false;
}

void Layer::onTouchMoved(const Touch&) {}

void Layer::onTouchEnded(const Touch&) {}

void Layer::onTouchCancelled(const Touch&) {}

} // namespace engine
