// The resource pack as the build leaves it: every file of the manifest is there and decodes, and the
// pictures have the sizes the game's layout needs (icons fit their slots, buttons fit their boards,
// parked panels stay off screen, the mascot fills the window every background leaves for it).

#include "engine/backends/sdl/ResourceFileChecks.hpp"
#include "engine/core/ParticleDefinition.hpp"
#include "game/level/content/level_content.hpp"
#include "game/level/panel_layouts.hpp"
#include "tests/tools/respack/PackTestSupport.hpp"
#include "tools/respack/FontSources.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace {

using pack_test::alphaAt;
using pack_test::endsWith;
using pack_test::loadPicture;
using pack_test::Surface;

constexpr float kFrameWidth = game::kDesignWidth;
constexpr float kFrameHeight = game::kDesignHeight;
// The mascot rests where the game puts it and pulses between 0.95 and 1.2 times its size.
constexpr float kMascotX = game::kMascotRest.x;
constexpr float kMascotY = game::kMascotRest.y;
constexpr float kMascotSmallest = 0.95f;
// The wooden ring round the mascot's window reaches this far from its centre.
constexpr float kMascotRingRadius = 66.0f;
// A tapped button grows to this factor of its size and back; a found item's icon pops to this scale.
constexpr float kPressedScale = 1.1f;
// The slot labels of the find list stand at these x (design y 51), the same in every level.
constexpr std::array<float, 5> kSlotLabelX = {132.0f, 305.0f, 486.0f, 667.0f, 842.0f};

// Where a picture lies when the game centres it on a design point at a scale.
struct Placed {
    float minX;
    float minY;
    float maxX;
    float maxY;
};

Placed place(const SDL_Surface& picture, float x, float y, float scale = 1.0f) {
    const float hw = static_cast<float>(picture.w) * scale * 0.5f;
    const float hh = static_cast<float>(picture.h) * scale * 0.5f;
    return {x - hw, y - hh, x + hw, y + hh};
}

bool inside(const Placed& inner, const Placed& outer) {
    return inner.minX >= outer.minX && inner.maxX <= outer.maxX && inner.minY >= outer.minY &&
           inner.maxY <= outer.maxY;
}

// The coverage of the picture, centred on (cx, cy) at a scale, under the design point (x, y).
int coverageAt(const SDL_Surface& picture, float cx, float cy, float scale, float x, float y) {
    const auto px = static_cast<int>(std::floor((x - cx) / scale + static_cast<float>(picture.w) * 0.5f));
    const auto py = static_cast<int>(std::floor((cy - y) / scale + static_cast<float>(picture.h) * 0.5f));
    return alphaAt(picture, px, py);
}

std::string itemName(int level, int item) {
    return std::to_string(level) + "find" + std::to_string(item) + ".png";
}

class ResourcePack : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(sdl.ready()) << SDL_GetError(); }

    static Surface picture(const std::string& name) {
        Surface loaded = loadPicture(name);
        EXPECT_TRUE(loaded) << name << ": " << IMG_GetError();
        return loaded;
    }

    pack_test::SdlLibraries sdl;
};

TEST_F(ResourcePack, HoldsEveryFileOfTheManifest) {
    const std::vector<std::string> names = pack_test::manifestNames();
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        const std::filesystem::path path = pack_test::packFolder() / name;
        ASSERT_TRUE(std::filesystem::is_regular_file(path)) << name;
        EXPECT_GT(std::filesystem::file_size(path), 0u) << name;
    }
}

// The game's pictures are QOI inside, not PNGs under another name: the speed of a level's first visit
// rests on it.
TEST_F(ResourcePack, EveryPictureIsStoredAsQoiAndDecodes) {
    for (const std::string& name : pack_test::manifestNames()) {
        if (endsWith(name, ".png") || endsWith(name, ".qoi")) {
            EXPECT_TRUE(endsWith(name, ".qoi")) << name << " is not in the pack's picture form";
            EXPECT_EQ(pack_test::readFile(pack_test::packFolder() / name).substr(0, 4), "qoif") << name;
            const Surface loaded = loadPicture(name);
            EXPECT_TRUE(loaded && loaded->w > 0 && loaded->h > 0) << name;
        }
    }
}

