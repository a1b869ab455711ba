// The one whole-file reader of the back ends: what it reads, what it refuses and why, without blocking on
// a FIFO, and a reused buffer that holds only the last file's bytes.

#include "engine/files/WholeFile.hpp"

#include "tests/support/TempFolder.hpp"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>

namespace engine::files {
namespace {

using Status = FileRead::Status;

// Small, so both sides of the boundary are cheap to write: 64 bytes must be read, 65 must be
// refused.
constexpr std::size_t kLimit = 64;

TEST(WholeFile, ReadsARegularFileWholeAndSaysWhyItCannotReadAnythingElse) {
    test_support::TempFolder folder;
    struct Case {
        const char* what;
        // Creates whatever the case needs at the given path, or nothing for the missing file.
        std::function<void(const std::filesystem::path&)> make;
        Status status;
        // For Status::Ok the exact contents; otherwise a piece of text that the error must
        // contain.
        std::string bytesOrReason;
    };
    const Case cases[] = {
        {"a file", [&](const auto& p) { folder.write(p.filename().string(), "three\nlines\n"); }, Status::Ok,
         "three\nlines\n"},
        {"an empty file", [&](const auto& p) { folder.write(p.filename().string(), ""); }, Status::Ok, ""},
        {"a file of exactly the limit",
         [&](const auto& p) { folder.write(p.filename().string(), std::string(kLimit, 'x')); }, Status::Ok,
         std::string(kLimit, 'x')},
        {"one byte more",
         [&](const auto& p) { folder.write(p.filename().string(), std::string(kLimit + 1, 'x')); },
         Status::TooLarge, "larger than 64 bytes"},
        {"nothing there", [](const auto&) {}, Status::Missing, ""},
        // Opening a FIFO for reading would wait for a writer for ever.
        {"a FIFO", [](const auto& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, Status::NotRegular,
         "it is a FIFO (named pipe), not a regular file"},
        {"a folder", [](const auto& p) { std::filesystem::create_directory(p); }, Status::NotRegular,
         "it is a folder, not a regular file"},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new name for each case, file0, file1 and so on, so that what one case leaves behind is
        // not in the way of the next.
        const std::filesystem::path path = folder / ("file" + std::to_string(index++));
        // An ASSERT inside `make` leaves only that lambda. This wrapper ends the whole test, so a
        // failed mkfifo is not followed by a misleading read result.
        ASSERT_NO_FATAL_FAILURE(c.make(path));
        const FileRead read = readWholeFile(path, kLimit);
        EXPECT_EQ(read.status, c.status);
        if (c.status == Status::Ok) {
            EXPECT_EQ(read.bytes, c.bytesOrReason);
        } else {
            // Looks for a part of the message, so the wording around the reason is free to change.
            EXPECT_NE(read.error.find(c.bytesOrReason), std::string::npos) << read.error;
        }
    }
}

TEST(WholeFile, AReusedBufferHoldsOnlyTheLastFilesBytes) {
    test_support::TempFolder folder;
    folder.write("long", std::string(40, 'a'));
    folder.write("short", "bc");
    std::string buffer;
    // Compared within the same statement, before the next read uses the buffer again.
    ASSERT_EQ(readWholeFile(folder / "long", kLimit, buffer).bytes, std::string(40, 'a'));
    // The buffer has just held 40 bytes and this file has 2, so leftovers would show as extra
    // letters after "bc".
    const BufferedRead read = readWholeFile(folder / "short", kLimit, buffer);
    EXPECT_EQ(read.status, Status::Ok);
    EXPECT_EQ(read.bytes, "bc");
    // A read that fails must report its own status even though the buffer was filled by an earlier
    // one.
    EXPECT_EQ(readWholeFile(folder / "missing", kLimit, buffer).status, Status::Missing);
}

} // namespace
} // namespace engine::files
