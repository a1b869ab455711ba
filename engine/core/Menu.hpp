#pragma once

#include "engine/core/Node.hpp"

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace engine {

class Sprite;
struct Touch;

// A button made of a normal and a selected image. A disabled item runs no callback and takes no tap.
class MenuItemImage : public Node {
public:
    using Callback = std::function<void(Node* sender)>;
    static MenuItemImage* create(const std::string& normalImage, const std::string& selectedImage,
                                 Callback callback);
    MenuItemImage(const std::string& normalImage, const std::string& selectedImage, Callback callback);
    bool init() override;

    [[nodiscard]] bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    [[nodiscard]] bool isSelected() const { return m_selected; }
    // Replaces the picture shown while not pressed; the item's content size follows it.
    void setNormalImage(Sprite* sprite);
    void setSelectedImage(Sprite* sprite);
    [[nodiscard]] Sprite* normalImage() const { return m_normal; }
    [[nodiscard]] Sprite* selectedImage() const { return m_selectedSprite; }

    void selected();
    void unselected();
    // Runs the callback, if enabled.
    void activate();
    [[nodiscard]] std::string_view kind() const override { return "menu_item"; }
    // The normal image (null when it has none) and whether the item takes taps.
    void describe(NodeFields& fields) const override;

private:
    void updateImagesVisibility();

    std::string m_normalFile;
    std::string m_selectedFile;
    Sprite* m_normal = nullptr;
    Sprite* m_selectedSprite = nullptr;
    Callback m_callback;
    bool m_enabled = true;
    bool m_selected = false;
};

// Holds menu items and takes a tap that begins on one of its visible, enabled items before the listeners
// behind it; the item's callback runs when the tap ends on it. Items stand relative to the menu's position.
class Menu : public Node {
public:
    static Menu* create(std::initializer_list<MenuItemImage*> items);
    explicit Menu(std::vector<MenuItemImage*> items);
    bool init() override;

    // Stacks the items in one column in their order, the first on top, `padding` points between two
    // neighbours' images, the column centred on the menu's position. Done once: later scale changes of an
    // item do not move the items.
    void alignItemsVerticallyWithPadding(float padding);
    [[nodiscard]] std::string_view kind() const override { return "menu"; }

private:
    bool touchBegan(const Touch& touch);
    void touchMoved(const Touch& touch);
    void touchEnded(const Touch& touch);
    void touchCancelled(const Touch& touch);
    [[nodiscard]] MenuItemImage* itemAt(Vec2 worldPoint) const;

    std::vector<MenuItemImage*> m_initialItems;
    MenuItemImage* m_pressed = nullptr;
};

} // namespace engine
