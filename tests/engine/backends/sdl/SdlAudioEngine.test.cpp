/*
 * Checks that sound trouble ends in a log entry and not in a failure: a sound that cannot play is
 * reported once with its reason, and a silent engine takes over when no device opens or sound is
 * muted. Each test has its own temporary folder, into which it puts the sounds it needs, and a log
 * that captures messages. An engine is opened on that folder and log, is asked to play names, and
 * the captured diagnostics are then compared.
 */
#include "engine/backends/sdl/SdlAudioEngine.hpp"

#include "SdlTestSupport.hpp"
#include "engine/backends/memory/MemoryServices.hpp"
#include "engine/backends/sdl/SilentAudioEngine.hpp"

#include <SDL.h>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>

namespace engine::sdl {
namespace {

// A short mono 16-bit WAV tone, written byte by byte.
std::string wavTone() {
    // 2205 samples at 22050 a second last a tenth of a second.
    constexpr std::uint32_t kRate = 22050;
    constexpr std::uint32_t kSamples = 2205;
    std::string bytes;
    // WAV fields are stored low byte first; shifting writes them so whatever the byte order of the
    // machine.
    const auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            bytes.push_back(static_cast<char>((v >> (8 * i)) & 0xffu));
        }
    };
    const auto u16 = [&](std::uint16_t v) {
        bytes.push_back(static_cast<char>(v & 0xffu));
        bytes.push_back(static_cast<char>(v >> 8));
    };
    bytes += "RIFF";
    // The size of all that follows this field: 36 bytes of header and 4410 of samples, 4446
    // together.
    u32(36 + kSamples * 2);
    bytes += "WAVEfmt ";
    u32(16);
    // Format 1 is plain PCM, and the next field gives one channel. Further down, the bytes per
    // second and the bytes per sample must agree with the 16 bits of a mono sample.
    u16(1);
    u16(1);
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    bytes += "data";
    u32(kSamples * 2);
    for (std::uint32_t i = 0; i < kSamples; ++i) {
        // The sign changes every 25 samples, so a wave takes 50 and the tone is 441 Hz. The cast
        // stores -8000 as 57536, its two's complement form.
        u16(static_cast<std::uint16_t>((i / 25) % 2 == 0 ? 8000 : -8000));
    }
    return bytes;
}

class SdlAudioEngineTest : public ::testing::Test {
protected:
    sdltest::TempFolder folder;
    memory::CapturingLog log;
};

TEST_F(SdlAudioEngineTest, AGoodEffectPlaysQuietlyAndABadOneIsReportedOnce) {
    folder.write("Button.wav", wavTone());
    folder.write("worng_click.mp3", "ID3 but then nothing that decodes");
    auto audio = SdlAudioEngine::open(folder.path(), log);
    ASSERT_NE(audio, nullptr) << "the dummy sound driver should always open";

    // Three of the four names cannot play. Over three rounds that makes nine failed requests but
    // only three diagnostics, in the order of the first round.
    for (int round = 0; round < 3; ++round) {
        audio->playEffect("Button.wav");
        audio->playEffect("worng_click.mp3");
        audio->playEffect("Right.mp3");
        audio->playEffect("../Right.mp3");
    }
    // No music has been started; these calls must cope with that and add no diagnostic.
    audio->setBackgroundMusicVolume(0.0f);
    audio->setBackgroundMusicVolume(7.0f);
    audio->pauseBackgroundMusic();
    audio->resumeBackgroundMusic();
    audio->stopAllEffects();

    ASSERT_EQ(log.diagnostics().size(), 3u);
    EXPECT_NE(log.diagnostics()[0].find("\"worng_click.mp3\""), std::string::npos) << log.diagnostics()[0];
    EXPECT_NE(log.diagnostics()[1].find("\"Right.mp3\" not found"), std::string::npos)
        << log.diagnostics()[1];
    EXPECT_NE(log.diagnostics()[2].find("\"../Right.mp3\""), std::string::npos) << log.diagnostics()[2];
    EXPECT_TRUE(log.lines().empty());
}

// One line of the game's own for each sound that cannot play, saying why it cannot.
TEST_F(SdlAudioEngineTest, ASoundThatCannotPlayIsReportedWithTheRealReason) {
    struct Case {
        const char* what;
        std::function<void()> make;
        const char* reason;
    };
    const std::filesystem::path button = folder / "Button.mp3";
    const Case cases[] = {
        {"nothing there", [] {}, "\"Button.mp3\" not found"},
        // Opening it would wait for a writer for ever.
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(button.c_str(), 0600), 0); },
         "\"Button.mp3\" cannot be read: it is a FIFO (named pipe), not a regular file"},
        {"a folder", [&] { std::filesystem::create_directory(button); },
         "\"Button.mp3\" cannot be read: it is a folder, not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case puts something else at the same path, so what the last one left has to go
        // first.
        std::filesystem::remove_all(button);
        // A failed assertion inside make only leaves the lambda; this wrapper is what stops the
        // test.
        ASSERT_NO_FATAL_FAILURE(c.make());
        // A new engine for each case, since one that has already reported this name would stay
        // quiet.
        memory::CapturingLog caseLog;
        auto audio = SdlAudioEngine::open(folder.path(), caseLog);
        ASSERT_NE(audio, nullptr);
        audio->playEffect("Button.mp3");
        ASSERT_EQ(caseLog.diagnostics().size(), 1u);
        EXPECT_NE(caseLog.diagnostics()[0].find(c.reason), std::string::npos) << caseLog.diagnostics()[0];
    }
}

TEST_F(SdlAudioEngineTest, NoDeviceOrMutedMeansSilence) {
    // Override priority wins even over a driver chosen through the environment.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "no-such-sound-driver", SDL_HINT_OVERRIDE);
    auto withoutDevice = makeAudioEngine(false, folder.path(), log);
    // Undone before the first check, so that a failure cannot leave later tests without sound.
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    EXPECT_NE(dynamic_cast<SilentAudioEngine*>(withoutDevice.get()), nullptr);
    ASSERT_EQ(log.diagnostics().size(), 1u);
    EXPECT_NE(log.diagnostics()[0].find("playing silently"), std::string::npos);
    withoutDevice->playEffect("Button.mp3");

    // Emptied so that the last check sees only what muting logs: nothing, unlike the missing
    // device.
    log.clear();
    auto muted = makeAudioEngine(true, folder.path(), log);
    EXPECT_NE(dynamic_cast<SilentAudioEngine*>(muted.get()), nullptr);
    muted->playEffect("Button.mp3");
    EXPECT_TRUE(log.diagnostics().empty());
}

} // namespace
} // namespace engine::sdl
