#include "engine/core/SceneDump.hpp"

#include "JsonReader.hpp"
#include "engine/backends/memory/MemoryDriver.hpp"
#include "engine/core/Label.hpp"
#include "engine/core/Layer.hpp"
#include "engine/core/Menu.hpp"
#include "engine/core/ParticleSystem.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Sprite.hpp"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::memory::MemoryDriver;
using engine::memory::MemoryResources;

class LevelScreen : public engine::Layer {
public:
    [[nodiscard]] std::string_view screenName() const override { return "level_layer"; }
    [[nodiscard]] std::optional<int> screenLevel() const override { return 3; }
};

std::vector<double> numbers(const json_test::Value& array) {
    std::vector<double> out;
    for (const json_test::Value& v : array.array()) {
        out.push_back(v.number());
    }
    return out;
}

class SceneDumpTest : public ::testing::Test {
protected:
    json_test::Value dump() {
        const std::string text = engine::dumpSceneJson(*scene);
        std::optional<json_test::Value> doc = json_test::parse(text);
        EXPECT_TRUE(doc.has_value()) << text;
        return doc.value_or(json_test::Value{});
    }

    MemoryDriver driver;
    engine::Scene* scene = engine::Scene::create();
};

TEST_F(SceneDumpTest, NamesTheScreenAndDescribesEachNodeInTheLayersSpace) {
    driver.resources.setImageSize("level3bg.png", 200, 100);
    // Nodes before the screen's layer are not part of the screen.
    scene->addChild(engine::Node::create());
    auto* layer = new LevelScreen();
    layer->init();
    layer->setPosition(1000, 1000);
    scene->addChild(layer);

    engine::Sprite* background = engine::Sprite::create("level3bg.png");
    background->setPosition(100, 50);
    background->setScale(2.0f);
    background->setOpacity(200);
    background->setColor({1, 2, 3});
    layer->addChild(background, -1);

    engine::Node* group = engine::Node::create();
    group->setPosition(500, 400);
    group->setVisible(false);
    layer->addChild(group, 4);
    engine::Label* label = engine::Label::createWithTTF("00", "fonts/arial.ttf", 20);
    label->setPosition(10, 20);
    group->addChild(label);

    const json_test::Value doc = dump();
    EXPECT_EQ(doc["layer"].string(), "level_layer");
    EXPECT_EQ(doc["level"].number(), 3);
    const json_test::Array& nodes = doc["nodes"].array();
    ASSERT_EQ(nodes.size(), 2u);

    const json_test::Value& bg = nodes[0];
    EXPECT_EQ(bg["kind"].string(), "sprite");
    EXPECT_EQ(bg["image"].string(), "level3bg.png");
    EXPECT_EQ(bg["x"].number(), 100);
    EXPECT_EQ(bg["y"].number(), 50);
    EXPECT_EQ(bg["scale_x"].number(), 2);
    EXPECT_EQ(bg["scale_y"].number(), 2);
    EXPECT_EQ(bg["rotation"].number(), 0);
    EXPECT_EQ(bg["opacity"].number(), 200);
    EXPECT_EQ(numbers(bg["color"]), (std::vector<double>{1, 2, 3}));
    EXPECT_TRUE(bg["visible"].boolean());
    EXPECT_EQ(bg["z"].number(), -1);
    EXPECT_EQ(numbers(bg["box"]), (std::vector<double>{-100, -50, 300, 150}));
    EXPECT_TRUE(bg["children"].array().empty());

    const json_test::Value& g = nodes[1];
    EXPECT_EQ(g["kind"].string(), "node");
    EXPECT_FALSE(g["visible"].boolean());
    ASSERT_EQ(g["children"].array().size(), 1u);
    const json_test::Value& text = g["children"][0];
    EXPECT_EQ(text["kind"].string(), "label");
    EXPECT_EQ(text["text"].string(), "00");
    // The label's box is in the layer's space, through its group's position.
    const engine::Size size = MemoryResources::textSize(20, "00");
    EXPECT_EQ(numbers(text["box"]), (std::vector<double>{510 - size.width / 2, 420 - size.height / 2,
                                                         510 + size.width / 2, 420 + size.height / 2}));
}

TEST_F(SceneDumpTest, DescribesMenuItemsAndEmitters) {
    driver.resources.setImageSize("pause.png", 40, 40);
    engine::Layer* layer = engine::Layer::create();
    scene->addChild(layer);
    engine::MenuItemImage* item = engine::MenuItemImage::create("pause.png", "pause.png", nullptr);
    item->setEnabled(false);
    engine::Menu* menu = engine::Menu::create({item});
    menu->setPosition(300, 200);
    layer->addChild(menu, 20);
    engine::ParticleSystem* effect = engine::ParticleSystem::create("level1bg.plist");
    layer->addChild(effect);

    const json_test::Value doc = dump();
    EXPECT_EQ(doc["layer"].string(), "layer");
    EXPECT_TRUE(doc["level"].isNull());
    const json_test::Array& nodes = doc["nodes"].array();
    ASSERT_EQ(nodes.size(), 2u);
    EXPECT_EQ(nodes[0]["kind"].string(), "particles");
    EXPECT_EQ(nodes[0]["file"].string(), "level1bg.plist");
    const json_test::Value& m = nodes[1];
    EXPECT_EQ(m["kind"].string(), "menu");
    EXPECT_EQ(m["z"].number(), 20);
    const json_test::Value& i = m["children"][0];
    EXPECT_EQ(i["kind"].string(), "menu_item");
    EXPECT_EQ(i["image"].string(), "pause.png");
    EXPECT_FALSE(i["enabled"].boolean());
    EXPECT_EQ(numbers(i["box"]), (std::vector<double>{280, 180, 320, 220}));
    EXPECT_EQ(i["children"].array().size(), 2u);
}

TEST_F(SceneDumpTest, StringsAreEscapedAndNumbersReadBackExactly) {
    engine::Layer* layer = engine::Layer::create();
    scene->addChild(layer);
    engine::Label* label = engine::Label::createWithTTF("say \"hi\"\\\n\t\x01 \xc3\xa9 \xff!", "f.ttf", 10);
    label->setPosition(123.456f, -0.1f);
    label->setRotation(1.0e-7f);
    layer->addChild(label);

    const json_test::Value doc = dump();
    const json_test::Value& node = doc["nodes"][0];
    // Valid UTF-8 stays; a stray byte becomes U+FFFD.
    EXPECT_EQ(node["text"].string(), "say \"hi\"\\\n\t\x01 \xc3\xa9 \xef\xbf\xbd!");
    EXPECT_EQ(static_cast<float>(node["x"].number()), 123.456f);
    EXPECT_EQ(static_cast<float>(node["y"].number()), -0.1f);
    EXPECT_EQ(static_cast<float>(node["rotation"].number()), 1.0e-7f);
}

TEST_F(SceneDumpTest, WithoutALayerTheScenesChildrenAreShown) {
    scene->addChild(engine::Sprite::create("a.png"));

    const json_test::Value doc = dump();

    EXPECT_TRUE(doc["layer"].isNull());
    EXPECT_TRUE(doc["level"].isNull());
    ASSERT_EQ(doc["nodes"].array().size(), 1u);
    EXPECT_EQ(doc["nodes"][0]["image"].string(), "a.png");
}

} // namespace
