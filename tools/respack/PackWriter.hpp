#pragma once

#include "tools/respack/Image.hpp"

#include <filesystem>
#include <set>
#include <string>

namespace respack {

// Writes the files of the pack under their game names and remembers every name it wrote, so the run can
// be checked against the manifest.
class PackWriter {
public:
    explicit PackWriter(std::filesystem::path folder);

    // A PNG file under exactly this name.
    void png(const std::string& name, const Image& image);
    // A picture the game asks for by its ".png" name, stored in the pack's form (QOI, see PackNames.hpp).
    void picture(const std::string& askedName, const Image& image);
    void bytes(const std::string& name, const std::string& content);
    // A file as it is, under its stored name (a font under its own, see FontNames.hpp).
    void copy(const std::string& name, const std::filesystem::path& source);

    [[nodiscard]] const std::set<std::string>& written() const { return m_written; }
    // The files copied into the pack, by their source paths.
    [[nodiscard]] const std::set<std::filesystem::path>& read() const { return m_read; }
    [[nodiscard]] const std::filesystem::path& folder() const { return m_folder; }

private:
    std::filesystem::path prepare(const std::string& name);
    void removeOlderCopy(const std::string& askedName, const std::string& stored);

    std::filesystem::path m_folder;
    std::set<std::string> m_written;
    std::set<std::filesystem::path> m_read;
};

} // namespace respack