TEST_F(ResourcePack, PicturesHaveTheSizesTheLayoutWasDrawnFor) {
    struct Case {
        std::string name;
        int width;
        int height;
    };
    std::vector<Case> cases = {
        // Full-frame pictures; the level-select background is larger, as it stands off centre.
        {"homebg.png", 1024, 768},
        {"levelscreenbg.png", 1056, 776},
        {"levelscreenbg_1.png", 1024, 768},
        {"levelcompletback.png", 1024, 768},
        // Title screen and mascot.
        {"Magnify.png", 170, 170},
        {"play.png", 190, 190},
        {"more.png", 104, 104},
        {"homesound.png", 96, 96},
        {"homemute.png", 96, 96},
        {"pelk_tovin.png", 128, 128},
        // Level select.
        {"levelscreenprevious.png", 150, 110},
        {"levelscreennext.png", 150, 110},
        // Heads-up display.
        {"setting.png", 56, 56},
        {"hint.png", 96, 76},
        {"pause.png", 60, 60},
        {"panalmenu.png", 60, 60},
        {"panalsound.png", 60, 60},
        {"panalmute.png", 60, 60},
        {"hintpanal.png", 116, 136},
        {"scorepanal.png", 330, 64},
        {"colon.png", 13, 26},
        {"panal.png", 900, 120},
        // Panels and popup.
        {"pause_screen_panal.png", 440, 480},
        {"lavel_complete_panal.png", 440, 480},
        {"game_over_screen.png", 440, 480},
        {"gameovertext.png", 420, 120},
        {"pause_resume_button.png", 260, 84},
        {"pause_restart_button.png", 260, 84},
        {"pause_home_button.png", 260, 84},
        {"levelcompleteplay_button.png", 260, 84},
        {"poup_screen.png", 440, 420},
        {"videoButton.png", 280, 88},
        {"close_button.png", 72, 72},
    };
    for (int k = 1; k <= 10; ++k) {
        const std::string n = std::to_string(k);
        cases.push_back({"level" + n + "bg.png", 1024, 768});
        cases.push_back({"levelscreen" + n + ".png", 290, 320});
        cases.push_back({"char" + n + ".png", 76, 34});
        if (k != 3) {
            cases.push_back({"extraobject_placelevel" + n + ".png", 1024, 768});
        }
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Surface loaded = picture(c.name);
        ASSERT_TRUE(loaded);
        EXPECT_EQ(loaded->w, c.width);
        EXPECT_EQ(loaded->h, c.height);
    }
}

// Icon i of a slot is the item's own picture at the item's icon scale (or at the pop of a find, when that
// is larger); it must not reach the slot's label, nor the label of the slot before.
TEST_F(ResourcePack, EveryFindListIconFitsItsSlot) {
    const Surface label = picture("char1.png");
    ASSERT_TRUE(label);
    const float labelHalf = static_cast<float>(label->w) * 0.5f;
    for (int level = 1; level <= game::kLevelCount; ++level) {
        const level_content& row = Level_Content_Table[level];
        for (int slot = 1; slot <= 5; ++slot) {
            for (const int item : {slot, slot + 5}) {
                SCOPED_TRACE(itemName(level, item));
                const double factor = item == slot ? row.First_Object_Scale[static_cast<std::size_t>(slot)]
                                                   : row.Next_Object_Scale[static_cast<std::size_t>(slot)];
                const float scale = std::max(static_cast<float>(factor), kPressedScale);
                const Surface icon = picture(itemName(level, item));
                ASSERT_TRUE(icon);
                const engine::Vec2 at = row.Find_Object_Position[static_cast<std::size_t>(item)];
                const Placed box = place(*icon, at.x, at.y, scale);
                const auto s = static_cast<std::size_t>(slot - 1);
                EXPECT_LT(box.maxX, kSlotLabelX[s] - labelHalf);
                EXPECT_GT(box.minX, slot == 1 ? 0.0f : kSlotLabelX[s - 1] + labelHalf);
            }
        }
    }
}

