#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace respack {

// The names in the manifest: one per line; blank lines and lines starting with '#' are left out.
// Throws on a name given twice.
[[nodiscard]] std::set<std::string> readManifest(const std::filesystem::path& path);

// What differs between the manifest and a run: names it lists that were not made, and names made that it
// does not list. Both empty: the run made exactly the manifest.
struct ManifestDifference {
    std::vector<std::string> missing;
    std::vector<std::string> unlisted;
    [[nodiscard]] bool empty() const { return missing.empty() && unlisted.empty(); }
};
[[nodiscard]] ManifestDifference compareWithManifest(const std::set<std::string>& manifest,
                                                     const std::set<std::string>& written);

} // namespace respack
