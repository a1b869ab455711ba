#include "tools/respack/art/Levels.hpp"

#include "tools/respack/Draw.hpp"
#include "tools/respack/LevelLayout.hpp"
#include "tools/respack/Random.hpp"
#include "tools/respack/art/LevelThemes.hpp"
#include "tools/respack/art/Scenery.hpp"
#include "tools/respack/art/Sticker.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace respack::art {

namespace {

// An icon may be this wide at its grown scale: slot icons and slot tags stand 77 design units apart or
// more, and the tags are 76 wide, which leaves 69 for an icon with a few units to spare.
constexpr double kIconRoom = 69.0;
// Items never shrink below this in the scene, nor grow beyond the other bound.
constexpr int kSmallestItem = 38;
constexpr int kLargestItem = 58;

constexpr float kFrameW = static_cast<float>(kFrameWidth);
constexpr float kFrameH = static_cast<float>(kFrameHeight);

// A round spot in the picture's pixels (y down).
struct Spot {
    float x = 0.0f;
    float y = 0.0f;
    float r = 0.0f;
};

Spot itemSpot(int level, int item) {
    const DesignPoint p = itemPosition(level, item);
    return {p.x, kFrameH - p.y, static_cast<float>(itemPictureSide(level, item)) * 0.5f};
}

Spot mascotSpot() {
    return {kMascotRest.x, kFrameH - kMascotRest.y, kMascotWindowRadius + kMascotFrameWidth + 4.0f};
}

bool overlaps(const Spot& a, const Spot& b, float slack = 0.0f) {
    return std::hypot(a.x - b.x, a.y - b.y) < a.r + b.r - slack;
}

// Where the HUD covers the backdrop anyway: the score panel, the find panel and the hint panel.
bool underHud(const Spot& s) {
    const Box covered[] = {
        {0.0f, 96.0f, 336.0f, 172.0f}, {0.0f, 624.0f, 906.0f, kFrameH}, {896.0f, 628.0f, kFrameW, kFrameH}};
    for (const Box& b : covered) {
        if (s.x + s.r > b.x0 && s.x - s.r < b.x1 && s.y + s.r > b.y0 && s.y - s.r < b.y1) {
            return true;
        }
    }
    return false;
}

// Decoys fill each band of the theme on a jittered grid, clear of the items, the mascot's window and
// each other, so the ten items sit among look-alike clutter without being hidden by it.
void scatterDecoys(Image& backdrop, Studio& studio, const LevelTheme& theme, int level) {
    Random random(static_cast<std::uint64_t>(level) * 7919u);
    std::vector<Spot> taken;
    for (int item = 1; item <= kItemCount; ++item) {
        taken.push_back(itemSpot(level, item));
    }
    const std::size_t itemCount = taken.size();
    taken.push_back(mascotSpot());
    for (const DecoyBand& band : theme.bands) {
        const float top = kFrameH - band.high;
        const float bottom = kFrameH - band.low;
        int row = 0;
        for (float y = top + band.spacing * 0.5f; y < bottom; y += band.spacing * 0.87f, ++row) {
            const float shift = row % 2 == 0 ? 0.0f : band.spacing * 0.5f;
            for (float x = shift + band.spacing * 0.25f; x < kFrameW; x += band.spacing) {
                const float side = random.range(30.0f, 48.0f);
                const float degrees = random.range(-18.0f, 18.0f);
                const char32_t decoy =
                    band.decoys[static_cast<std::size_t>(random.below(static_cast<int>(band.decoys.size())))];
                const Spot spot{x + random.range(-0.3f, 0.3f) * band.spacing,
                                y + random.range(-0.3f, 0.3f) * band.spacing, side * 0.5f + 3.0f};
                if (spot.x - spot.r < 2.0f || spot.x + spot.r > kFrameW - 2.0f || spot.y - spot.r < 2.0f ||
                    underHud(spot)) {
                    continue;
                }
                bool clear = true;
                for (std::size_t i = 0; i < taken.size() && clear; ++i) {
                    // Items keep a margin round them; decoys may touch one another a little.
                    clear = !overlaps(spot, taken[i], i <= itemCount ? -4.0f : spot.r * 0.3f);
                }
                if (!clear) {
                    continue;
                }
                taken.push_back(spot);
                placeSticker(backdrop, sticker(studio.emoji, decoy, static_cast<int>(side), degrees), spot.x,
                             spot.y);
            }
        }
    }
}

Image backdrop(Studio& studio, const LevelTheme& theme, int level) {
    Image image(kFrameWidth, kFrameHeight);
    theme.paintScenery(image, studio);
    scatterDecoys(image, studio, theme, level);
    scenery::mascotWindow(image, kMascotRest.x, kFrameH - kMascotRest.y);
    return image;
}

// Each covered item gets one covering emoji beside it, overlapping about a third of it, on the side where
// it hides least of the other items.
Image overlay(Studio& studio, const LevelTheme& theme, int level) {
    Image image(kFrameWidth, kFrameHeight);
    std::size_t next = 0;
    for (const int item : theme.coveredItems) {
        const Spot target = itemSpot(level, item);
        const float side = target.r * 2.0f;
        const float distance = side * 0.55f;
        Spot best{};
        float bestScore = 1e9f;
        for (int k = 0; k < 8; ++k) {
            // Start from straight below, so coverings prefer to rise from underneath.
            const float angle = std::numbers::pi_v<float> * (0.5f + static_cast<float>(k) * 0.25f);
            const Spot spot{target.x + std::cos(angle) * distance, target.y + std::sin(angle) * distance,
                            side * 0.5f};
            float score = static_cast<float>(k) * 0.01f;
            if (spot.x - spot.r < 0.0f || spot.x + spot.r > kFrameW || spot.y - spot.r < 0.0f ||
                spot.y + spot.r > kFrameH || overlaps(spot, mascotSpot())) {
                score += 100.0f;
            }
            for (int other = 1; other <= kItemCount; ++other) {
                if (other != item && overlaps(spot, itemSpot(level, other))) {
                    score += 10.0f;
                }
            }
            if (score < bestScore) {
                bestScore = score;
                best = spot;
            }
        }
        if (bestScore >= 100.0f) {
            continue;
        }
        const char32_t covering = theme.coverings[next++ % theme.coverings.size()];
        const float degrees = (next % 2 == 0 ? 1.0f : -1.0f) * 12.0f;
        placeSticker(image, sticker(studio.emoji, covering, static_cast<int>(side), degrees), best.x, best.y);
    }
    return image;
}

} // namespace