// Big enough to spot in the scene, small enough not to stand out; and ten different pictures a level.
TEST_F(ResourcePack, HiddenItemsAreFindableAndDistinct) {
    constexpr int kSmallest = 36;
    constexpr int kLargest = 60;
    for (int level = 1; level <= game::kLevelCount; ++level) {
        std::set<std::string> pictures;
        for (int item = 1; item <= 10; ++item) {
            SCOPED_TRACE(itemName(level, item));
            const Surface loaded = picture(itemName(level, item));
            ASSERT_TRUE(loaded);
            EXPECT_GE(std::max(loaded->w, loaded->h), kSmallest);
            EXPECT_LE(std::max(loaded->w, loaded->h), kLargest);
            pictures.insert(pack_test::readFile(pack_test::packFolder() /
                                                engine::pack::storedName(itemName(level, item))));
        }
        EXPECT_EQ(pictures.size(), 10u) << "level " << level;
    }
}

using Node = engine::Sprite* level_layer::*;

// The picture construction gives a node of the panels or the popup.
std::string builtPicture(Node node) {
    for (const game::Panel_Part& part : game::kInitParkLayoutPanel) {
        if (part.field == node) {
            return part.image;
        }
    }
    for (const game::Panel_Part& part : game::kInitParkLayoutPopup) {
        if (part.field == node) {
            return part.image;
        }
    }
    ADD_FAILURE() << "a layout moves a node that construction does not make";
    return {};
}

const std::vector<std::span<const game::LayoutStep>>& shownLayouts() {
    static const std::vector<std::span<const game::LayoutStep>> layouts = {
        game::kPauseLayoutSteps, game::kCompleteLayoutSteps, game::kGameOverLayoutSteps,
        game::kNoHintLayoutSteps};
    return layouts;
}

// Every picture a node can show: its own and each one a layout gives it.
std::set<std::string> picturesOf(Node node) {
    std::set<std::string> pictures = {builtPicture(node)};
    for (const std::span<const game::LayoutStep> layout : shownLayouts()) {
        for (const game::LayoutStep& step : layout) {
            if (step.node == node && step.kind == game::LayoutStep::Kind::Texture) {
                pictures.insert(step.image);
            }
        }
    }
    return pictures;
}

// A parked node stays out of sight only while its half width is less than its x beyond the right edge,
// with any picture it can show, at construction's place and at each place the layouts park it.
TEST_F(ResourcePack, ParkedPanelsAndButtonsLieWhollyOutsideTheFrame) {
    std::vector<std::pair<Node, float>> parked;
    for (const auto& parts : {std::span<const game::Panel_Part>(game::kInitParkLayoutPanel),
                              std::span<const game::Panel_Part>(game::kInitParkLayoutPopup)}) {
        for (const game::Panel_Part& part : parts) {
            // The hidden ones wait at their places in the frame.
            if (part.visible) {
                parked.emplace_back(part.field, part.position.x);
            }
        }
    }
    for (const auto& layout : {std::span<const game::LayoutStep>(game::kResumeParkLayoutSteps),
                               std::span<const game::LayoutStep>(game::kCloseParkLayoutSteps)}) {
        for (const game::LayoutStep& step : layout) {
            if (step.kind == game::LayoutStep::Kind::Move) {
                parked.emplace_back(step.node, step.design.x);
            }
        }
    }
    ASSERT_FALSE(parked.empty());
    for (const auto& [node, x] : parked) {
        for (const std::string& name : picturesOf(node)) {
            const Surface loaded = picture(name);
            ASSERT_TRUE(loaded);
            EXPECT_LT(static_cast<float>(loaded->w) * 0.5f, x - kFrameWidth) << name << " parked at " << x;
        }
    }
}

// What a layout shows: its board (the node it places first) and the nodes it brings onto the board.
struct ShownPart {
    Node node;
    std::string picture;
    engine::Vec2 at;
    // Moved in: a button, pressed now and then; shown where it waited: a caption.
    bool button;
};

std::vector<ShownPart> partsShownBy(std::span<const game::LayoutStep> layout) {
    std::vector<ShownPart> shown;
    for (const game::LayoutStep& step : layout) {
        // The back panel covers the whole frame behind the board.
        if (step.node == &level_layer::Panel_Back || step.kind == game::LayoutStep::Kind::Hide) {
            continue;
        }
        auto part =
            std::find_if(shown.begin(), shown.end(), [&](const ShownPart& p) { return p.node == step.node; });
        if (part == shown.end()) {
            part = shown.insert(shown.end(), {step.node, builtPicture(step.node), {}, false});
            for (const game::Panel_Part& built : game::kInitParkLayoutPanel) {
                if (built.field == step.node) {
                    part->at = built.position;
                }
            }
        }
        if (step.kind == game::LayoutStep::Kind::Texture) {
            part->picture = step.image;
        } else if (step.kind == game::LayoutStep::Kind::Move) {
            part->at = step.design;
            part->button = true;
        }
    }
    return shown;
}

