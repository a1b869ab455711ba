/*
 * Judges picture files by their first bytes, and decodes held files on a worker thread fed by a
 * queue. Holding a file adds a job and a queue entry; the worker takes the job from Queued through
 * Decoding to Done, and the client then takes or drops it. Dropping a job leaves its queue entry
 * behind, so the worker checks each entry against the jobs. One mutex guards both; m_wake rouses
 * the worker and m_done the waiting client.
 */
#include "engine/backends/sdl/SdlPictureLoader.hpp"

#include "engine/backends/sdl/ResourceFileChecks.hpp"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

namespace engine::sdl {

namespace {

// The PNG signature (8 bytes), then the first chunk's length, type, width and height (4 each): 8 +
// 16 = 24.
constexpr std::size_t kHeaderBytes = 24;
constexpr std::uint32_t kPngHeaderLength = 13;
constexpr std::string_view kPngHeaderChunk = "IHDR";

} // namespace

PictureFileStart examinePictureFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, kHeaderBytes> bytes{};
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // The view covers just the bytes really read, so a short file is not judged by the array's
    // zero padding, and a file that cannot be opened gives an empty view and stays OtherFormat.
    const auto got = static_cast<std::size_t>(in.gcount());
    const std::string_view start(reinterpret_cast<const char*>(bytes.data()), got);
    std::error_code error;
    const std::uintmax_t fileBytes = std::filesystem::file_size(file, error);
    PictureFileStart result;
    if (start.starts_with("qoif")) {
        // Without a file size the claimed dimensions cannot be held against the bytes present, so
        // the file is refused.
        const std::optional<QoiSize> qoi = error ? std::nullopt : qoiSize(start, fileBytes);
        result.verdict = qoi ? HeaderVerdict::Ours : HeaderVerdict::Refused;
        result.header = {PictureFormat::Qoi, qoi ? qoi->width : 0, qoi ? qoi->height : 0};
    } else if (got >= kHeaderBytes && start.starts_with(kPngSignature) &&
               bigEndian(start, 8, 4) == kPngHeaderLength && start.substr(12, 4) == kPngHeaderChunk) {
        const std::uint32_t width = bigEndian(start, 16, 4);
        const std::uint32_t height = bigEndian(start, 20, 4);
        const bool ours = acceptablePictureSide(width) && acceptablePictureSide(height);
        result.verdict = ours ? HeaderVerdict::Ours : HeaderVerdict::Refused;
        // Converted to int only once the side is accepted; a refused header reports 0 by 0 rather
        // than its claim.
        result.header = {PictureFormat::Png, ours ? static_cast<int>(width) : 0,
                         ours ? static_cast<int>(height) : 0};
    }
    return result;
}

std::optional<PictureHeader> readPictureHeader(const std::filesystem::path& file) {
    const PictureFileStart start = examinePictureFile(file);
    if (start.verdict != HeaderVerdict::Ours) {
        return std::nullopt;
    }
    return start.header;
}

SdlPictureLoader::SdlPictureLoader()
    : SdlPictureLoader([buffer = std::string()](const std::filesystem::path& file) mutable {
        // The buffer lives in the decoder and is reused from file to file. It needs no lock, since
        // the single worker thread is the only one to call the decoder.
        return decodeQoiPixels(file, buffer);
    }) {}

SdlPictureLoader::SdlPictureLoader(Decoder decoder)
    : m_decoder(std::move(decoder)) {}

SdlPictureLoader::~SdlPictureLoader() {
    {
        const std::lock_guard lock(m_mutex);
        requireClient();
        // Set under the lock, so the worker cannot test the flag, miss the change and then sleep
        // through the notification. The lock is released before the join because the worker needs
        // it to finish.
        m_stopping = true;
    }
    m_wake.notify_all();
    if (m_worker.joinable()) {
        m_worker.join();
    }
}

void SdlPictureLoader::requireClient() {
    const std::thread::id caller = std::this_thread::get_id();
    // The first caller becomes the client for good; the lock each caller holds also protects this
    // field.
    if (!m_client) {
        m_client = caller;
    } else if (*m_client != caller) {
        std::fputs("SdlPictureLoader: called from a second thread; it has one client, the drawing thread\n",
                   stderr);
        std::abort();
    }
}

void SdlPictureLoader::startWorker() {
    // Started by the first hold, so a loader that is never given a file has no thread.
    if (!m_worker.joinable()) {
        m_worker = std::thread([this] { work(); });
    }
}

void SdlPictureLoader::hold(const std::filesystem::path& file) {
    const std::lock_guard lock(m_mutex);
    requireClient();
    auto [it, added] = m_jobs.try_emplace(file);
    // Holding a file again only raises the count: two holds take two letGo calls to undo, but are
    // decoded once.
    ++it->second.holders;
    if (added) {
        it->second.ticket = m_nextTicket++;
        m_queue.push_back(file);
        startWorker();
        m_wake.notify_one();
    }
}

