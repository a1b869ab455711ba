#include "engine/core/SceneDump.hpp"

#include "engine/core/Layer.hpp"
#include "engine/core/NodeFields.hpp"
#include "engine/core/Scene.hpp"

#include <cmath>
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {

namespace {

// Fields in the order they are written; numbers as floats, so that each is written with the fewest digits
// that read back as the same float.
using Json = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t,
                                  std::uint64_t, float>;

// Past this a float's integral value is written in the float's own form.
constexpr float kLargestPlainInteger = 1.0e15f;

// Integral values without a fraction ("20", not "20.0"); JSON has no infinities, so those are null.
Json number(float value) {
    if (!std::isfinite(value)) {
        return nullptr;
    }
    if (value == std::trunc(value) && std::fabs(value) < kLargestPlainInteger) {
        return static_cast<std::int64_t>(value);
    }
    return value;
}

Json textOrNull(std::optional<std::string_view> value) {
    return value ? Json(std::string(*value)) : Json(nullptr);
}

class JsonFields final : public NodeFields {
public:
    explicit JsonFields(Json& node)
        : m_node(node) {}
    void text(std::string_view key, std::optional<std::string_view> value) override {
        m_node[std::string(key)] = textOrNull(value);
    }
    void flag(std::string_view key, bool value) override { m_node[std::string(key)] = value; }

private:
    Json& m_node;
};

// The rectangle `rect` mapped by `transform`, as an axis-aligned rectangle.
Rect mapRect(const Affine& transform, const Rect& rect) {
    const Affine offset{1.0f, 0.0f, 0.0f, 1.0f, rect.minX, rect.minY};
    return (transform * offset).boundsOf(Size{rect.width(), rect.height()});
}

Json describeChildren(const Node& parent, const Affine& parentToLayer);

Json describeNode(const Node& node, const Affine& parentToLayer) {
    Json out = Json::object();
    out["kind"] = std::string(node.kind());
    JsonFields fields(out);
    node.describe(fields);
    out["x"] = number(node.position().x);
    out["y"] = number(node.position().y);
    out["scale_x"] = number(node.scaleX());
    out["scale_y"] = number(node.scaleY());
    out["rotation"] = number(node.rotation());
    out["opacity"] = node.opacity();
    const Color3B color = node.color();
    out["color"] = Json::array({color.r, color.g, color.b});
    out["visible"] = node.isVisible();
    out["z"] = node.localZOrder();
    const Rect box = mapRect(parentToLayer, node.boundingBox());
    out["box"] = Json::array({number(box.minX), number(box.minY), number(box.maxX), number(box.maxY)});
    out["children"] = describeChildren(node, parentToLayer * node.nodeToParentTransform());
    return out;
}

Json describeChildren(const Node& parent, const Affine& parentToLayer) {
    Json out = Json::array();
    for (const Node* child : parent.children()) {
        out.push_back(describeNode(*child, parentToLayer));
    }
    return out;
}

} // namespace

std::string dumpSceneJson(const Scene& scene) {
    const Layer* layer = nullptr;
    for (const Node* child : scene.children()) {
        if ((layer = dynamic_cast<const Layer*>(child)) != nullptr) {
            break;
        }
    }
    Json doc = Json::object();
    doc["layer"] = textOrNull(layer != nullptr ? std::optional(layer->screenName()) : std::nullopt);
    const std::optional<int> level = layer != nullptr ? layer->screenLevel() : std::nullopt;
    doc["level"] = level ? Json(*level) : Json(nullptr);
    // Without a screen layer the scene's own children are shown, in the scene's space.
    doc["nodes"] = describeChildren(layer != nullptr ? static_cast<const Node&>(*layer) : scene, Affine{});
    // Any byte of a name that is not UTF-8 becomes U+FFFD, so that the dump stays JSON whatever it holds.
    return doc.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace engine