// Each layout's buttons, even while pressed, stand on its board, and at rest no two of them overlap; the
// popup's close button sits on its corner.
TEST_F(ResourcePack, PanelButtonsStandOnTheirBoards) {
    for (const std::span<const game::LayoutStep> layout : shownLayouts()) {
        const std::vector<ShownPart> parts = partsShownBy(layout);
        ASSERT_GE(parts.size(), 2u);
        const ShownPart& board = parts.front();
        SCOPED_TRACE(board.picture);
        const Surface boardPicture = picture(board.picture);
        ASSERT_TRUE(boardPicture);
        const Placed boardBox = place(*boardPicture, board.at.x, board.at.y);
        std::vector<std::pair<std::string, Placed>> resting;
        for (std::size_t i = 1; i < parts.size(); ++i) {
            const ShownPart& part = parts[i];
            const Surface loaded = picture(part.picture);
            ASSERT_TRUE(loaded);
            if (part.node == &level_layer::Close_Button) {
                EXPECT_TRUE(part.at.x > boardBox.minX && part.at.x < boardBox.maxX &&
                            part.at.y > boardBox.minY && part.at.y < boardBox.maxY)
                    << "the close button's centre lies off the popup";
                continue;
            }
            const float scale = part.button ? kPressedScale : 1.0f;
            EXPECT_TRUE(inside(place(*loaded, part.at.x, part.at.y, scale), boardBox)) << part.picture;
            resting.emplace_back(part.picture, place(*loaded, part.at.x, part.at.y));
        }
        for (std::size_t i = 0; i < resting.size(); ++i) {
            for (std::size_t j = i + 1; j < resting.size(); ++j) {
                const Placed& a = resting[i].second;
                const Placed& b = resting[j].second;
                EXPECT_TRUE(a.maxY <= b.minY || a.minY >= b.maxY)
                    << resting[i].first << " overlaps " << resting[j].first;
            }
        }
    }
}

TEST_F(ResourcePack, TitleWordsLandInsideTheFrameClearOfTheMascotsWindow) {
    struct Case {
        const char* name;
        float x;
        float y;
    };
    const Placed frame{0.0f, 0.0f, kFrameWidth, kFrameHeight};
    for (const Case& c : {Case{"Pelk.png", 306.0f, 605.0f}, Case{"Tovin.png", 688.0f, 594.0f},
                          Case{"wemba.png", 306.0f, 472.0f}, Case{"Dulo.png", 675.0f, 469.0f}}) {
        SCOPED_TRACE(c.name);
        const Surface word = picture(c.name);
        ASSERT_TRUE(word);
        const Placed box = place(*word, c.x, c.y);
        EXPECT_TRUE(inside(box, frame));
        const float nearestX = std::clamp(kMascotX, box.minX, box.maxX);
        const float nearestY = std::clamp(kMascotY, box.minY, box.maxY);
        EXPECT_GT(std::hypot(nearestX - kMascotX, nearestY - kMascotY), kMascotRingRadius);
    }
}

