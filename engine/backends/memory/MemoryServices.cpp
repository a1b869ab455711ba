/*
 * Implements the engine's services in plain containers, so that a test can set up inputs and read
 * back effects. Resources hand out numbered picture handles with computed sizes, and the store
 * keeps integers plus a journal. The audio, ads, log and renderer classes append what they are
 * told to lists. Call order survives within each list, not between them.
 */
#include "engine/backends/memory/MemoryServices.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine::memory {

namespace {

constexpr int kDefaultImageSide = 100;
constexpr std::size_t kBytesPerPixel = 4;
constexpr float kTextWidthPerCharacter = 0.5f;
constexpr float kTextHeightPerSize = 1.25f;

// A negative side counts as 0. Both sides are widened before multiplying, so the product is not
// limited to int: 100 x 100 gives 40000.
std::size_t pictureBytes(int width, int height) {
    return static_cast<std::size_t>(std::max(width, 0)) * static_cast<std::size_t>(std::max(height, 0)) *
           kBytesPerPixel;
}

// Characters, not bytes: UTF-8 continuation bytes do not count.
std::size_t characterCount(const std::string& text) {
    std::size_t count = 0;
    for (const char c : text) {
        // Continuation bytes have 10 as their top bits. "é" is C3 A9: C3 is counted, A9 is
        // skipped, giving one character.
        if ((static_cast<unsigned char>(c) & 0xc0) != 0x80) {
            ++count;
        }
    }
    return count;
}

} // namespace

// --- MemoryResources ---

void MemoryResources::setImageSize(const std::string& name, int width, int height) {
    m_sizes[name] = {width, height};
    // Giving a size also undoes an earlier markMissing, so the later of the two calls wins.
    m_missing.erase(name);
}

void MemoryResources::markMissing(const std::string& name) {
    // The size or text set for the name is kept, but the loaders check this mark and fail
    // regardless.
    m_missing.insert(name);
}

void MemoryResources::setText(const std::string& name, const std::string& content) {
    m_texts[name] = content;
    m_missing.erase(name);
}

void MemoryResources::markUndecoded(const std::string& name) {
    // Read when the picture is loaded: pictures already live keep their state.
    m_undecoded.insert(name);
}

void MemoryResources::decode(TextureHandle handle) {
    // An unknown or released handle is ignored.
    if (auto found = m_live.find(handle); found != m_live.end()) {
        found->second.decoded = true;
    }
}

ImageData MemoryResources::next(int width, int height, bool undecoded) {
    // Handles count up from 1 and are not reused after release, so a stale handle cannot reach a
    // newer picture.
    const TextureHandle handle = m_next++;
    m_live.emplace(handle, Live{pictureBytes(width, height), !undecoded});
    return ImageData{handle, width, height};
}

std::optional<ImageData> MemoryResources::loadImage(const std::string& name) {
    // Noted before the missing check, so failed requests are listed too.
    m_loaded.push_back(name);
    if (m_missing.contains(name)) {
        return std::nullopt;
    }
    int width = kDefaultImageSide;
    int height = kDefaultImageSide;
    if (auto found = m_sizes.find(name); found != m_sizes.end()) {
        width = found->second.first;
        height = found->second.second;
    }
    return next(width, height, m_undecoded.contains(name));
}

std::optional<ImageData> MemoryResources::renderText(const std::string& fontFile, float fontSize,
                                                     const std::string& text) {
    m_loaded.push_back(fontFile);
    // An infinite or NaN size must stop here: converting it to int below would be undefined.
    if (m_missing.contains(fontFile) || !std::isfinite(fontSize)) {
        return std::nullopt;
    }
    // Counts successful renders only; a missing font has already returned.
    ++m_textRenders;
    const Size size = textSize(fontSize, text);
    // textSize has already rounded up, so the cast cuts off no fraction.
    const int width = static_cast<int>(size.width);
    const int height = static_cast<int>(size.height);
    return next(width, height);
}

void MemoryResources::release(TextureHandle handle) {
    m_live.erase(handle);
}

std::size_t MemoryResources::heldBytes(TextureHandle handle) const {
    const auto found = m_live.find(handle);
    // Zero covers both an unknown handle and a picture not yet decoded.
    return found != m_live.end() && found->second.decoded ? found->second.bytes : 0;
}

std::optional<std::string> MemoryResources::readText(const std::string& name) {
    m_loaded.push_back(name);
    auto found = m_texts.find(name);
    if (found == m_texts.end() || m_missing.contains(name)) {
        return std::nullopt;
    }
    return found->second;
}

