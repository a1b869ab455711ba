#pragma once

#include "engine/core/Node.hpp"
#include "engine/core/ResourceCache.hpp"

#include <string>

namespace engine {

// A single line of text in a font file at a size, left/top aligned with no fixed box: its content size is
// the size of the rendered text. Its colour is the node colour.
class Label : public Node {
public:
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize);
    Label(std::string text, std::string fontFile, float fontSize);
    ~Label() override;
    bool init() override;

    // Re-renders only when the text really changes, so writing the same text every frame is cheap.
    void setString(const std::string& text);
    [[nodiscard]] const std::string& string() const { return m_text; }
    [[nodiscard]] const std::string& fontFile() const { return m_fontFile; }
    [[nodiscard]] float fontSize() const { return m_fontSize; }
    [[nodiscard]] std::string_view kind() const override { return "label"; }
    void describe(NodeFields& fields) const override;
    void draw(Renderer& renderer, const Affine& nodeToWorld) const override;

private:
    void render();

    std::string m_text;
    std::string m_fontFile;
    float m_fontSize = 0.0f;
    ImageRef m_image{};
};

} // namespace engine
