#include "engine/core/Sprite.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/NodeFactory.hpp"
#include "engine/services/Renderer.hpp"

#include <utility>

namespace engine {

namespace {

// Without an engine (a node made outside any run) a sprite simply has no picture.
ResourceCache* currentCache() {
    return Engine::exists() ? &Engine::current().resourceCache() : nullptr;
}

} // namespace

Sprite* Sprite::create(const std::string& imageFile) {
    return autoreleasedIfBuilt(new Sprite(imageFile));
}

Sprite::Sprite(std::string imageFile)
    : m_imageFile(std::move(imageFile)) {}

Sprite::~Sprite() {
    if (ResourceCache* cache = currentCache()) {
        cache->release(m_image);
    }
}

bool Sprite::init() {
    setTexture(m_imageFile);
    return true;
}

void Sprite::setTexture(const std::string& imageFile) {
    ResourceCache* cache = currentCache();
    ImageRef image{};
    if (cache != nullptr) {
        // The new picture first: giving back the old one first could evict it when the file is the same.
        image = cache->acquireImage(imageFile);
        cache->release(m_image);
    }
    m_image = image;
    m_imageFile = imageFile;
    setContentSize(Size{static_cast<float>(m_image.width), static_cast<float>(m_image.height)});
}

void Sprite::draw(Renderer& renderer, const Affine& nodeToWorld) const {
    drawImageRef(renderer, m_image, contentSize(), nodeToWorld, color(), opacity());
}

} // namespace engine
