#include "engine/backends/sdl/SdlPictureLoader.hpp"

#include "engine/backends/sdl/ResourceFileChecks.hpp"

#include <SDL.h>
#include <array>
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

// The decoded pixels become the surface's own, freed by SDL_FreeSurface with SDL_free.
#define QOI_MALLOC(size) SDL_malloc(size)
#define QOI_FREE(pointer) SDL_free(pointer)
#define QOI_NO_STDIO
#define QOI_IMPLEMENTATION
// The header's own C casts show through the two macros above.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wold-style-cast"
#include <qoi.h>
#pragma GCC diagnostic pop

namespace engine::sdl {

namespace {

constexpr std::size_t kHeaderBytes = 24;
constexpr std::string_view kQoiMagic = "qoif";
constexpr std::array<unsigned char, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::uint32_t kPngHeaderLength = 13;
constexpr std::string_view kPngHeaderChunk = "IHDR";
// Every QOI file ends so; the decoder itself fills a cut file up with its last pixel instead of failing.
constexpr std::string_view kQoiEnd{"\0\0\0\0\0\0\0\1", 8};
// A file larger than the largest picture we accept, stored as plainly as QOI can, is not ours.
constexpr std::uintmax_t kMaxQoiFileBytes =
    std::uintmax_t{kMaxPictureSide} * std::uintmax_t{kMaxPictureSide} * 5 + 64;

std::uint32_t bigEndian32(const unsigned char* bytes) {
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
           (std::uint32_t{bytes[2]} << 8) | std::uint32_t{bytes[3]};
}

bool acceptableSide(std::uint32_t side) {
    return side > 0 && side <= static_cast<std::uint32_t>(kMaxPictureSide);
}

} // namespace

std::optional<PictureHeader> readPictureHeader(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, kHeaderBytes> bytes{};
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    const auto got = static_cast<std::size_t>(in.gcount());
    const std::string_view start(reinterpret_cast<const char*>(bytes.data()), got);
    PictureHeader header;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    if (got >= 14 && start.starts_with(kQoiMagic)) {
        const unsigned channels = bytes[12];
        const unsigned colourSpace = bytes[13];
        if ((channels != 3 && channels != 4) || colourSpace > 1) {
            return std::nullopt;
        }
        header.format = PictureFormat::Qoi;
        width = bigEndian32(&bytes[4]);
        height = bigEndian32(&bytes[8]);
    } else if (got >= kHeaderBytes && std::equal(kPngSignature.begin(), kPngSignature.end(), bytes.begin()) &&
               bigEndian32(&bytes[8]) == kPngHeaderLength && start.substr(12, 4) == kPngHeaderChunk) {
        header.format = PictureFormat::Png;
        width = bigEndian32(&bytes[16]);
        height = bigEndian32(&bytes[20]);
    } else {
        return std::nullopt;
    }
    if (!acceptableSide(width) || !acceptableSide(height)) {
        return std::nullopt;
    }
    header.width = static_cast<int>(width);
    header.height = static_cast<int>(height);
    return header;
}

SDL_Surface* decodeQoiFile(const std::filesystem::path& file) {
    const std::optional<std::string> bytes = readResourceFile(file, kMaxQoiFileBytes);
    if (!bytes || !bytes->ends_with(kQoiEnd)) {
        return nullptr;
    }
    qoi_desc description{};
    void* pixels = qoi_decode(bytes->data(), static_cast<int>(bytes->size()), &description, 4);
    if (pixels == nullptr) {
        return nullptr;
    }
    const int width = static_cast<int>(description.width);
    const int height = static_cast<int>(description.height);
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        SDL_free(pixels);
        return nullptr;
    }
    surface->flags &= ~static_cast<Uint32>(SDL_PREALLOC);
    return surface;
}

SdlPictureLoader::SdlPictureLoader() = default;

SdlPictureLoader::~SdlPictureLoader() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    if (m_worker.joinable()) {
        m_worker.join();
    }
    for (auto& [file, job] : m_jobs) {
        SDL_FreeSurface(job.surface);
    }
}

void SdlPictureLoader::startWorker() {
    if (!m_worker.joinable()) {
        m_worker = std::thread([this] { work(); });
    }
}

void SdlPictureLoader::hold(const std::filesystem::path& file) {
    const std::lock_guard lock(m_mutex);
    auto [it, added] = m_jobs.try_emplace(file);
    Job& job = it->second;
    ++job.holders;
    job.abandoned = false;
    if (added) {
        m_queue.push_back(file);
        startWorker();
        m_wake.notify_one();
    }
}

void SdlPictureLoader::letGo(const std::filesystem::path& file) {
    const std::lock_guard lock(m_mutex);
    const auto it = m_jobs.find(file);
    if (it == m_jobs.end() || --it->second.holders > 0) {
        return;
    }
    if (it->second.state == State::Decoding) {
        it->second.abandoned = true;
        return;
    }
    SDL_FreeSurface(it->second.surface);
    m_jobs.erase(it);
}

SDL_Surface* SdlPictureLoader::take(const std::filesystem::path& file) {
    std::unique_lock lock(m_mutex);
    const auto it = m_jobs.find(file);
    if (it != m_jobs.end() && it->second.state != State::Queued) {
        it->second.abandoned = false;
        m_done.wait(lock, [&] { return it->second.state == State::Done; });
        SDL_Surface* surface = it->second.surface;
        m_jobs.erase(it);
        return surface;
    }
    if (it != m_jobs.end()) {
        // Its turn has not come: decode it here rather than wait. The queue's entry finds no job and is
        // passed over.
        m_jobs.erase(it);
    }
    lock.unlock();
    return decodeQoiFile(file);
}

void SdlPictureLoader::finishQueued() {
    std::unique_lock lock(m_mutex);
    m_done.wait(lock, [&] { return m_queue.empty() && m_decoding == 0; });
}

std::size_t SdlPictureLoader::decodedCount() const {
    const std::lock_guard lock(m_mutex);
    std::size_t count = 0;
    for (const auto& [file, job] : m_jobs) {
        count += job.surface != nullptr ? 1 : 0;
    }
    return count;
}

std::size_t SdlPictureLoader::decodedBytes() const {
    const std::lock_guard lock(m_mutex);
    std::size_t bytes = 0;
    for (const auto& [file, job] : m_jobs) {
        if (job.surface != nullptr) {
            bytes += static_cast<std::size_t>(job.surface->pitch) * static_cast<std::size_t>(job.surface->h);
        }
    }
    return bytes;
}

void SdlPictureLoader::work() {
    std::unique_lock lock(m_mutex);
    while (true) {
        m_wake.wait(lock, [&] { return m_stopping || !m_queue.empty(); });
        if (m_stopping) {
            return;
        }
        const std::filesystem::path file = std::move(m_queue.front());
        m_queue.pop_front();
        const auto it = m_jobs.find(file);
        if (it == m_jobs.end() || it->second.state != State::Queued) {
            m_done.notify_all();
            continue;
        }
        it->second.state = State::Decoding;
        ++m_decoding;
        lock.unlock();
        SDL_Surface* surface = decodeQoiFile(file);
        lock.lock();
        // A decoding job is never erased by others (they mark it abandoned), so the iterator still holds.
        --m_decoding;
        if (it->second.abandoned) {
            SDL_FreeSurface(surface);
            m_jobs.erase(it);
        } else {
            it->second.state = State::Done;
            it->second.surface = surface;
        }
        m_done.notify_all();
    }
}

} // namespace engine::sdl
