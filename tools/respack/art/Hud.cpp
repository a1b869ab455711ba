#include "tools/respack/art/Hud.hpp"

#include "tools/respack/Draw.hpp"
#include "tools/respack/art/Icons.hpp"
#include "tools/respack/art/Widgets.hpp"

#include <string>

namespace respack::art {

namespace {

// The drop-down's three items and the settings item are round; 60 leaves a gap under the drop-down.
constexpr int kMenuItemSize = 60;
constexpr int kSettingSize = 56;
// The hint item is a pill whose lower 20 rows are empty: the menu column centres the item lower than its
// pill, which brings the count window of the pill under the hint count label, drawn at design y 44.
constexpr int kHintWidth = 96;
constexpr int kHintPill = 56;
constexpr int kHintHeight = 76;
// The count window's centre in the hint picture: the label's x 942 is 17 left of the menu's 959.
constexpr float kCountWindowX = 31.0f;
constexpr float kCountWindowY = 27.0f;

constexpr int kHintPanelWidth = 116;
constexpr int kHintPanelHeight = 136;
constexpr int kScorePanelWidth = 330;
constexpr int kScorePanelHeight = 64;
// Narrow enough to fit the gap of the countdown "00   %02d", wide enough to hide the colons of the
// "SCORE : " and "TIME : " texts under the other two.
constexpr int kColonWidth = 13;
constexpr int kColonHeight = 26;
constexpr int kFindPanelWidth = 900;
constexpr int kFindPanelHeight = 120;
constexpr int kTagWidth = 76;
constexpr int kTagHeight = 34;

// The score panel's face: flat where the colons stand, so their chips match it.
constexpr Color kScoreFace = rgb(0xfff3d2);

Image menuButton(Swatch swatch, Shape (*icon)(float, float, float), int size = kMenuItemSize) {
    Image image = roundButton(size, swatch);
    const float c = static_cast<float>(size) * 0.5f;
    whiteIcon(image, icon(c, c - 1.0f, static_cast<float>(size) * 0.62f));
    return image;
}

Image mutedButton() {
    Image image = roundButton(kMenuItemSize, kRed);
    const float c = static_cast<float>(kMenuItemSize) * 0.5f;
    const float s = static_cast<float>(kMenuItemSize) * 0.62f;
    whiteIcon(image, icons::speaker(c - 4.0f, c - 1.0f, s) | icons::cross(c + 12.0f, c - 1.0f, s * 0.55f));
    return image;
}

Image hintButton(Studio& studio) {
    Image image(kHintWidth, kHintHeight);
    const Image pill = pillButton(kHintWidth, kHintPill, kOrange);
    image.composite(pill, 0, 0);
    // The dark window where the game prints the hints left, in green.
    fill(image, circle(kCountWindowX, kCountWindowY - 4.0f, 17.0f), kInk);
    fill(image, circle(kCountWindowX, kCountWindowY - 4.0f, 14.5f),
         Paint::vertical(rgb(0x1d3b1a), rgb(0x0b1a0a), kCountWindowY - 18.0f, kCountWindowY + 10.0f));
    studio.emoji.draw(image, U'\U0001F4A1', 66.0f, 25.0f, 36.0f, 10.0f);
    return image;
}

Image hintPanel() {
    Image image(kHintPanelWidth, kHintPanelHeight);
    const auto w = static_cast<float>(kHintPanelWidth);
    const auto h = static_cast<float>(kHintPanelHeight);
    const Shape plate = roundRect(4.0f, 4.0f, w - 4.0f, h - 4.0f, 22.0f);
    fill(image, plate, kInk);
    fill(image, plate.grown(-3.0f), Paint::vertical(kWoodLight, kWoodDark, 4.0f, h - 4.0f));
    fill(image, plate.grown(-9.0f),
         Paint::vertical(shade(kWoodDark, -0.2f), shade(kWoodDark, -0.05f), 10.0f, h));
    return image;
}

Image scorePanel() {
    Image image(kScorePanelWidth, kScorePanelHeight);
    const auto w = static_cast<float>(kScorePanelWidth);
    const auto h = static_cast<float>(kScorePanelHeight);
    const Shape plate = roundRect(2.0f, 2.0f, w - 2.0f, h - 3.0f, 24.0f);
    fill(image, plate.moved(0.0f, 2.0f), kShadow);
    fill(image, plate, kInk);
    fill(image, plate.grown(-3.0f), Paint::vertical(kWoodLight, kWoodDark, 2.0f, h));
    const Shape face = plate.grown(-8.0f);
    fill(image, face, kScoreFace);
    // A divider between the score half and the time half.
    fill(image, roundRect(151.0f, 12.0f, 154.0f, h - 13.0f, 1.5f), kWoodDark.withAlpha(0.6f));
    return image;
}

Image colon() {
    Image image(kColonWidth, kColonHeight);
    const auto w = static_cast<float>(kColonWidth);
    const auto h = static_cast<float>(kColonHeight);
    // The chip masks the colon of the label text under it, so only this one shows.
    fill(image, roundRect(0.0f, 0.0f, w, h, 4.0f), kScoreFace);
    fill(image, circle(w * 0.5f, h * 0.40f, 2.6f), rgb(0x000000));
    fill(image, circle(w * 0.5f, h * 0.74f, 2.6f), rgb(0x000000));
    return image;
}

// Icon slots of the find panel, in the panel's pixels: the game's slot icon positions less its left edge.
constexpr float kSlotIconX[] = {48.0f, 224.0f, 405.0f, 587.0f, 765.0f};
constexpr float kSlotDividerX[] = {180.0f, 355.0f, 538.0f, 716.0f};

Image findPanel() {
    Image image(kFindPanelWidth, kFindPanelHeight);
    const auto w = static_cast<float>(kFindPanelWidth);
    const auto h = static_cast<float>(kFindPanelHeight);
    const Shape shelf = roundRect(3.0f, 6.0f, w - 3.0f, h - 4.0f, 26.0f);
    Image shade(kFindPanelWidth, kFindPanelHeight);
    fill(shade, shelf.moved(0.0f, 3.0f), kShadow);
    blur(shade, 3);
    image.composite(shade, 0, 0);
    fill(image, shelf, kInk);
    fill(image, shelf.grown(-3.0f), Paint::vertical(kWoodLight, kWoodDark, 6.0f, h - 4.0f));
    const Shape face = shelf.grown(-10.0f);
    fill(image, face, Paint::vertical(kCreamLight, kCreamDark, 16.0f, h - 14.0f));
    for (const float x : kSlotDividerX) {
        fill(image, roundRect(x - 2.0f, 22.0f, x + 2.0f, h - 20.0f, 2.0f), kWoodDark.withAlpha(0.55f));
    }
    // A soft round well under each icon. The panel's top edge is at design y 140 and the icons stand near
    // design y 60, so 80 rows down.
    for (const float x : kSlotIconX) {
        const float y = 80.0f;
        fill(image, circle(x, y, 36.0f),
             Paint::radial(rgb(0xffffff, 0.9f), kCreamDark.withAlpha(0.0f), {x, y}, 36.0f));
        fill(image, circle(x, y, 36.0f).outline(2.0f), kWoodDark.withAlpha(0.35f));
    }
    return image;
}

Image slotTag(Studio& studio, int number) {
    Image image(kTagWidth, kTagHeight);
    const auto w = static_cast<float>(kTagWidth);
    const auto h = static_cast<float>(kTagHeight);
    // A luggage tag: notched left end with a string hole.
    const Shape tag = polygon({{10.0f, 2.0f},
                               {w - 4.0f, 2.0f},
                               {w - 4.0f, h - 4.0f},
                               {10.0f, h - 4.0f},
                               {2.0f, h * 0.5f - 1.0f}})
                          .grown(1.5f);
    fill(image, tag.moved(0.0f, 2.0f), kShadow);
    fill(image, tag, kInk);
    fill(image, tag.grown(-2.5f), Paint::vertical(rgb(0xfff9e8), rgb(0xf6dfae), 2.0f, h - 4.0f));
    fill(image, circle(11.0f, h * 0.5f - 1.0f, 3.5f), kInk);
    drawText(image, studio.text, inkLettering(24), "No." + std::to_string(number), w * 0.5f + 5.0f,
             h * 0.5f - 1.0f);
    return image;
}

} // namespace

void paintHud(Studio& studio) {
    PackWriter& pack = studio.pack;
    pack.picture("setting.png", menuButton(kBlue, icons::gear, kSettingSize));
    pack.picture("pause.png", menuButton(kOrange, icons::pause));
    pack.picture("panalmenu.png", menuButton(kPurple, icons::grid));
    pack.picture("panalsound.png", menuButton(kGreen, icons::speakerWaves));
    pack.picture("panalmute.png", mutedButton());
    pack.picture("hint.png", hintButton(studio));
    pack.picture("hintpanal.png", hintPanel());
    pack.picture("scorepanal.png", scorePanel());
    pack.picture("colon.png", colon());
    pack.picture("panal.png", findPanel());
    for (int k = 1; k <= 10; ++k) {
        pack.picture("char" + std::to_string(k) + ".png", slotTag(studio, k));
    }
}

} // namespace respack::art
