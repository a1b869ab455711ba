/*
 * Shows a string as one picture borrowed from the resource cache. init() fetches the first
 * picture, setString() fetches another when the text differs, and draw() paints the one held at
 * that moment. The label holds one picture at a time and gives it back when it is replaced or the
 * label is destroyed.
 */
#include "engine/core/Label.hpp"

#include "engine/core/EngineContext.hpp"
#include "engine/core/NodeFactory.hpp"
#include "engine/core/NodeFields.hpp"
#include "engine/services/Renderer.hpp"

#include <utility>

namespace engine {

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize) {
    return autoreleasedIfBuilt(new Label(text, fontFile, fontSize));
}

Label::Label(std::string text, std::string fontFile, float fontSize)
    : m_text(std::move(text))
    , m_fontFile(std::move(fontFile))
    , m_fontSize(fontSize) {}

Label::~Label() {
    EngineContext::releaseImage(m_image);
}

bool Label::init() {
    // Rendered here so that the content size is known before the label is placed.
    render();
    return true;
}

void Label::setString(const std::string& text) {
    if (text == m_text) {
        return;
    }
    m_text = text;
    render();
}

void Label::render() {
    ResourceCache& cache = EngineContext::require("a label's picture").resources();
    // The new picture first, so that text seen a moment ago is found in the cache rather than redrawn.
    const ImageRef image = cache.acquireText(m_fontFile, m_fontSize, m_text);
    // On the first render m_image is still the default ImageRef.
    cache.release(m_image);
    m_image = image;
    // The size follows the picture, so a longer text shifts the edges around the anchor point.
    setContentSize(Size{static_cast<float>(m_image.width), static_cast<float>(m_image.height)});
}

void Label::describe(NodeFields& fields) const {
    fields.text("text", m_text);
}

void Label::draw(Renderer& renderer, const Affine& nodeToWorld) const {
    drawImageRef(renderer, m_image, contentSize(), nodeToWorld, color(), opacity());
}

} // namespace engine
