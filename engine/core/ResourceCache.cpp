/*
 * Shares loaded pictures by reference count and keeps parsed particle definitions. Image and text
 * requests each build a key and meet in acquire, which maps the key to an id and the id to an
 * entry. When the last reference is released, the entry joins the back of m_idle, and eviction
 * takes from the front while the idle bytes exceed the budget. An entry is in m_idle exactly while
 * its refs are 0, and m_idleBytes is the sum of what those entries were counted at.
 */
#include "engine/core/ResourceCache.hpp"

#include "engine/services/LogSink.hpp"
#include "engine/services/Renderer.hpp"

#include <charconv>
#include <utility>

namespace engine {

namespace {

constexpr const char* kMissingFont = "missing or unreadable font: ";
constexpr const char* kMissingParticles = "missing or unreadable particle file: ";

// Image names and rendered texts share one table; the prefixes and the NUL separators keep their keys
// apart, since no file name holds a NUL.
std::string imageKey(const std::string& name) {
    std::string key = "image";
    key += '\0';
    key += name;
    return key;
}

// to_chars writes the shortest form that reads back as the same float, so different sizes get
// different keys (24.0f becomes "24"). The text goes last, where a NUL inside it cannot pass for a
// separator.
std::string textKey(const std::string& fontFile, float fontSize, const std::string& text) {
    char size[32];
    const auto [end, ec] = std::to_chars(size, size + sizeof size, fontSize);
    const std::string sizeText = ec == std::errc{} ? std::string(size, end) : std::string("?");
    std::string key = "text";
    key += '\0';
    key += fontFile;
    key += '\0';
    key += sizeText;
    key += '\0';
    key += text;
    return key;
}

} // namespace

ResourceCache::ResourceCache(ResourceProvider& provider, LogSink& log, std::size_t budgetBytes)
    : m_provider(provider)
    , m_log(log)
    , m_budget(budgetBytes) {}

// Releases handles whatever their reference count, so no ImageRef may be drawn after this, and the
// provider must outlive the cache.
ResourceCache::~ResourceCache() {
    for (const auto& [id, entry] : m_entries) {
        if (entry.data.handle != 0) {
            m_provider.release(entry.data.handle);
        }
    }
}

ImageRef ResourceCache::acquireImage(const std::string& name) {
    const std::string key = imageKey(name);
    // Counted before acquire, which adds the key and would make every request look like a hit.
    ++(m_byKey.contains(key) ? m_imageHits : m_imageMisses);
    return acquire(key, false, {}, 0.0f, name);
}

ImageRef ResourceCache::acquireText(const std::string& fontFile, float fontSize, const std::string& text) {
    return acquire(textKey(fontFile, fontSize, text), true, fontFile, fontSize, text);
}

ImageRef ResourceCache::acquire(const std::string& key, bool isText, const std::string& fontFile,
                                float fontSize, const std::string& text) {
    std::uint64_t id = 0;
    if (auto found = m_byKey.find(key); found != m_byKey.end()) {
        id = found->second;
        Entry& entry = m_entries.at(id);
        if (entry.isIdle) {
            // The stored list iterator finds the place without a search and stays valid as other
            // ids come and go. Left in the list, a picture in use could be evicted.
            m_idle.erase(entry.idle);
            entry.isIdle = false;
            m_idleBytes -= entry.idleBytes;
            entry.idleBytes = 0;
        }
        ++entry.refs;
    } else {
        // For images `text` carries the file name.
        std::optional<ImageData> loaded =
            isText ? m_provider.renderText(fontFile, fontSize, text) : m_provider.loadImage(text);
        Entry entry;
        entry.key = key;
        entry.refs = 1;
        if (loaded) {
            entry.data = *loaded;
        } else {
            if (isText) {
                // Recorded under the font's name, so many texts in one missing font give one line.
                reportOnce(fontFile, kMissingFont + fontFile);
            } else {
                reportOnce(text, missingImageLine(text));
            }
            // The placeholder is stored under the requested key, so the load is not tried again
            // until this entry has been evicted.
            entry.data = m_provider.placeholder();
            entry.placeholder = true;
        }
        // Ids are not reused, so a reference to an evicted entry finds nothing instead of another
        // picture. Counting starts at 1, which leaves 0 for "none".
        id = m_nextEntry++;
        m_byKey.emplace(key, id);
        m_entries.emplace(id, std::move(entry));
    }
    const Entry& entry = m_entries.at(id);
    return ImageRef{entry.data.handle, entry.data.width, entry.data.height, entry.placeholder, id};
}

void ResourceCache::release(const ImageRef& ref) {
    auto found = m_entries.find(ref.entry);
    if (found == m_entries.end()) {
        return;
    }
    Entry& entry = found->second;
    // An extra release of an idle entry stops here; otherwise its id would enter m_idle twice.
    if (entry.refs <= 0) {
        return;
    }
    --entry.refs;
    if (entry.refs == 0) {
        entry.idle = m_idle.insert(m_idle.end(), ref.entry);
        entry.isIdle = true;
        // Nothing draws an idle picture, so what it holds now stays so until it is shown again.
        entry.idleBytes = m_provider.heldBytes(entry.data.handle);
        m_idleBytes += entry.idleBytes;
        // May drop the picture just released: one that holds 12 MiB under a 10 MiB budget goes
        // too, after all older ones. `entry` must not be used after this call.
        evictOverBudget();
    }
}

void ResourceCache::prefetchImages(const std::vector<std::string>& names) {
    std::vector<std::string> wanted;
    for (const std::string& name : names) {
        if (!m_byKey.contains(imageKey(name))) {
            wanted.push_back(name);
        }
    }
    // Called even when nothing is wanted, so that an empty list also replaces the last one.
    m_provider.prefetchImages(wanted);
}

// The reference stays good for the cache's lifetime, since map elements do not move and nothing
// erases them, trim included. A failed file stores the placeholder definition, so each name is
// read only once.
const ParticleDefinition& ResourceCache::particleDefinition(const std::string& name) {
    if (auto found = m_particles.find(name); found != m_particles.end()) {
        return found->second;
    }
    ParticleDefinition definition = placeholderParticleDefinition();
    if (std::optional<std::string> content = m_provider.readText(name)) {
        // Text with no keys is all defaults, but a file of no bytes at all was cut short or never written.
        if (content->empty()) {
            reportOnce(name, "bad particle file " + name + ": the file is empty");
        } else if (ParticleParseResult parsed = parseParticleDefinition(*content); parsed.definition) {
            definition = std::move(*parsed.definition);
        } else {
            reportOnce(name, "bad particle file " + name + ": " + parsed.error);
        }
    } else {
        reportOnce(name, kMissingParticles + name);
    }
    return m_particles.emplace(name, std::move(definition)).first->second;
}

void ResourceCache::trim() {
    while (!m_idle.empty()) {
        evictOldestIdle();
    }
}

void ResourceCache::reportOnce(const std::string& name, const std::string& what) {
    // The insert comes first, so a name is recorded even while reporting is off. Images, fonts and
    // particle files share this one set.
    if (m_failed.insert(name).second && m_reportFailures) {
        m_log.diagnostic(what);
    }
}

void ResourceCache::evictOverBudget() {
    // The least recently used idle picture goes first.
    while (m_idleBytes > m_budget && !m_idle.empty()) {
        evictOldestIdle();
    }
}

void ResourceCache::evictOldestIdle() {
    const std::uint64_t id = m_idle.front();
    m_idle.pop_front();
    auto found = m_entries.find(id);
    if (found == m_entries.end()) {
        return;
    }
    if (found->second.data.handle != 0) {
        m_provider.release(found->second.data.handle);
    }
    m_idleBytes -= found->second.idleBytes;
    // The key is stored in the entry, so it has to be used before the entry is erased. If it
    // stayed in m_byKey, the next acquire would look up an id that no longer exists.
    m_byKey.erase(found->second.key);
    m_entries.erase(found);
}

// Draws at the given size, not the picture's own; a handle of 0 draws nothing.
void drawImageRef(Renderer& renderer, const ImageRef& image, Size size, const Affine& nodeToWorld,
                  Color3B tint, std::uint8_t opacity) {
    if (image.handle == 0) {
        return;
    }
    renderer.drawImage(image.handle, size, nodeToWorld, Color4B{tint.r, tint.g, tint.b, opacity});
}

} // namespace engine
