#include "engine/core/SceneDump.hpp"

#include "engine/core/Label.hpp"
#include "engine/core/Layer.hpp"
#include "engine/core/Menu.hpp"
#include "engine/core/ParticleSystem.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Sprite.hpp"

#include <charconv>
#include <cmath>
#include <string_view>

namespace engine {

namespace {

// Valid UTF-8 is copied; JSON's special characters are escaped, and any byte that is not part of a
// well-formed sequence becomes U+FFFD, so that the dump stays valid JSON whatever a name holds.
void appendString(std::string& out, std::string_view s) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    std::size_t i = 0;
    while (i < s.size()) {
        const auto byte = static_cast<unsigned char>(s[i]);
        if (byte == '"' || byte == '\\') {
            out += '\\';
            out += static_cast<char>(byte);
            ++i;
            continue;
        }
        if (byte < 0x20) {
            out += "\\u00";
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0f];
            ++i;
            continue;
        }
        if (byte < 0x80) {
            out += static_cast<char>(byte);
            ++i;
            continue;
        }
        std::size_t length = 0;
        unsigned codePoint = 0;
        if ((byte & 0xe0) == 0xc0) {
            length = 2;
            codePoint = byte & 0x1fu;
        } else if ((byte & 0xf0) == 0xe0) {
            length = 3;
            codePoint = byte & 0x0fu;
        } else if ((byte & 0xf8) == 0xf0) {
            length = 4;
            codePoint = byte & 0x07u;
        }
        bool valid = length != 0 && i + length <= s.size();
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(s[i + k]);
            valid = (next & 0xc0) == 0x80;
            codePoint = (codePoint << 6) | (next & 0x3fu);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not UTF-8 either.
        static constexpr unsigned kMinForLength[] = {0, 0, 0x80, 0x800, 0x10000};
        valid = valid && codePoint >= kMinForLength[length] && codePoint <= 0x10ffff &&
                (codePoint < 0xd800 || codePoint > 0xdfff);
        if (valid) {
            out.append(s.substr(i, length));
            i += length;
        } else {
            out += "\\ufffd";
            ++i;
        }
    }
    out += '"';
}

// The shortest text that reads back as the same float; JSON has no infinities, so those are null.
void appendNumber(std::string& out, float value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, ec == std::errc{} ? end : buffer);
}

void appendKey(std::string& out, std::string_view key) {
    appendString(out, key);
    out += ':';
}

// The rectangle `rect` mapped by `transform`, as an axis-aligned rectangle.
Rect mapRect(const Affine& transform, const Rect& rect) {
    const Affine offset{1.0f, 0.0f, 0.0f, 1.0f, rect.minX, rect.minY};
    return (transform * offset).boundsOf(Size{rect.width(), rect.height()});
}

void appendNode(std::string& out, const Node& node, const Affine& parentToLayer);

void appendChildren(std::string& out, const Node& parent, const Affine& parentToLayer) {
    out += '[';
    bool first = true;
    for (const Node* child : parent.children()) {
        if (!first) {
            out += ',';
        }
        first = false;
        appendNode(out, *child, parentToLayer);
    }
    out += ']';
}

void appendNode(std::string& out, const Node& node, const Affine& parentToLayer) {
    out += '{';
    appendKey(out, "kind");
    appendString(out, node.kind());
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
        out += ',';
        appendKey(out, "image");
        appendString(out, sprite->imageFile());
    } else if (const auto* label = dynamic_cast<const Label*>(&node)) {
        out += ',';
        appendKey(out, "text");
        appendString(out, label->string());
    } else if (const auto* item = dynamic_cast<const MenuItemImage*>(&node)) {
        out += ',';
        appendKey(out, "image");
        if (item->normalImage() != nullptr) {
            appendString(out, item->normalImage()->imageFile());
        } else {
            out += "null";
        }
        out += ',';
        appendKey(out, "enabled");
        out += item->isEnabled() ? "true" : "false";
    } else if (const auto* particles = dynamic_cast<const ParticleSystem*>(&node)) {
        out += ',';
        appendKey(out, "file");
        appendString(out, particles->definitionFile());
    }

    const struct {
        std::string_view key;
        float value;
    } numbers[] = {{"x", node.position().x},
                   {"y", node.position().y},
                   {"scale_x", node.scaleX()},
                   {"scale_y", node.scaleY()},
                   {"rotation", node.rotation()}};
    for (const auto& [key, value] : numbers) {
        out += ',';
        appendKey(out, key);
        appendNumber(out, value);
    }
    out += ',';
    appendKey(out, "opacity");
    out += std::to_string(node.opacity());
    const Color3B color = node.color();
    out += ',';
    appendKey(out, "color");
    out +=
        '[' + std::to_string(color.r) + ',' + std::to_string(color.g) + ',' + std::to_string(color.b) + ']';
    out += ',';
    appendKey(out, "visible");
    out += node.isVisible() ? "true" : "false";
    out += ',';
    appendKey(out, "z");
    out += std::to_string(node.localZOrder());

    const Rect box = mapRect(parentToLayer, node.boundingBox());
    out += ',';
    appendKey(out, "box");
    out += '[';
    appendNumber(out, box.minX);
    out += ',';
    appendNumber(out, box.minY);
    out += ',';
    appendNumber(out, box.maxX);
    out += ',';
    appendNumber(out, box.maxY);
    out += ']';

    out += ',';
    appendKey(out, "children");
    appendChildren(out, node, parentToLayer * node.nodeToParentTransform());
    out += '}';
}

} // namespace

std::string dumpSceneJson(const Scene& scene) {
    const Layer* layer = nullptr;
    for (const Node* child : scene.children()) {
        if ((layer = dynamic_cast<const Layer*>(child)) != nullptr) {
            break;
        }
    }

    std::string out = "{";
    appendKey(out, "layer");
    if (layer != nullptr) {
        appendString(out, layer->screenName());
    } else {
        out += "null";
    }
    out += ',';
    appendKey(out, "level");
    const std::optional<int> level = layer != nullptr ? layer->screenLevel() : std::nullopt;
    out += level ? std::to_string(*level) : "null";
    out += ',';
    appendKey(out, "nodes");
    // Without a screen layer the scene's own children are shown, in the scene's space.
    appendChildren(out, layer != nullptr ? static_cast<const Node&>(*layer) : scene, Affine{});
    out += '}';
    return out;
}

} // namespace engine