// The mascot is drawn beneath every background: each leaves a window where the mascot rests, the mascot at
// its smallest fills every pixel of it, and no overlay covers it.
TEST_F(ResourcePack, MascotFillsTheWindowOfEveryBackground) {
    const Surface mascot = picture("pelk_tovin.png");
    ASSERT_TRUE(mascot);
    struct Case {
        std::string background;
        float x;
        float y;
        std::string overlay;
    };
    std::vector<Case> cases = {{"homebg.png", 512.0f, 384.0f, ""},
                               {"levelscreenbg.png", 497.0f, 385.0f, "levelscreenbg_1.png"}};
    for (int k = 1; k <= 10; ++k) {
        cases.push_back({"level" + std::to_string(k) + "bg.png", 512.0f, 384.0f,
                         k == 3 ? "" : "extraobject_placelevel" + std::to_string(k) + ".png"});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.background);
        const Surface background = picture(c.background);
        ASSERT_TRUE(background);
        const Surface overlay = c.overlay.empty() ? nullptr : picture(c.overlay);
        int open = 0;
        for (float y = kMascotY - kMascotRingRadius; y <= kMascotY + kMascotRingRadius; y += 1.0f) {
            for (float x = kMascotX - kMascotRingRadius; x <= kMascotX + kMascotRingRadius; x += 1.0f) {
                const float px = x + 0.5f;
                const float py = y + 0.5f;
                if (coverageAt(*background, c.x, c.y, 1.0f, px, py) == 255) {
                    continue;
                }
                ++open;
                ASSERT_EQ(coverageAt(*mascot, kMascotX, kMascotY, kMascotSmallest, px, py), 255)
                    << "the window shows the clear colour at (" << px << ", " << py << ")";
                if (overlay && coverageAt(*background, c.x, c.y, 1.0f, px, py) == 0) {
                    ASSERT_EQ(coverageAt(*overlay, 512.0f, 384.0f, 1.0f, px, py), 0)
                        << c.overlay << " covers the window at (" << px << ", " << py << ")";
                }
            }
        }
        EXPECT_GT(open, 0) << "no window for the mascot";
    }
}

