#pragma once

#include "engine/base/Geometry.hpp"
#include "engine/core/ParticleDefinition.hpp"
#include "engine/services/ResourceProvider.hpp"

#include <cstddef>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class LogSink;
class Renderer;
struct Affine;

// A picture held by a node. The node gives it back with ResourceCache::release when it no longer shows it.
struct ImageRef {
    TextureHandle handle = 0;
    int width = 0;
    int height = 0;
    bool placeholder = false;
    // The cache entry this reference counts against (0: none).
    std::uint64_t entry = 0;
};

// Draws a held picture as a node's content, tinted by its colour and faded by its opacity.
void drawImageRef(Renderer& renderer, const ImageRef& image, Size size, const Affine& nodeToWorld,
                  Color3B tint, std::uint8_t opacity);

// Decodes each resource once and shares it. Pictures are reference-counted; pictures nobody shows stay
// cached while what they hold stays under the budget, so that revisiting a screen is fast and memory
// stays flat however many scenes come and go. The budget counts the memory the provider says a picture
// holds as it goes idle (a file known only by its header holds none), not its size: a shown picture is
// never dropped, so only the idle ones are the cache's to keep or let go. A missing or broken resource
// is reported by one diagnostic line naming it (once per name) and replaced by the placeholder.
class ResourceCache {
public:
    ResourceCache(ResourceProvider& provider, LogSink& log, std::size_t budgetBytes = kDefaultBudget);
    ~ResourceCache();
    ResourceCache(const ResourceCache&) = delete;
    ResourceCache& operator=(const ResourceCache&) = delete;

    [[nodiscard]] ImageRef acquireImage(const std::string& name);
    [[nodiscard]] ImageRef acquireText(const std::string& fontFile, float fontSize, const std::string& text);
    void release(const ImageRef& ref);
    // Pictures the game is about to show (the levels a page offers, the next level): those not cached are
    // handed to the provider to decode ahead, in place of the last list. Changes nothing the game sees.
    void prefetchImages(const std::vector<std::string>& names);
    // The parsed definition, or the placeholder definition (logged once) when missing or broken.
    [[nodiscard]] const ParticleDefinition& particleDefinition(const std::string& name);

    // Drops every cached picture that nothing shows.
    void trim();
    // What the pictures nobody shows hold: at most the budget.
    [[nodiscard]] std::size_t idleBytes() const { return m_idleBytes; }
    [[nodiscard]] std::size_t entryCount() const { return m_entries.size(); }
    // Pictures asked for by file that were cached already, and that had to be loaded (benchmarks).
    [[nodiscard]] std::size_t imageHits() const { return m_imageHits; }
    [[nodiscard]] std::size_t imageMisses() const { return m_imageMisses; }
    // From now on failures are only recorded, not reported: for a launch that found no resource folder at
    // all and said so once, where a line for every file would repeat it.
    void stopReportingFailures() { m_reportFailures = false; }
    // Names reported as missing or broken so far (or recorded, after stopReportingFailures).
    [[nodiscard]] const std::set<std::string>& failedNames() const { return m_failed; }

    // Enough for the level select's pictures (its background alone is 3 MiB) to stay decoded through a
    // level, so going back to it after each level decodes nothing again. Measured over the ten-level
    // tour: from 10 MiB up (12, 16, 24) the cache answers the same 80 % of picture requests, and the
    // larger budgets only keep pictures no screen asks for again (24 MiB: 12 MB more of the game's own
    // memory); at 8 MiB the level select's background goes during every level.
    static constexpr std::size_t kDefaultBudget = std::size_t{10} << 20;

private:
    struct Entry {
        std::string key;
        ImageData data;
        bool placeholder = false;
        int refs = 0;
        std::list<std::uint64_t>::iterator idle;
        bool isIdle = false;
        // What the provider said the picture held when it went idle: counted in m_idleBytes till it goes
        // or is shown again.
        std::size_t idleBytes = 0;
    };
    ImageRef acquire(const std::string& key, bool isText, const std::string& fontFile, float fontSize,
                     const std::string& text);
    void reportOnce(const std::string& name, const std::string& what);
    void evictOverBudget();
    // Drops the least recently used idle picture.
    void evictOldestIdle();

    ResourceProvider& m_provider;
    LogSink& m_log;
    bool m_reportFailures = true;
    std::size_t m_budget;
    std::size_t m_idleBytes = 0;
    std::uint64_t m_nextEntry = 1;
    std::size_t m_imageHits = 0;
    std::size_t m_imageMisses = 0;
    std::unordered_map<std::string, std::uint64_t> m_byKey;
    std::unordered_map<std::uint64_t, Entry> m_entries;
    std::list<std::uint64_t> m_idle; // least recently used first
    std::set<std::string> m_failed;
    std::map<std::string, ParticleDefinition> m_particles;
};

} // namespace engine
