/*
 * Builds tappable menus from image pairs. A Menu registers one swallowing touch listener on
 * itself, finds the item under the finger with itemAt(), and keeps the highlighted one in
 * m_pressed until the touch ends or is cancelled. The items do no hit testing themselves: they
 * switch between their two sprites and run their callback when the menu calls activate().
 */
#include "engine/core/Menu.hpp"

#include "engine/core/NodeFactory.hpp"
#include "engine/core/NodeFields.hpp"
#include "engine/core/Sprite.hpp"
#include "engine/core/Touch.hpp"
#include "engine/core/TouchListener.hpp"

#include <optional>
#include <string_view>
#include <utility>

namespace engine {

namespace {

// Both images stand with their bottom-left corner on the item's, so the item's box is the normal image's.
void placeImage(Node& item, Sprite& image) {
    // addChild() asserts that the child has no parent, so the image must leave its old one first.
    // That hands it to the autorelease pool, from which addChild() takes it again.
    if (image.parent() != nullptr) {
        image.removeFromParent();
    }
    image.setAnchorPoint({0.0f, 0.0f});
    image.setPosition({0.0f, 0.0f});
    item.addChild(&image);
}

// Puts `image` in the item's `slot` in place of the image there; false when there is nothing to change.
bool replaceImage(Node& item, Sprite*& slot, Sprite* image) {
    // Null leaves the present image in place, and setting the same sprite again avoids taking it
    // out and adding it back.
    if (image == nullptr || image == slot) {
        return false;
    }
    if (slot != nullptr) {
        // The old sprite goes to the pool and is freed at the end of the frame unless another node
        // adopts it.
        slot->removeFromParent();
    }
    slot = image;
    placeImage(item, *image);
    return true;
}

// The rectangle `rect` of a node's space, mapped by `toWorld`, as an axis-aligned rectangle.
Rect mapRect(const Affine& toWorld, const Rect& rect) {
    // boundsOf() takes only a size, so the rectangle's corner goes in as a translation: a box from
    // (10, 20) to (40, 60) becomes an offset of (10, 20) and a size of 30 by 40.
    const Affine offset{1.0f, 0.0f, 0.0f, 1.0f, rect.minX, rect.minY};
    return (toWorld * offset).boundsOf(Size{rect.width(), rect.height()});
}

bool visibleWithAncestors(const Node& node) {
    // The dispatcher selects listeners by whether their node is running, not by visibility, so a
    // menu under a hidden ancestor has to rule itself out.
    for (const Node* n = &node; n != nullptr; n = n->parent()) {
        if (!n->isVisible()) {
            return false;
        }
    }
    return true;
}

} // namespace

// --- MenuItemImage ---

MenuItemImage* MenuItemImage::create(const std::string& normalImage, const std::string& selectedImage,
                                     Callback callback) {
    return autoreleasedIfBuilt(new MenuItemImage(normalImage, selectedImage, std::move(callback)));
}

MenuItemImage::MenuItemImage(const std::string& normalImage, const std::string& selectedImage,
                             Callback callback)
    : m_normalFile(normalImage)
    , m_selectedFile(selectedImage)
    , m_callback(std::move(callback)) {}

bool MenuItemImage::init() {
    Sprite* normal = Sprite::create(m_normalFile);
    Sprite* selected = Sprite::create(m_selectedFile);
    // An item needs both pictures; if either sprite is missing, init() reports failure before
    // anything is attached.
    if (normal == nullptr || selected == nullptr) {
        return false;
    }
    setNormalImage(normal);
    setSelectedImage(selected);
    return true;
}

void MenuItemImage::setEnabled(bool enabled) {
    m_enabled = enabled;
}

void MenuItemImage::setNormalImage(Sprite* sprite) {
    if (!replaceImage(*this, m_normal, sprite)) {
        return;
    }
    // Only the normal image sets the size, so the tappable area does not change while the selected
    // image shows.
    setContentSize(sprite->contentSize());
    updateImagesVisibility();
}

void MenuItemImage::setSelectedImage(Sprite* sprite) {
    if (replaceImage(*this, m_selectedSprite, sprite)) {
        updateImagesVisibility();
    }
}

void MenuItemImage::selected() {
    m_selected = true;
    updateImagesVisibility();
}

void MenuItemImage::unselected() {
    m_selected = false;
    updateImagesVisibility();
}

void MenuItemImage::activate() {
    if (m_enabled && m_callback) {
        m_callback(this);
    }
}

void MenuItemImage::describe(NodeFields& fields) const {
    fields.text("image",
                m_normal != nullptr ? std::optional<std::string_view>(m_normal->imageFile()) : std::nullopt);
    fields.flag("enabled", m_enabled);
}

void MenuItemImage::updateImagesVisibility() {
    // With no selected image the normal one stays visible even while the item is pressed.
    const bool showSelected = m_selected && m_selectedSprite != nullptr;
    if (m_normal != nullptr) {
        m_normal->setVisible(!showSelected);
    }
    if (m_selectedSprite != nullptr) {
        m_selectedSprite->setVisible(showSelected);
    }
}

// --- Menu ---

Menu* Menu::create(std::initializer_list<MenuItemImage*> items) {
    return autoreleasedIfBuilt(new Menu(std::vector<MenuItemImage*>(items)));
}

Menu::Menu(std::vector<MenuItemImage*> items)
    : m_initialItems(std::move(items)) {}

bool Menu::init() {
    // No size of its own: the items' positions are offsets from the menu's position.
    setContentSize(Size{});
    for (MenuItemImage* item : m_initialItems) {
        // Null entries are skipped, and so are items that already have a parent. An item listed
        // twice is therefore added once, since the first addChild() gives it a parent.
        if (item != nullptr && item->parent() == nullptr) {
            addChild(item);
        }
    }
    m_initialItems.clear();

    auto listener = TouchListener::create();
    // Once touchBegan() returns true the dispatcher asks no listener behind this one.
    listener->setSwallowTouches(true);
    // Capturing this is sound because the menu owns the listener, which ends with it.
    listener->onTouchBegan = [this](const Touch& touch) { return touchBegan(touch); };
    listener->onTouchMoved = [this](const Touch& touch) { touchMoved(touch); };
    listener->onTouchEnded = [this](const Touch& touch) { touchEnded(touch); };
    listener->onTouchCancelled = [this](const Touch& touch) { touchCancelled(touch); };
    addTouchListener(std::move(listener));
    return true;
}

void Menu::alignItemsVerticallyWithPadding(float padding) {
    std::vector<MenuItemImage*> items;
    for (Node* child : children()) {
        if (auto* item = dynamic_cast<MenuItemImage*>(child)) {
            items.push_back(item);
        }
    }
    // Without this return, size() - 1 would wrap round to a huge unsigned value.
    if (items.empty()) {
        return;
    }
    // Two items 40 and 60 high with padding 10 make a column of 110, so top starts at 55. The
    // first is positioned at 35 and top drops to 5; the second is positioned at -25 and reaches
    // down to -55.
    float height = padding * static_cast<float>(items.size() - 1);
    for (const MenuItemImage* item : items) {
        height += item->contentSize().height * item->scaleY();
    }
    float top = height / 2.0f;
    for (MenuItemImage* item : items) {
        const float itemHeight = item->contentSize().height * item->scaleY();
        // The position is the middle of the item's slot, which centres the image there when its
        // anchor is at half height.
        item->setPosition({0.0f, top - itemHeight / 2.0f});
        top -= itemHeight + padding;
    }
}

bool Menu::touchBegan(const Touch& touch) {
    if (!visibleWithAncestors(*this)) {
        return false;
    }
    MenuItemImage* item = itemAt(touch.location);
    if (item == nullptr) {
        return false;
    }
    m_pressed = item;
    m_pressed->selected();
    return true;
}

void Menu::touchMoved(const Touch& touch) {
    MenuItemImage* item = itemAt(touch.location);
    // Also true when both are null, while the finger keeps moving outside the items.
    if (item == m_pressed) {
        return;
    }
    if (m_pressed != nullptr) {
        m_pressed->unselected();
    }
    // Null once the finger has left the items: the tap then ends without a callback.
    m_pressed = item;
    if (m_pressed != nullptr) {
        m_pressed->selected();
    }
}

void Menu::touchEnded(const Touch& touch) {
    MenuItemImage* item = itemAt(touch.location);
    if (m_pressed != nullptr && m_pressed != item) {
        m_pressed->unselected();
    }
    // Cleared before the callback runs, so whatever the callback does to the menu finds no press
    // left over.
    m_pressed = nullptr;
    // The item under the lifting finger counts, not the one first pressed: a touch that begins on
    // one item and ends on another activates the second, even with no move in between.
    if (item != nullptr) {
        item->unselected();
        item->activate();
    }
}

void Menu::touchCancelled(const Touch&) {
    if (m_pressed != nullptr) {
        m_pressed->unselected();
    }
    m_pressed = nullptr;
}

// Returns the item whose box holds a world point, or null. Other kinds of children and hidden or
// disabled items are passed over, so they also do not block an item behind them.
MenuItemImage* Menu::itemAt(Vec2 worldPoint) const {
    const Affine menuToWorld = nodeToWorldTransform();
    const std::vector<Node*>& items = children();
    // Front-most first: the last drawn item wins where two overlap.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        auto* item = dynamic_cast<MenuItemImage*>(*it);
        if (item == nullptr || !item->isVisible() || !item->isEnabled()) {
            continue;
        }
        // boundingBox() is in the menu's space, so only the menu's transform is still to be
        // applied. For a rotated menu the test uses the upright rectangle around the turned box.
        if (mapRect(menuToWorld, item->boundingBox()).containsPoint(worldPoint)) {
            return item;
        }
    }
    return nullptr;
}

} // namespace engine
