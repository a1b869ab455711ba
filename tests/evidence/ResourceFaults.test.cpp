// Each file of the resource pack (resources/manifest.txt) is taken away, then replaced by garbage, then (a
// font, sound or particle file) cut short (its first half; a particle file emptied), in turn, while the game
// launches and goes through every screen and panel on the real SDL back end. The game must not crash and must
// go on, show the placeholder in its place, and say so in exactly one diagnostic line that names the file by
// the name the game asks for ("level1bg.png" for the pack's "level1bg.qoi"). The files are split into shards
// that ctest runs side by side; each shard keeps one copy of the pack and one process for all its files.

#include "engine/backends/memory/MemoryServices.hpp"
#include "engine/backends/sdl/SdlAudioEngine.hpp"
#include "engine/core/Director.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/ParticleSystem.hpp"
#include "engine/core/ResourceCache.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Sprite.hpp"
#include "engine/pack/PackNames.hpp"
#include "tests/engine/backends/desktop/DesktopTestSupport.hpp"
#include "tests/evidence/ScreenTour.hpp"
#include "tests/evidence/harness/GameProbe.hpp"
#include "tests/evidence/harness/SdlGame.hpp"
#include "tests/support/ManifestNames.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

using evidence::SdlGame;

constexpr int kShards = 12;
constexpr double kTitleTime = 4.0;
constexpr int kLevels = 10;
// One hint: the tour spends it, then meets the no-hint popup.
constexpr int kHints = 1;
constexpr std::size_t kGarbageBytes = 512;

#ifndef EVIDENCE_MANIFEST
#error "EVIDENCE_MANIFEST names resources/manifest.txt"
#endif

// Bytes no decoder takes: a line of text, then noise from a fixed seed.
std::string garbage(const std::string& name) {
    std::string bytes = "this is not " + name + "\n";
    std::mt19937 random(static_cast<unsigned>(std::hash<std::string>{}(name)));
    for (std::size_t i = 0; i < kGarbageBytes; ++i) {
        bytes += static_cast<char>(random() & 0xFFu);
    }
    return bytes;
}

// The whole game, screen by screen: the title with its sound button, level select on every page, each
// level, and in the first two levels a hint, a miss, a find of every item, the sound item, the pause,
// completion and game-over panels and the no-hint popup with its buttons. (The game over by time shows the
// same panel; the golden screens show it.)
void tourEveryScreen(SdlGame& game) {
    game.advance(kTitleTime);
    ASSERT_NO_FATAL_FAILURE(evidence::toggleTitleSound(game));
    ASSERT_NO_FATAL_FAILURE(evidence::openLevelSelect(game));
    ASSERT_NO_FATAL_FAILURE(evidence::showLevelSelectPage(game, 4));
    ASSERT_NO_FATAL_FAILURE(evidence::showLevelSelectPage(game, 0));
    ASSERT_NO_FATAL_FAILURE(evidence::openLevel(game, 1));
    ASSERT_NO_FATAL_FAILURE(evidence::useHint(game));
    ASSERT_NO_FATAL_FAILURE(evidence::missOnce(game));
    ASSERT_NO_FATAL_FAILURE(evidence::toggleLevelSound(game));
    ASSERT_NO_FATAL_FAILURE(evidence::showNoHintPopup(game));
    ASSERT_NO_FATAL_FAILURE(evidence::videoThenCloseFromPopup(game));
    ASSERT_NO_FATAL_FAILURE(evidence::pauseLevel(game));
    ASSERT_NO_FATAL_FAILURE(evidence::resumeFromPause(game));
    ASSERT_NO_FATAL_FAILURE(evidence::completeLevel(game));
    ASSERT_NO_FATAL_FAILURE(evidence::nextFromCompletion(game));
    ASSERT_NO_FATAL_FAILURE(evidence::loseByMisses(game));
    ASSERT_NO_FATAL_FAILURE(evidence::restartFromGameOver(game));
    ASSERT_NO_FATAL_FAILURE(evidence::levelMenuFromSettings(game));
    for (int level = 3; level <= kLevels; ++level) {
        ASSERT_NO_FATAL_FAILURE(evidence::openLevel(game, level));
        ASSERT_NO_FATAL_FAILURE(evidence::levelMenuFromSettings(game));
    }
}

std::size_t linesNaming(const std::vector<std::string>& lines, const std::string& name) {
    return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.find(name) != std::string::npos;
    }));
}

// Every sprite and emitter of the running scene made from `name` shows the placeholder.
void expectPlaceholdersFor(const engine::Node& node, const std::string& name) {
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
        sprite != nullptr && sprite->imageFile() == name) {
        EXPECT_TRUE(sprite->isPlaceholder()) << "a sprite of " << name << " shows something else";
    }
    if (const auto* emitter = dynamic_cast<const engine::ParticleSystem*>(&node);
        emitter != nullptr && emitter->definitionFile() == name) {
        EXPECT_EQ(emitter->definition(), engine::placeholderParticleDefinition())
            << "an emitter of " << name << " runs something else";
    }
    for (const engine::Node* child : node.children()) {
        expectPlaceholdersFor(*child, name);
    }
}

