/*
 * Builds small scenes in an in-memory engine and checks the JSON text that dumpSceneJson makes of
 * them. Most tests go through the fixture's dump, which parses the text and lets them look at
 * single fields; one compares the raw text, to fix field order and number format. Together they
 * cover how the screen's layer is picked, how boxes are worked out, how children are nested and
 * how strings and floats survive the trip.
 */
#include "engine/core/SceneDump.hpp"

#include "engine/backends/memory/MemoryDriver.hpp"
#include "engine/core/Label.hpp"
#include "engine/core/Layer.hpp"
#include "engine/core/Menu.hpp"
#include "engine/core/ParticleSystem.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Sprite.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::memory::MemoryDriver;
using engine::memory::MemoryResources;

// Stands in for a game screen: the dump takes its "layer" and "level" from these two overrides,
// while a plain Layer gives "layer" and null.
class LevelScreen : public engine::Layer {
public:
    [[nodiscard]] std::string_view screenName() const override { return "level_layer"; }
    [[nodiscard]] std::optional<int> screenLevel() const override { return 3; }
};

using Json = nlohmann::json;

// Reads whole and fractional numbers alike as doubles, so that one comparison fits boxes and
// colors.
std::vector<double> numbers(const Json& array) {
    return array.get<std::vector<double>>();
}

class SceneDumpTest : public ::testing::Test {
protected:
    Json dump() {
        const std::string text = engine::dumpSceneJson(*scene);
        // The last argument turns exceptions off: bad text gives a discarded value, and the check
        // below then fails with the text itself in the message.
        Json doc = Json::parse(text, nullptr, false);
        EXPECT_FALSE(doc.is_discarded()) << text;
        return doc;
    }

    MemoryDriver driver;
    // Members are initialised in the order they are declared, so the driver must stay above the
    // scene for the engine to exist when the scene is created.
    engine::Scene* scene = engine::Scene::create();
};

TEST_F(SceneDumpTest, NamesTheScreenAndDescribesEachNodeInTheLayersSpace) {
    driver.resources.setImageSize("level3bg.png", 200, 100);
    // Nodes before the screen's layer are not part of the screen.
    scene->addChild(engine::Node::create());
    // LevelScreen has no create of its own, so it is made and initialised by hand before it joins
    // the scene.
    auto* layer = new LevelScreen();
    layer->init();
    // A large offset on purpose: if the layer's own position leaked into a box, the numbers below
    // would be off by 1000.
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
    // Hiding a node does not remove it from the dump; its label is still expected among its
    // children.
    group->setVisible(false);
    layer->addChild(group, 4);
    engine::Label* label = engine::Label::createWithTTF("00", "fonts/arial.ttf", 20);
    label->setPosition(10, 20);
    group->addChild(label);

    const Json doc = dump();
    EXPECT_EQ(doc["layer"].get<std::string>(), "level_layer");
    EXPECT_EQ(doc["level"].get<double>(), 3);
    const Json& nodes = doc["nodes"];
    // Stops the test before the elements are indexed. The count also shows that the node added
    // ahead of the layer was left out.
    ASSERT_EQ(nodes.size(), 2u);

    const Json& bg = nodes[0];
    EXPECT_EQ(bg["kind"].get<std::string>(), "sprite");
    EXPECT_EQ(bg["image"].get<std::string>(), "level3bg.png");
    EXPECT_EQ(bg["x"].get<double>(), 100);
    EXPECT_EQ(bg["y"].get<double>(), 50);
    EXPECT_EQ(bg["scale_x"].get<double>(), 2);
    EXPECT_EQ(bg["scale_y"].get<double>(), 2);
    EXPECT_EQ(bg["rotation"].get<double>(), 0);
    EXPECT_EQ(bg["opacity"].get<double>(), 200);
    EXPECT_EQ(numbers(bg["color"]), (std::vector<double>{1, 2, 3}));
    EXPECT_TRUE(bg["visible"].get<bool>());
    EXPECT_EQ(bg["z"].get<double>(), -1);
    // The picture of 200 x 100 at scale 2 covers 400 x 200 around (100, 50), so it runs from -100
    // to 300 and from -50 to 150.
    EXPECT_EQ(numbers(bg["box"]), (std::vector<double>{-100, -50, 300, 150}));
    EXPECT_TRUE(bg["children"].empty());

    const Json& g = nodes[1];
    EXPECT_EQ(g["kind"].get<std::string>(), "node");
    EXPECT_FALSE(g["visible"].get<bool>());
    ASSERT_EQ(g["children"].size(), 1u);
    const Json& text = g["children"][0];
    EXPECT_EQ(text["kind"].get<std::string>(), "label");
    EXPECT_EQ(text["text"].get<std::string>(), "00");
    // The label's box is in the layer's space, through its group's position.
    const engine::Size size = MemoryResources::textSize(20, "00");
    // The group at (500, 400) and the label at (10, 20) put the center at (510, 420), with half
    // the text's size on either side.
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
    // No text is stored for this file, yet the dump must give the name that was asked for.
    engine::ParticleSystem* effect = engine::ParticleSystem::create("level1bg.plist");
    layer->addChild(effect);

    const Json doc = dump();
    EXPECT_EQ(doc["layer"].get<std::string>(), "layer");
    EXPECT_TRUE(doc["level"].is_null());
    const Json& nodes = doc["nodes"];
    ASSERT_EQ(nodes.size(), 2u);
    // Nodes come in z order, not in the order they were added: the emitter at the default z
    // precedes the menu at 20, although it was added later.
    EXPECT_EQ(nodes[0]["kind"].get<std::string>(), "particles");
    EXPECT_EQ(nodes[0]["file"].get<std::string>(), "level1bg.plist");
    const Json& m = nodes[1];
    EXPECT_EQ(m["kind"].get<std::string>(), "menu");
    EXPECT_EQ(m["z"].get<double>(), 20);
    const Json& i = m["children"][0];
    EXPECT_EQ(i["kind"].get<std::string>(), "menu_item");
    EXPECT_EQ(i["image"].get<std::string>(), "pause.png");
    EXPECT_FALSE(i["enabled"].get<bool>());
    // The item sits at the menu's origin, so its 40 x 40 box reaches 20 to each side of (300,
    // 200).
    EXPECT_EQ(numbers(i["box"]), (std::vector<double>{280, 180, 320, 220}));
    EXPECT_EQ(i["children"].size(), 2u);
}

