/*
 * Ties a sprite to one counted picture in the resource cache. The constructor only stores the file
 * name; init acquires the picture through setTexture, and the destructor gives it back. Drawing
 * stretches nothing, since the content size follows the picture.
 */
#include "engine/core/Sprite.hpp"

#include "engine/core/EngineContext.hpp"
#include "engine/core/NodeFactory.hpp"
#include "engine/core/NodeFields.hpp"
#include "engine/services/Renderer.hpp"

#include <utility>

namespace engine {

Sprite* Sprite::create(const std::string& imageFile) {
    return autoreleasedIfBuilt(new Sprite(imageFile));
}

Sprite::Sprite(std::string imageFile)
    : m_imageFile(std::move(imageFile)) {}

Sprite::~Sprite() {
    EngineContext::releaseImage(m_image);
}

bool Sprite::init() {
    setTexture(m_imageFile);
    return true;
}

void Sprite::setTexture(const std::string& imageFile) {
    ResourceCache& cache = EngineContext::require("a sprite's picture").resources();
    // The new picture first: giving back the old one first could evict it when the file is the same.
    const ImageRef image = cache.acquireImage(imageFile);
    // On the first call, from init, this is still the default ImageRef.
    cache.release(m_image);
    m_image = image;
    // init passes m_imageFile itself, so this can be a self-assignment, which std::string allows.
    m_imageFile = imageFile;
    setContentSize(Size{static_cast<float>(m_image.width), static_cast<float>(m_image.height)});
}

void Sprite::describe(NodeFields& fields) const {
    fields.text("image", m_imageFile);
}

void Sprite::draw(Renderer& renderer, const Affine& nodeToWorld) const {
    drawImageRef(renderer, m_image, contentSize(), nodeToWorld, color(), opacity());
}

} // namespace engine
