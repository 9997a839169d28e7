#include "platform/sdl/renderer/picture_decoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>

#include "platform/common/asset_paths.h"

namespace lv {

namespace {

bool sameJob(const DecodeJob& job, const std::string& assetPath, std::uint64_t generation) {
    return job.assetPath == assetPath && job.generation == generation;
}

template <typename Jobs>
auto findJob(Jobs& jobs, const std::string& assetPath, std::uint64_t generation) {
    return std::find_if(jobs.begin(), jobs.end(),
                        [&](const DecodeJob& job) { return sameJob(job, assetPath, generation); });
}

}  // namespace

SDL_Surface* decodeImageFile(const std::string& file) {
    return IMG_Load(file.c_str());
}

DecodedPicture decodePicture(const DecodeFn& decode, const DecodeJob& job) {
    DecodedPicture out;
    out.assetPath = job.assetPath;
    out.generation = job.generation;
    const auto chosen = pictureFile(job.assetsRoot, job.assetPath, job.highResolution);
    if (!chosen) {
        out.file = job.assetPath;
        out.outsideAssets = true;
        return out;
    }
    out.file = chosen->file;
    out.density = chosen->density;
    out.surface.reset(decode(chosen->file));
    if (!out.surface) {
        out.error = IMG_GetError();
        return out;
    }
    // Widened here, off the event thread: renderers take 32-bit pixels as they are, but would
    // convert RGB or palette pictures (the room pages among them) while a frame waits.
    const SDL_PixelFormat& format = *out.surface->format;
    out.opaque = format.Amask == 0 && !format.palette && !SDL_HasColorKey(out.surface.get());
    if (format.BytesPerPixel != 4) {
        SurfacePtr wide(SDL_ConvertSurfaceFormat(out.surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        if (wide) out.surface = std::move(wide);
    }
    return out;
}

PictureDecoder::PictureDecoder(DecodeFn decode, int workers, std::function<void()> onFinished)
    : decode_(std::move(decode)), onFinished_(std::move(onFinished)) {
    // SDL_image sets up its decoders on first use, unguarded; done here, before any worker
    // runs, the workers only read what it set. It keeps no count, so this is no second owner.
    IMG_Init(IMG_INIT_PNG);
    // Surfaces of one format share one format record, which SDL makes on first use under a
    // lock of its own. Made here, before any worker runs, each worker only reads records that
    // this thread made, and the race checker, which cannot see SDL's lock, sees why that is
    // safe. These are the formats of decoded PNGs and of the widened pictures.
    for (const Uint32 format :
         {SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_RGB24, SDL_PIXELFORMAT_ARGB8888}) {
        if (SDL_PixelFormat* shared = SDL_AllocFormat(format)) sharedFormats_.push_back(shared);
    }
    inline_ = workers <= 0;
    for (int i = 0; i < workers; ++i) {
        if (SDL_Thread* t = SDL_CreateThread(&PictureDecoder::runWorker, "picture decoder", this)) {
            workers_.push_back(t);
        }
    }
}

int PictureDecoder::runWorker(void* decoder) {
    static_cast<PictureDecoder*>(decoder)->work();
    return 0;
}

PictureDecoder::~PictureDecoder() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        soon_.clear();
        later_.clear();
    }
    jobsChanged_.notify_all();
    for (SDL_Thread* worker : workers_) SDL_WaitThread(worker, nullptr);
    for (SDL_PixelFormat* format : sharedFormats_) SDL_FreeFormat(format);
}

bool PictureDecoder::isKnown(const DecodeJob& job) const {
    const auto matches = [&](const auto& item) {
        return item.assetPath == job.assetPath && item.generation == job.generation;
    };
    return std::any_of(soon_.begin(), soon_.end(), matches) ||
           std::any_of(running_.begin(), running_.end(), matches) ||
           std::any_of(finished_.begin(), finished_.end(), matches);
}

void PictureDecoder::setOnFinished(std::function<void()> onFinished) {
    std::lock_guard lock(mutex_);
    onFinished_ = std::move(onFinished);
}

void PictureDecoder::request(DecodeJob job, Urgency urgency) {
    {
        std::lock_guard lock(mutex_);
        // Without a decoder thread every picture is decoded when first drawn, as it always was.
        if (stopping_ || (workers_.empty() && !inline_) || isKnown(job)) return;
        auto queuedLater = findJob(later_, job.assetPath, job.generation);
        if (queuedLater != later_.end()) {
            if (urgency == Urgency::Later) return;
            later_.erase(queuedLater);
        }
        (urgency == Urgency::Soon ? soon_ : later_).push_back(std::move(job));
    }
    jobsChanged_.notify_one();
}

std::optional<DecodedPicture> PictureDecoder::takeFinished() {
    std::lock_guard lock(mutex_);
    if (finished_.empty()) return std::nullopt;
    DecodedPicture out = std::move(finished_.front());
    finished_.pop_front();
    return out;
}

bool PictureDecoder::hasFinished() {
    std::lock_guard lock(mutex_);
    return !finished_.empty();
}

std::optional<DecodedPicture> PictureDecoder::claim(const std::string& assetPath,
                                                    std::uint64_t generation) {
    std::unique_lock lock(mutex_);
    for (auto* queue : {&soon_, &later_}) {
        auto queued = findJob(*queue, assetPath, generation);
        if (queued != queue->end()) {
            // Not started: decoding it here is no slower than waiting for a free worker.
            queue->erase(queued);
            lock.unlock();
            jobDone_.notify_all();  // the queue may now be empty
            return std::nullopt;
        }
    }
    // A decode under way has a head start on any decode begun here.
    jobDone_.wait(lock, [&] { return findJob(running_, assetPath, generation) == running_.end(); });
    auto done = std::find_if(finished_.begin(), finished_.end(), [&](const DecodedPicture& d) {
        return d.assetPath == assetPath && d.generation == generation;
    });
    if (done == finished_.end()) return std::nullopt;
    DecodedPicture out = std::move(*done);
    finished_.erase(done);
    return out;
}

bool PictureDecoder::decodeQueued(double budgetMs) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                             std::chrono::duration<double, std::milli>(budgetMs));
    std::unique_lock lock(mutex_);
    if (!inline_) return false;
    while (!soon_.empty() || !later_.empty()) {
        auto& queue = soon_.empty() ? later_ : soon_;
        DecodeJob job = std::move(queue.front());
        queue.pop_front();
        lock.unlock();
        DecodedPicture picture = decodePicture(decode_, job);
        lock.lock();
        finished_.push_back(std::move(picture));
        if (Clock::now() >= deadline) break;
    }
    return !soon_.empty() || !later_.empty();
}

void PictureDecoder::dropQueued() {
    {
        std::lock_guard lock(mutex_);
        soon_.clear();
        later_.clear();
    }
    jobDone_.notify_all();
}

void PictureDecoder::waitUntilIdle() {
    if (inline_) {
        while (decodeQueued(1000)) {
        }
        return;
    }
    std::unique_lock lock(mutex_);
    jobDone_.wait(lock, [&] { return soon_.empty() && later_.empty() && running_.empty(); });
}

void PictureDecoder::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        jobsChanged_.wait(lock, [&] { return stopping_ || !soon_.empty() || !later_.empty(); });
        if (stopping_) return;
        auto& queue = soon_.empty() ? later_ : soon_;
        DecodeJob job = std::move(queue.front());
        queue.pop_front();
        running_.push_back(job);
        lock.unlock();
        DecodedPicture picture = decodePicture(decode_, job);
        lock.lock();
        running_.erase(findJob(running_, job.assetPath, job.generation));
        finished_.push_back(std::move(picture));
        jobDone_.notify_all();
        if (onFinished_) {
            // A copy: the owner may replace it while it runs.
            const auto onFinished = onFinished_;
            lock.unlock();
            onFinished();
            lock.lock();
        }
    }
}

}  // namespace lv
