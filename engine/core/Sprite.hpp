#pragma once

#include "engine/core/Node.hpp"
#include "engine/core/ResourceCache.hpp"

#include <string>

namespace engine {

// A picture from an image file; its content size is the image's size in points.
// A missing or broken file shows the fixed-size placeholder (and is logged once by the resource cache).
class Sprite : public Node {
public:
    static Sprite* create(const std::string& imageFile);
    explicit Sprite(std::string imageFile);
    ~Sprite() override;
    bool init() override;

    // Changes the picture; the content size follows the new image.
    void setTexture(const std::string& imageFile);
    [[nodiscard]] const std::string& imageFile() const { return m_imageFile; }
    [[nodiscard]] bool isPlaceholder() const { return m_image.placeholder; }
    [[nodiscard]] std::string_view kind() const override { return "sprite"; }
    void describe(NodeFields& fields) const override;
    void draw(Renderer& renderer, const Affine& nodeToWorld) const override;

private:
    std::string m_imageFile;
    ImageRef m_image{};
};

} // namespace engine
