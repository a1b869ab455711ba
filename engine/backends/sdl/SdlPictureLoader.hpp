#pragma once

#include "engine/backends/sdl/DecodedPixels.hpp"
#include "engine/backends/sdl/QoiDecoder.hpp"

#include <SDL_rect.h>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

namespace engine::sdl {

// What a picture file's first bytes say, read in microseconds without decoding it.
enum class PictureFormat { Qoi, Png };
struct PictureHeader {
    PictureFormat format = PictureFormat::Qoi;
    int width = 0;
    int height = 0;
};

// What a file's first bytes say of it as a picture.
enum class HeaderVerdict {
    // A QOI or PNG header of a picture we take: `header` gives its size.
    Ours,
    // A QOI or PNG header claiming what no picture of ours is (a side of 0 or over kMaxPictureSide, or more
    // pixels than a QOI file's bytes can hold): no decoder is ever handed the file.
    Refused,
    // No format we read (or no file that can be read): left to SDL_image.
    OtherFormat,
};
struct PictureFileStart {
    HeaderVerdict verdict = HeaderVerdict::OtherFormat;
    PictureHeader header;
};
[[nodiscard]] PictureFileStart examinePictureFile(const std::filesystem::path& file);

// The header of a QOI or PNG file of ours (examinePictureFile's Ours); nullopt for anything else.
[[nodiscard]] std::optional<PictureHeader> readPictureHeader(const std::filesystem::path& file);

// A QOI file too large for any picture we accept, stored as plainly as QOI can, is not ours.
inline constexpr std::size_t kMaxQoiFileBytes =
    std::size_t{kMaxPictureSide} * std::size_t{kMaxPictureSide} * 5 + 64;

// Decodes QOI pictures on a thread of its own, ahead of the moment the game draws them. It only makes
// pixels (DecodedPixels): surfaces and textures are made by whoever takes them, on the thread that draws.
// What is decoded does not depend on when: a picture taken before its turn came is decoded there and then
// by the taker, so a frame looks the same whether or not the loader got there first.
//
// Each file has holders (the prefetch list); its pixels are kept while anyone holds it, and dropped when
// the last one lets go or a draw takes them.
//
// Threads: every call, the destructor included, comes from one thread, the client's (the one that draws;
// the first to call is taken for it, and a call from any other ends the process with a message). The
// worker thread only runs the decoder and never touches an SDL object. Bytes go as follows: the worker
// decodes into memory of its own, outside the lock; under the lock it hands them to the job, which the
// client may take (takeHeld, takeDecoded: then they are the taker's) or drop (letGo), even while the
// worker is decoding: the worker looks its job up again when done and frees what nobody wants any more.
class SdlPictureLoader {
public:
    // How a file becomes pixels; on the worker's thread, with no lock held.
    using Decoder = std::function<DecodedPixels(const std::filesystem::path&)>;

    // Decodes with decodeQoiPixels.
    SdlPictureLoader();
    // Decodes with `decoder` (tests stand in one that they can hold up).
    explicit SdlPictureLoader(Decoder decoder);
    // Waits for a picture being decoded, if any; what is queued is dropped undecoded.
    ~SdlPictureLoader();
    SdlPictureLoader(const SdlPictureLoader&) = delete;
    SdlPictureLoader& operator=(const SdlPictureLoader&) = delete;

    // One more holder of the file; its decoding is queued the first time.
    void hold(const std::filesystem::path& file);
    // One holder less; the last one drops a queued job or decoded pixels (or what is being decoded, once
    // done).
    void letGo(const std::filesystem::path& file);
    // The file's pixels, taken from the loader, which ends every hold on it: waited for if being decoded
    // now (pixels null if the file was broken). Nullopt when nobody holds the file, or when its turn had
    // not come (the loader then forgets it, and the taker decodes it where it wants it).
    [[nodiscard]] std::optional<DecodedPixels> takeHeld(const std::filesystem::path& file);
    // A picture decoded whole and not taken yet, taken as takeHeld would; nullopt when there is none.
    // Never waits.
    [[nodiscard]] std::optional<std::pair<std::filesystem::path, DecodedPixels>> takeDecoded();
    // Waits until nothing is queued or being decoded (tests and benchmarks).
    void finishQueued();
    // Pictures decoded and not yet taken, and their bytes (the memory a prefetch holds).
    [[nodiscard]] std::size_t decodedCount() const;
    [[nodiscard]] std::size_t decodedBytes() const;

private:
    enum class State { Queued, Decoding, Done };
    struct Job {
        State state = State::Queued;
        int holders = 0;
        // Which hold of the file this is: the worker's result belongs to the job it started on only.
        std::uint64_t ticket = 0;
        DecodedPixels decoded;
    };
    void work();
    void startWorker();
    // Ends the process unless called from the client's thread. The lock is held.
    void requireClient();

    Decoder m_decoder;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    // Jobs and queue are shared with the worker, under the lock.
    std::map<std::filesystem::path, Job> m_jobs;
    std::deque<std::filesystem::path> m_queue;
    std::uint64_t m_nextTicket = 1;
    // Jobs the worker is decoding now.
    int m_decoding = 0;
    bool m_stopping = false;
    std::optional<std::thread::id> m_client;
    std::thread m_worker;
};

} // namespace engine::sdl