bool isSound(const std::string& name) {
    return name.ends_with(".mp3");
}

bool isPicture(const std::string& name) {
    return name.ends_with(engine::pack::kStoredPictureExtension) ||
           name.ends_with(engine::pack::kAskedPictureExtension);
}

enum class Fault { Missing, Garbage, CutShort };

// The first half of the file, as a copy or a download stopped half way leaves it. A particle file is
// emptied instead: half of one is most often a shorter file that is still good.
std::string cutShort(const std::string& name, const std::string& bytes) {
    return name.ends_with(".plist") ? std::string() : bytes.substr(0, bytes.size() / 2);
}

// The pack copied once into a folder of its own, where one file at a time is taken away or spoilt.
class FaultyPack {
public:
    FaultyPack() {
        std::filesystem::copy(evidence::builtResourceFolder(), m_folder.path(),
                              std::filesystem::copy_options::recursive);
    }
    [[nodiscard]] const std::filesystem::path& folder() const { return m_folder.path(); }

    // Runs `play` with `name` spoilt as `fault` says, then mends it.
    void withFault(const std::string& name, Fault fault, const std::function<void()>& play) {
        const std::filesystem::path file = m_folder.path() / name;
        const std::filesystem::path kept = m_folder.path() / "kept-aside";
        std::filesystem::rename(file, kept);
        if (fault == Fault::Garbage) {
            desktop_test::writeFile(file, garbage(name));
        } else if (fault == Fault::CutShort) {
            desktop_test::writeFile(file, cutShort(name, desktop_test::readFile(kept)));
        }
        play();
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
        std::filesystem::rename(kept, file);
    }

private:
    desktop_test::TempFolder m_folder;
};

void playWithFault(const std::filesystem::path& folder, const std::string& stored, const char* fault) {
    SCOPED_TRACE(stored + " " + fault);
    const std::string name = engine::pack::askedName(stored);
    SdlGame game(folder, evidence::allLevelsOpen(kHints));
    ASSERT_TRUE(game.ok()) << game.error();
    game.setDrawing(false);
    ASSERT_NO_FATAL_FAILURE(tourEveryScreen(game));
    // The last screen drawn, so that the placeholders are drawn too.
    game.drawFrame();

    const std::vector<std::string>& diagnostics = game.log().diagnostics();
    // Not a check: the line itself, for a person reading the test's output.
    std::cout << name << " " << fault << ": "
              << (diagnostics.empty() ? std::string("(no line)") : diagnostics.front()) << "\n";
    EXPECT_EQ(linesNaming(diagnostics, name), 1u) << "the file is not named in exactly one line";
    EXPECT_EQ(diagnostics.size(), linesNaming(diagnostics, name))
        << "a line names something else: " << (diagnostics.empty() ? std::string() : diagnostics.front());
    if (!isSound(name)) {
        EXPECT_TRUE(game.engine().resourceCache().failedNames().contains(name)) << "no placeholder was given";
        expectPlaceholdersFor(*game.director().runningScene(), name);
    }
}

// The tour must ask for every file of the pack, or a fault in a file it never asks for would prove nothing.
TEST(ResourceFaults, TheTourAsksForEveryFileOfThePack) {
    SdlGame game(evidence::builtResourceFolder(), evidence::allLevelsOpen(kHints));
    ASSERT_TRUE(game.ok()) << game.error();
    game.setDrawing(false);
    ASSERT_NO_FATAL_FAILURE(tourEveryScreen(game));
    EXPECT_TRUE(game.log().diagnostics().empty()) << game.log().diagnostics().front();
    for (const std::string& name : test_support::manifestNames(EVIDENCE_MANIFEST)) {
        EXPECT_TRUE(game.namesAsked().contains(engine::pack::askedName(name)))
            << name << " is never asked for";
    }
}