ImageData MemoryResources::placeholder() {
    return next(kPlaceholderSize, kPlaceholderSize);
}

// Size 15 with "Tap" gives 22.5 x 18.75, rounded up to 23 x 19. Empty text has width 0 but keeps
// its height.
Size MemoryResources::textSize(float fontSize, const std::string& text) {
    const float width =
        std::ceil(kTextWidthPerCharacter * fontSize * static_cast<float>(characterCount(text)));
    const float height = std::ceil(kTextHeightPerSize * fontSize);
    return Size{width, height};
}

// --- MemoryStore ---

bool MemoryStore::getBool(const std::string& key) const {
    // Any non-zero integer reads as true, and an absent key as false, through getInt's default of
    // 0.
    return getInt(key) != 0;
}

int MemoryStore::getInt(const std::string& key) const {
    auto found = m_values.find(key);
    return found != m_values.end() ? found->second : 0;
}

void MemoryStore::setBool(const std::string& key, bool value) {
    // Booleans share the integer map as 1 or 0, so getInt can read them as well.
    m_values[key] = value ? 1 : 0;
    m_isBool[key] = true;
    m_journal.push_back("setBool " + key + (value ? " 1" : " 0"));
}

void MemoryStore::setInt(const std::string& key, int value) {
    m_values[key] = value;
    m_isBool[key] = false;
    m_journal.push_back("setInt " + key + " " + std::to_string(value));
}

void MemoryStore::flush() {
    // Copies the whole map: later writes are visible to getInt at once, but to flushed() only
    // after another flush.
    m_flushed = m_values;
    m_journal.emplace_back("flush");
}

bool MemoryStore::contains(const std::string& key) const {
    return m_values.contains(key);
}

// --- RecordingAudio ---

void RecordingAudio::playEffect(const std::string& file) {
    m_calls.push_back("play " + file);
}

void RecordingAudio::stopAllEffects() {
    m_calls.emplace_back("stopAll");
}

void RecordingAudio::setBackgroundMusicVolume(float volume) {
    char text[32];
    // One decimal is kept, so 0.31 and 0.34 both record "volume 0.3".
    std::snprintf(text, sizeof text, "volume %.1f", static_cast<double>(volume));
    m_calls.emplace_back(text);
}

void RecordingAudio::pauseBackgroundMusic() {
    m_calls.emplace_back("pause");
}

void RecordingAudio::resumeBackgroundMusic() {
    m_calls.emplace_back("resume");
}

// --- RecordingAds ---

void RecordingAds::showBanner(int position) {
    m_calls.push_back("showBanner " + std::to_string(position));
}

void RecordingAds::hideBanner() {
    m_calls.emplace_back("hideBanner");
}

void RecordingAds::hideBanner(int position) {
    m_calls.push_back("hideBanner " + std::to_string(position));
}

void RecordingAds::showFullScreenAd() {
    m_calls.emplace_back("showFullScreenAd");
}

// --- CapturingLog ---

void CapturingLog::gameLine(std::string_view line) {
    m_lines.emplace_back(line);
}

void CapturingLog::androidLine(LogPriority priority, std::string_view tag, std::string_view line) {
    // Goes into the same list as game lines, which keeps their relative order; diagnostics stay
    // apart.
    m_lines.push_back(androidLineText(priority, tag, line));
}

void CapturingLog::diagnostic(std::string_view line) {
    m_diagnostics.emplace_back(line);
}

void CapturingLog::clear() {
    m_lines.clear();
    m_diagnostics.clear();
}

// --- RecordingRenderer ---

void RecordingRenderer::beginFrame() {
    // Drops the previous frame's draws, so draws() must be read before the next frame begins.
    m_draws.clear();
}

void RecordingRenderer::drawImage(TextureHandle texture, Size size, const Affine& toWorld, Color4B modulate) {
    m_draws.push_back(Draw{texture, toWorld.boundsOf(size), modulate, false});
}

void RecordingRenderer::drawParticle(TextureHandle texture, Vec2 center, float size, float, Color4B color,
                                     bool) {
    // The centre becomes a square: (50, 40) with size 10 gives 45, 35, 55, 45. Rotation is
    // ignored.
    const float half = size / 2.0f;
    m_draws.push_back(
        Draw{texture, Rect{center.x - half, center.y - half, center.x + half, center.y + half}, color, true});
}

void RecordingRenderer::fillRect(Rect rect, Color4B color) {
    // Texture 0 marks a plain fill; MemoryResources handles start at 1.
    m_draws.push_back(Draw{0, rect, color, false});
}

} // namespace engine::memory