TEST_F(SceneDumpTest, StringsAreEscapedAndNumbersReadBackExactly) {
    engine::Layer* layer = engine::Layer::create();
    scene->addChild(layer);
    // Mixes a quote, a backslash, control characters, a valid two-byte UTF-8 character and the
    // byte ff, which UTF-8 never uses. The space and the exclamation mark also end the hex escapes
    // before them, which would otherwise take in any hex digits that followed.
    engine::Label* label = engine::Label::createWithTTF("say \"hi\"\\\n\t\x01 \xc3\xa9 \xff!", "f.ttf", 10);
    label->setPosition(123.456f, -0.1f);
    label->setRotation(1.0e-7f);
    layer->addChild(label);

    const Json doc = dump();
    const Json& node = doc["nodes"][0];
    // Valid UTF-8 stays; a stray byte becomes U+FFFD.
    EXPECT_EQ(node["text"].get<std::string>(), "say \"hi\"\\\n\t\x01 \xc3\xa9 \xef\xbf\xbd!");
    // Compared as floats: the dump writes just enough digits for a float, so the same digits read
    // as a double need not equal the widened value.
    EXPECT_EQ(static_cast<float>(node["x"].get<double>()), 123.456f);
    EXPECT_EQ(static_cast<float>(node["y"].get<double>()), -0.1f);
    // A format with a fixed six decimals would turn this value into 0.
    EXPECT_EQ(static_cast<float>(node["rotation"].get<double>()), 1.0e-7f);
}

// The dump's text is read by scripts as well as by JSON readers: the fields keep their names and order,
// integral values have no fraction, others the fewest digits that read back as the same float.
TEST_F(SceneDumpTest, TheTextKeepsItsFieldsInOrderAndItsNumbersShort) {
    driver.resources.setImageSize("a.png", 40, 20);
    driver.resources.setImageSize("b.png", 10, 10);
    auto* layer = new LevelScreen();
    layer->init();
    scene->addChild(layer);
    engine::Sprite* sprite = engine::Sprite::create("a.png");
    sprite->setPosition(10.5f, 20.0f);
    sprite->setScale(1.5f, 0.1f);
    sprite->setRotation(-90.0f);
    sprite->setOpacity(128);
    sprite->setColor({1, 2, 3});
    layer->addChild(sprite, -2);
    engine::MenuItemImage* item = engine::MenuItemImage::create("b.png", "b.png", nullptr);
    item->setEnabled(false);
    item->setVisible(false);
    layer->addChild(engine::Menu::create({item}), 7);

    // Scaling 40 x 20 by 1.5 and 0.1 gives 60 x 2, and the quarter turn makes that 2 wide and 60
    // high around (10.5, 20), hence the first box. Each node reports its own visible flag: the
    // item is hidden, yet its first sprite still says true. The pieces join into one text without
    // line breaks, so any change to a field's name, place or number format fails here.
    EXPECT_EQ(
        engine::dumpSceneJson(*scene),
        R"({"layer":"level_layer","level":3,"nodes":[)"
        R"({"kind":"sprite","image":"a.png","x":10.5,"y":20,"scale_x":1.5,"scale_y":0.1,"rotation":-90,"opacity":128,"color":[1,2,3],"visible":true,"z":-2,"box":[9.5,-10,11.5,50],"children":[]},)"
        R"({"kind":"menu","x":0,"y":0,"scale_x":1,"scale_y":1,"rotation":0,"opacity":255,"color":[255,255,255],"visible":true,"z":7,"box":[0,0,0,0],"children":[)"
        R"({"kind":"menu_item","image":"b.png","enabled":false,"x":0,"y":0,"scale_x":1,"scale_y":1,"rotation":0,"opacity":255,"color":[255,255,255],"visible":false,"z":0,"box":[-5,-5,5,5],"children":[)"
        R"({"kind":"sprite","image":"b.png","x":0,"y":0,"scale_x":1,"scale_y":1,"rotation":0,"opacity":255,"color":[255,255,255],"visible":true,"z":0,"box":[-5,-5,5,5],"children":[]},)"
        R"({"kind":"sprite","image":"b.png","x":0,"y":0,"scale_x":1,"scale_y":1,"rotation":0,"opacity":255,"color":[255,255,255],"visible":false,"z":0,"box":[-5,-5,5,5],"children":[]}]}]}]})");
}

// With no layer to name a screen, both "layer" and "level" are null, and the nodes are taken
// straight from the scene.
TEST_F(SceneDumpTest, WithoutALayerTheScenesChildrenAreShown) {
    scene->addChild(engine::Sprite::create("a.png"));

    const Json doc = dump();

    EXPECT_TRUE(doc["layer"].is_null());
    EXPECT_TRUE(doc["level"].is_null());
    ASSERT_EQ(doc["nodes"].size(), 1u);
    EXPECT_EQ(doc["nodes"][0]["image"].get<std::string>(), "a.png");
}

} // namespace