// Pictures whose headers claim what no picture of ours is, in place of the title's background: refused
// before any pixel memory is taken, never handed on to another decoder, shown as the placeholder.
TEST(ResourceFaults, APictureClaimingMoreThanOursCanBeGivesAPlaceholderAndOneLine) {
    const auto claimingQoi = [](const std::filesystem::path& file) {
        // 16384 pixels and not one byte of operations: the format's reference decoder makes them all up.
        desktop_test::writeFile(file, std::string("qoif\0\0\x40\0\0\0\0\x01\x04\0", 14) +
                                          std::string("\0\0\0\0\0\0\0\x01", 8));
    };
    const auto widePng = [](const std::filesystem::path& file) {
        // Beyond any side a QOI or PNG header of ours may give, and a whole PNG that SDL_image would decode.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 16385, 1, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(surface, nullptr);
        const int saved = IMG_SavePNG(surface, file.c_str());
        SDL_FreeSurface(surface);
        ASSERT_EQ(saved, 0);
    };
    struct Case {
        const char* what;
        const char* file;
        std::function<void(const std::filesystem::path&)> write;
    };
    const Case cases[] = {
        {"a QOI whose bytes cannot hold its pixels", "homebg.qoi", claimingQoi},
        {"a PNG wider than ours", "homebg.png", widePng},
    };
    const std::string name = "homebg.png";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FaultyPack pack;
        std::filesystem::remove(pack.folder() / "homebg.qoi");
        ASSERT_NO_FATAL_FAILURE(c.write(pack.folder() / c.file));
        SdlGame game(pack.folder());
        ASSERT_TRUE(game.ok()) << game.error();
        game.advance(kTitleTime);
        game.drawFrame();
        const std::vector<std::string>& diagnostics = game.log().diagnostics();
        EXPECT_EQ(linesNaming(diagnostics, name), 1u);
        EXPECT_EQ(diagnostics.size(), 1u) << (diagnostics.empty() ? std::string() : diagnostics.back());
        EXPECT_TRUE(game.engine().resourceCache().failedNames().contains(name)) << "no placeholder was given";
        expectPlaceholdersFor(*game.director().runningScene(), name);
    }
}

// A sound damaged inside, where no length or checksum shows it: the MP3 decoder finds it out as it decodes,
// and what it says becomes the game's one line; nothing of it reaches standard error.
TEST(ResourceFaults, ASoundDamagedInsideGivesTheGamesOneLineAndNoneOfTheDecoders) {
    const std::string sound = desktop_test::readFile(evidence::builtResourceFolder() / "Button.mp3");
    ASSERT_GT(sound.size(), 1000u);
    const auto overwritten = [&](std::size_t at, std::size_t count) {
        std::string bytes = sound;
        std::mt19937 random(static_cast<unsigned>(at));
        for (std::size_t i = at; i < at + count && i < bytes.size(); ++i) {
            bytes[i] = static_cast<char>(random() & 0xFFu);
        }
        return bytes;
    };
    // Every 23rd byte after the first frame changed, where it is no part of a frame header.
    const auto insideFrames = [&] {
        std::string bytes = sound;
        for (std::size_t i = 500; i + 1 < bytes.size(); i += 23) {
            const bool nearHeader = static_cast<unsigned char>(bytes[i]) == 0xFF ||
                                    static_cast<unsigned char>(bytes[i - 1]) == 0xFF ||
                                    static_cast<unsigned char>(bytes[i - 2]) == 0xFF ||
                                    static_cast<unsigned char>(bytes[i - 3]) == 0xFF;
            if (!nearHeader) {
                bytes[i] = static_cast<char>(bytes[i] ^ 0xA5);
            }
        }
        return bytes;
    };
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"200 bytes overwritten in the middle", overwritten(sound.size() / 2, 200)},
        {"bytes inside its frames changed, their headers left whole", insideFrames()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        desktop_test::TempFolder folder;
        desktop_test::writeFile(folder.path() / "Button.mp3", c.bytes);
        engine::memory::CapturingLog log;
        testing::internal::CaptureStderr();
        {
            auto audio = engine::sdl::SdlAudioEngine::open(folder.path(), log);
            ASSERT_NE(audio, nullptr);
            audio->playEffect("Button.mp3");
        }
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(err, "");
        ASSERT_EQ(log.diagnostics().size(), 1u);
        std::cout << c.what << ": " << log.diagnostics().front() << "\n";
        EXPECT_NE(log.diagnostics().front().find("\"Button.mp3\" is damaged"), std::string::npos);
    }
}

class ResourceFaultShard : public ::testing::TestWithParam<int> {};

TEST_P(ResourceFaultShard, EachFileMissingGarbageOrCutShortGivesAPlaceholderAndOneLine) {
    const std::vector<std::string> names = test_support::manifestNames(EVIDENCE_MANIFEST);
    ASSERT_FALSE(names.empty());
    FaultyPack pack;
    for (std::size_t i = static_cast<std::size_t>(GetParam()); i < names.size(); i += kShards) {
        const std::string& name = names[i];
        pack.withFault(name, Fault::Missing, [&] { playWithFault(pack.folder(), name, "missing"); });
        pack.withFault(name, Fault::Garbage, [&] { playWithFault(pack.folder(), name, "garbage"); });
        // A picture's header is read at once and the rest when it is first drawn, which the tour does not
        // do for every picture; the picture loader's own tests cut pictures short.
        if (!isPicture(name)) {
            pack.withFault(name, Fault::CutShort, [&] { playWithFault(pack.folder(), name, "cut short"); });
        }
        if (::testing::Test::HasFatalFailure()) {
            return;
        }
    }
}

// Shard n of kShards takes every kShards-th file of the pack from the n-th on.
INSTANTIATE_TEST_SUITE_P(ResourceFaults, ResourceFaultShard, ::testing::Range(0, kShards),
                         [](const ::testing::TestParamInfo<int>& shard) {
                             return "Shard" + std::to_string(shard.param + 1) + "Of" +
                                    std::to_string(kShards);
                         });

} // namespace