// Ink columns (design x) of a line as the game's labels letter it, centred on x.
std::vector<std::pair<float, float>> inkRuns(TTF_Font* font, const char* text, float centreX) {
    Surface lettered(TTF_RenderUTF8_Blended(font, text, SDL_Color{0, 0, 0, 255}));
    Surface rgba(lettered ? SDL_ConvertSurfaceFormat(lettered.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    std::vector<std::pair<float, float>> runs;
    if (!rgba) {
        return runs;
    }
    constexpr int kInk = 96;
    const float left = centreX - static_cast<float>(rgba->w) * 0.5f;
    int start = -1;
    for (int x = 0; x <= rgba->w; ++x) {
        bool ink = false;
        for (int y = 0; x < rgba->w && y < rgba->h && !ink; ++y) {
            ink = alphaAt(*rgba, x, y) > kInk;
        }
        if (ink && start < 0) {
            start = x;
        } else if (!ink && start >= 0) {
            runs.emplace_back(left + static_cast<float>(start), left + static_cast<float>(x));
            start = -1;
        }
    }
    return runs;
}

// Three colon pictures stand over the score panel's labels: over the colons of "SCORE : " and "TIME : "
// (which they must hide) and in the gap of the countdown "00   %02d" (whose digits they must miss).
TEST_F(ResourcePack, ColonPicturesHideTheCaptionColonsAndMissTheCountdownDigits) {
    const Surface colon = picture("colon.png");
    ASSERT_TRUE(colon);
    const float half = static_cast<float>(colon->w) * 0.5f;
    TTF_Font* captions = TTF_OpenFont(
        (pack_test::packFolder() / engine::pack::storedName("fonts/Dreamwalker.otf")).c_str(), 30);
    TTF_Font* digits = TTF_OpenFont(
        (pack_test::packFolder() / engine::pack::storedName("fonts/Marker Felt.ttf")).c_str(), 30);
    ASSERT_TRUE(captions && digits) << TTF_GetError();
    struct Caption {
        const char* text;
        float labelX;
        float colonX;
    };
    for (const Caption& c : {Caption{"SCORE : ", 78.0f, 113.0f}, Caption{"TIME : ", 195.0f, 224.0f}}) {
        const auto runs = inkRuns(captions, c.text, c.labelX);
        ASSERT_FALSE(runs.empty()) << c.text;
        EXPECT_GE(runs.back().first, c.colonX - half) << c.text;
        EXPECT_LE(runs.back().second, c.colonX + half) << c.text;
    }
    for (const char* countdown : {"00   59", "00   00", "00   48"}) {
        for (const auto& [from, to] : inkRuns(digits, countdown, 272.0f)) {
            for (const float colonX : {269.0f, 224.0f}) {
                EXPECT_TRUE(to <= colonX - half || from >= colonX + half)
                    << countdown << ": ink " << from << ".." << to << " under the colon at " << colonX;
            }
        }
    }
    TTF_CloseFont(captions);
    TTF_CloseFont(digits);
}

TEST_F(ResourcePack, FontsOpenWithEveryCharacterTheGameLetters) {
    struct Case {
        const char* font;
        int size;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"fonts/Dreamwalker.otf", 30, "SCORE : TIME : +10"},
        {"fonts/Marker Felt.ttf", 30, "0123456789 : -5"},
        {"fonts/arial.ttf", 31, "0123456789"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.font);
        TTF_Font* font =
            TTF_OpenFont((pack_test::packFolder() / engine::pack::storedName(c.font)).c_str(), c.size);
        ASSERT_TRUE(font) << TTF_GetError();
        for (const char ch : c.text) {
            if (ch != ' ') {
                EXPECT_NE(TTF_GlyphIsProvided32(font, static_cast<Uint32>(ch)), 0) << "no '" << ch << "'";
            }
        }
        Surface lettered(TTF_RenderUTF8_Blended(font, c.text.c_str(), SDL_Color{0, 0, 0, 255}));
        EXPECT_TRUE(lettered && lettered->w > 0);
        TTF_CloseFont(font);
    }
}

// The installed package links Debian's font files in place of the pack's copies, found by file name: each
// copy must be the very font its name says, and the game's name for it must lead to it.
TEST_F(ResourcePack, FontsAreStoredUnderTheFileNamesOfTheFontsTheyHold) {
    for (const respack::FontSource& font : respack::kLabelFonts) {
        const std::filesystem::path debianFile = font.path;
        SCOPED_TRACE(debianFile.string());
        const std::string stored = "fonts/" + debianFile.filename().string();
        EXPECT_NE(engine::pack::askedName(stored), stored) << "the game asks for no font stored so";
        EXPECT_TRUE(pack_test::readFile(pack_test::packFolder() / stored) == pack_test::readFile(debianFile));
    }
}

TEST_F(ResourcePack, SoundsDecodeAsShortEffects) {
    ASSERT_TRUE(sdl.audio()) << Mix_GetError();
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    ASSERT_NE(Mix_QuerySpec(&frequency, &format, &channels), 0);
    const double bytesPerSecond = static_cast<double>(frequency) * channels * SDL_AUDIO_BITSIZE(format) / 8.0;
    constexpr double kLongestSeconds = 1.0;
    for (const std::string& name : pack_test::manifestNames()) {
        if (!endsWith(name, ".mp3")) {
            continue;
        }
        Mix_Chunk* chunk = Mix_LoadWAV((pack_test::packFolder() / name).c_str());
        ASSERT_NE(chunk, nullptr) << name << ": " << Mix_GetError();
        EXPECT_GT(chunk->alen, 0u) << name;
        EXPECT_LE(chunk->alen / bytesPerSecond, kLongestSeconds) << name;
        Mix_FreeChunk(chunk);
    }
}

// Each sound gives its own length (LAME's Info frame), so one cut short is known to be even where the cut
// falls between two frames, which a file of whole frames cannot show by itself.
TEST_F(ResourcePack, SoundsCutShortAnywhereAreKnownToBe) {
    for (const std::string& name : pack_test::manifestNames()) {
        if (!endsWith(name, ".mp3")) {
            continue;
        }
        SCOPED_TRACE(name);
        const std::string bytes = pack_test::readFile(pack_test::packFolder() / name);
        EXPECT_EQ(engine::sdl::mp3FileDamage(bytes), std::nullopt);
        // Every length from the first frame's header on (shorter, nothing says it is MPEG audio at all):
        // inside frames and at their ends alike.
        constexpr std::size_t kFrameHeader = 4;
        for (std::size_t kept = kFrameHeader; kept < bytes.size(); ++kept) {
            EXPECT_TRUE(engine::sdl::mp3FileDamage(bytes.substr(0, kept)).has_value())
                << kept << " bytes kept";
        }
    }
}

TEST_F(ResourcePack, ParticleDefinitionsParse) {
    int parsed = 0;
    for (const std::string& name : pack_test::manifestNames()) {
        if (endsWith(name, ".plist")) {
            const engine::ParticleParseResult result =
                engine::parseParticleDefinition(pack_test::readFile(pack_test::packFolder() / name));
            EXPECT_TRUE(result.definition.has_value()) << name << ": " << result.error;
            ++parsed;
        }
    }
    EXPECT_GT(parsed, 0);
}

} // namespace