int itemPictureSide(int level, int item) {
    const double scale = iconScale(level, item);
    const auto side = static_cast<int>(std::floor(kIconRoom / scale));
    return std::clamp(side, kSmallestItem, kLargestItem);
}

std::vector<Image> paintLevels(Studio& studio) {
    std::vector<Image> backdrops;
    for (int level = 1; level <= kLevelCount; ++level) {
        const LevelTheme& theme = levelTheme(level);
        const std::string number = std::to_string(level);
        Image scene = backdrop(studio, theme, level);
        studio.pack.picture("level" + number + "bg.png", scene);
        if (!theme.coveredItems.empty()) {
            studio.pack.picture("extraobject_placelevel" + number + ".png", overlay(studio, theme, level));
        }
        // The level-select buttons show the level as it plays: items in place, overlay on top.
        for (int item = 1; item <= kItemCount; ++item) {
            const int side = itemPictureSide(level, item) - kStickerLead - kStickerTrail;
            const Image picture =
                sticker(studio.emoji, theme.items[static_cast<std::size_t>(item - 1)], side);
            studio.pack.picture(number + "find" + std::to_string(item) + ".png", picture);
            const Spot spot = itemSpot(level, item);
            scene.composite(
                picture, static_cast<int>(std::lround(spot.x - static_cast<float>(picture.width()) * 0.5f)),
                static_cast<int>(std::lround(spot.y - static_cast<float>(picture.height()) * 0.5f)));
        }
        backdrops.push_back(std::move(scene));
    }
    return backdrops;
}

} // namespace respack::art
