#pragma once

// In-memory stand-ins for the platform services, for unit tests: no files, no window, no sound.
// LIMITATIONS: nothing is drawn or heard; images have generated sizes; text size is estimated from its
// length; the store forgets everything when destroyed.

#include "engine/base/Geometry.hpp"
#include "engine/services/AdService.hpp"
#include "engine/services/AudioEngine.hpp"
#include "engine/services/KeyValueStore.hpp"
#include "engine/services/LogSink.hpp"
#include "engine/services/Renderer.hpp"
#include "engine/services/ResourceProvider.hpp"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine::memory {

// Images of generated sizes: 100 x 100 unless set; names marked missing fail to load.
class MemoryResources final : public ResourceProvider {
public:
    void setImageSize(const std::string& name, int width, int height);
    void markMissing(const std::string& name);
    void setText(const std::string& name, const std::string& content);
    // The picture holds no memory until `decode` is called for it, as a file known only by its header.
    void markUndecoded(const std::string& name);
    void decode(TextureHandle handle);

    std::optional<ImageData> loadImage(const std::string& name) override;
    std::optional<ImageData> renderText(const std::string& fontFile, float fontSize,
                                        const std::string& text) override;
    void release(TextureHandle handle) override;
    [[nodiscard]] std::size_t heldBytes(TextureHandle handle) const override;
    // Only noted: nothing is decoded here.
    void prefetchImages(const std::vector<std::string>& names) override { m_prefetched = names; }
    std::optional<std::string> readText(const std::string& name) override;
    ImageData placeholder() override;

    // Names asked for so far (images, text files and the fonts of rendered text), in order, and how many
    // pictures are held now.
    [[nodiscard]] const std::vector<std::string>& loaded() const { return m_loaded; }
    // How many lines of text have been rendered.
    [[nodiscard]] std::size_t textRenders() const { return m_textRenders; }
    [[nodiscard]] std::size_t liveTextures() const { return m_live.size(); }
    // The list the last prefetch named.
    [[nodiscard]] const std::vector<std::string>& prefetched() const { return m_prefetched; }
    // Text is width 0.5 * size per character, height 1.25 * size, rounded up.
    [[nodiscard]] static Size textSize(float fontSize, const std::string& text);

private:
    // A new handle for a picture of that size, holding its pixels unless `undecoded`.
    ImageData next(int width, int height, bool undecoded = false);
    struct Live {
        std::size_t bytes = 0;
        bool decoded = true;
    };
    std::map<std::string, std::pair<int, int>> m_sizes;
    std::set<std::string> m_missing;
    std::set<std::string> m_undecoded;
    std::map<std::string, std::string> m_texts;
    std::vector<std::string> m_loaded;
    std::vector<std::string> m_prefetched;
    std::map<TextureHandle, Live> m_live;
    std::size_t m_textRenders = 0;
    TextureHandle m_next = 1;
};

class MemoryStore final : public KeyValueStore {
public:
    [[nodiscard]] bool getBool(const std::string& key) const override;
    [[nodiscard]] int getInt(const std::string& key) const override;
    void setBool(const std::string& key, bool value) override;
    void setInt(const std::string& key, int value) override;
    void flush() override;

    [[nodiscard]] bool contains(const std::string& key) const;
    // Every write and flush in order: "setBool isRunMoreThanOnce 1", "setInt HINTS 3", "flush".
    [[nodiscard]] const std::vector<std::string>& journal() const { return m_journal; }
    // The values as of the last flush (what a restart would load).
    [[nodiscard]] const std::map<std::string, int>& flushed() const { return m_flushed; }
    void clearJournal() { m_journal.clear(); }

private:
    std::map<std::string, int> m_values;
    std::map<std::string, bool> m_isBool;
    std::map<std::string, int> m_flushed;
    std::vector<std::string> m_journal;
};

// Records every call as one line: "play Button.mp3", "stopAll", "volume 0.0", "pause", "resume".
class RecordingAudio final : public AudioEngine {
public:
    void playEffect(const std::string& file) override;
    void stopAllEffects() override;
    void setBackgroundMusicVolume(float volume) override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    [[nodiscard]] const std::vector<std::string>& calls() const { return m_calls; }
    void clear() { m_calls.clear(); }

private:
    std::vector<std::string> m_calls;
};

// Records every call as one line: "showBanner 1", "hideBanner", "hideBanner 1", "showFullScreenAd".
class RecordingAds final : public AdService {
public:
    void showBanner(int position) override;
    void hideBanner() override;
    void hideBanner(int position) override;
    void showFullScreenAd() override;
    [[nodiscard]] const std::vector<std::string>& calls() const { return m_calls; }
    void clear() { m_calls.clear(); }

private:
    std::vector<std::string> m_calls;
};

// Keeps the lines; "D/main: text" for Android-style lines.
class CapturingLog final : public LogSink {
public:
    void gameLine(std::string_view line) override;
    void androidLine(LogPriority priority, std::string_view tag, std::string_view line) override;
    void diagnostic(std::string_view line) override;
    [[nodiscard]] const std::vector<std::string>& lines() const { return m_lines; }
    [[nodiscard]] const std::vector<std::string>& diagnostics() const { return m_diagnostics; }
    void clear();

private:
    std::vector<std::string> m_lines;
    std::vector<std::string> m_diagnostics;
};

// Records what a frame would draw, in order, for tests of drawing order and placement.
class RecordingRenderer final : public Renderer {
public:
    struct Draw {
        TextureHandle texture;
        Rect bounds; // in points of the visible frame
        Color4B color;
        bool particle;
    };
    void beginFrame() override;
    void endFrame() override {}
    void drawImage(TextureHandle texture, Size size, const Affine& toWorld, Color4B modulate) override;
    void drawParticle(TextureHandle texture, Vec2 center, float size, float rotation, Color4B color,
                      bool additive) override;
    void fillRect(Rect rect, Color4B color) override;
    void beginCapture(int) override {}
    void endCapture() override {}
    void drawCapture(int, Rect, Rect, std::uint8_t) override {}
    [[nodiscard]] const std::vector<Draw>& draws() const { return m_draws; }

private:
    std::vector<Draw> m_draws;
};

} // namespace engine::memory