void SdlPictureLoader::letGo(const std::filesystem::path& file) {
    const std::lock_guard lock(m_mutex);
    requireClient();
    const auto it = m_jobs.find(file);
    // Letting go of a file without a job does nothing, so a release after a draw took the pixels
    // is harmless.
    if (it != m_jobs.end() && --it->second.holders <= 0) {
        m_jobs.erase(it);
    }
}

std::optional<DecodedPixels> SdlPictureLoader::takeHeld(const std::filesystem::path& file) {
    std::unique_lock lock(m_mutex);
    requireClient();
    const auto queued = m_jobs.find(file);
    if (queued == m_jobs.end()) {
        return std::nullopt;
    }
    if (queued->second.state == State::Queued) {
        // Its turn has not come: the taker decodes it rather than wait. The queue's entry finds no job and
        // is passed over.
        m_jobs.erase(queued);
        return std::nullopt;
    }
    // Looked up anew after every wake: nothing found before the wait is trusted after it.
    m_done.wait(lock, [&] {
        const auto job = m_jobs.find(file);
        return job == m_jobs.end() || job->second.state == State::Done;
    });
    const auto done = m_jobs.find(file);
    if (done == m_jobs.end()) {
        return std::nullopt;
    }
    // Moved out first, because erasing the job destroys what it still holds.
    DecodedPixels decoded = std::move(done->second.decoded);
    m_jobs.erase(done);
    return decoded;
}

std::optional<std::pair<std::filesystem::path, DecodedPixels>> SdlPictureLoader::takeDecoded() {
    const std::lock_guard lock(m_mutex);
    requireClient();
    // Goes in path order, not the order of decoding. Broken pictures are passed over and keep
    // their jobs until let go or taken by name.
    for (auto it = m_jobs.begin(); it != m_jobs.end(); ++it) {
        if (it->second.state == State::Done && it->second.decoded.pixels != nullptr) {
            std::pair<std::filesystem::path, DecodedPixels> taken{it->first, std::move(it->second.decoded)};
            m_jobs.erase(it);
            return taken;
        }
    }
    return std::nullopt;
}

void SdlPictureLoader::finishQueued() {
    std::unique_lock lock(m_mutex);
    requireClient();
    // An empty queue is not enough: the worker removes an entry before decoding it, so the last
    // picture may still be in progress.
    m_done.wait(lock, [&] { return m_queue.empty() && m_decoding == 0; });
}

std::size_t SdlPictureLoader::decodedCount() const {
    const std::lock_guard lock(m_mutex);
    std::size_t count = 0;
    for (const auto& [file, job] : m_jobs) {
        count += job.decoded.pixels != nullptr ? 1 : 0;
    }
    return count;
}

std::size_t SdlPictureLoader::decodedBytes() const {
    const std::lock_guard lock(m_mutex);
    std::size_t bytes = 0;
    for (const auto& [file, job] : m_jobs) {
        bytes += job.decoded.pixels != nullptr ? job.decoded.bytes() : 0;
    }
    return bytes;
}

void SdlPictureLoader::work() {
    std::unique_lock lock(m_mutex);
    while (true) {
        m_wake.wait(lock, [&] { return m_stopping || !m_queue.empty(); });
        // Tested before the queue is touched, which is how files still waiting are dropped at
        // shutdown.
        if (m_stopping) {
            return;
        }
        const std::filesystem::path file = std::move(m_queue.front());
        m_queue.pop_front();
        const auto queued = m_jobs.find(file);
        // A file held, let go and held again has two entries but one job. The first entry decodes
        // it; the second finds it no longer Queued, or gone, and is skipped.
        if (queued == m_jobs.end() || queued->second.state != State::Queued) {
            // A skipped entry may have been the last, and finishQueued would otherwise sleep on
            // with the queue empty.
            m_done.notify_all();
            continue;
        }
        queued->second.state = State::Decoding;
        const std::uint64_t ticket = queued->second.ticket;
        ++m_decoding;
        // The client can add and drop jobs while decoding runs, so `queued` may dangle from here
        // on; the ticket was copied for that reason.
        lock.unlock();
        DecodedPixels decoded = m_decoder(file);
        lock.lock();
        --m_decoding;
        // The client may have let the job go meanwhile, or even held the file anew: only the job this
        // decoding started on gets it, else it is freed here.
        const auto job = m_jobs.find(file);
        // If ticket 1 is let go during decoding and the file is held anew as ticket 2, this result
        // is discarded and the new queue entry decodes the file again.
        if (job != m_jobs.end() && job->second.ticket == ticket) {
            job->second.state = State::Done;
            job->second.decoded = std::move(decoded);
        }
        // Sent even when the result was discarded, since m_decoding has changed and finishQueued
        // waits on it.
        m_done.notify_all();
    }
}

} // namespace engine::sdl
