#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdl/sdl_handles.h"

struct SDL_Thread;
struct SDL_PixelFormat;

namespace lv {

// Turns a picture file into pixels; null when it cannot, with the reason in SDL's error of the
// calling thread. Called from decoder threads as well as the event thread.
using DecodeFn = std::function<SDL_Surface*(const std::string& file)>;
SDL_Surface* decodeImageFile(const std::string& file);

// One picture to decode, with everything that decides its file, so that a worker needs nothing
// of the cache. `generation` tells results made before the cache was emptied from current ones.
struct DecodeJob {
    std::string assetPath;
    std::string assetsRoot;
    bool highResolution = false;
    std::uint64_t generation = 0;
};

struct DecodedPicture {
    std::string assetPath;
    std::uint64_t generation = 0;
    std::string file;  // the file chosen: the "@2x" variant where it serves
    double density = 1;
    SurfacePtr surface;   // null: the file could not be decoded
    bool opaque = false;  // the file has no transparency at all (no alpha, no clear colour)
    std::string error;
    bool outsideAssets = false;  // refused unopened: the path leads out of the asset root
};

// The whole decode of one job, on whichever thread calls it.
DecodedPicture decodePicture(const DecodeFn& decode, const DecodeJob& job);

// Decoder threads that turn asset paths into surfaces ahead of their first frame. Surfaces only:
// textures belong to the render thread, which collects the results with takeFinished().
class PictureDecoder {
  public:
    enum class Urgency {
        Soon,   // shown within the current scene change
        Later,  // shown on some later tap
    };

    // `onFinished` runs on a decoder thread after each result, to wake the event thread.
    // With no workers (a build without threads) nothing runs on its own: the owner decodes the
    // queue a little at a time with decodeQueued().
    PictureDecoder(DecodeFn decode, int workers, std::function<void()> onFinished);
    // Queued work is dropped; a decode under way is waited for, its surface freed.
    ~PictureDecoder();
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;

    // Replaces what runs after each result, for results from now on.
    void setOnFinished(std::function<void()> onFinished);
    // A job already queued, under way or finished is not taken twice. A soon job queued as
    // later moves ahead.
    void request(DecodeJob job, Urgency urgency);
    // One finished result, oldest first.
    std::optional<DecodedPicture> takeFinished();
    bool hasFinished();
    // For a picture needed now: its result, waited for if a decoder is already at it. Nothing
    // when the caller is to decode it itself; a queued request for it is withdrawn.
    std::optional<DecodedPicture> claim(const std::string& assetPath, std::uint64_t generation);
    // Without workers: decodes queued jobs on the calling thread, soon ones first, until
    // `budgetMs` have gone by (at least one). True when more are queued.
    bool decodeQueued(double budgetMs);
    // Forgets every job not yet started.
    void dropQueued();
    // Until nothing is queued or under way; for measurements and tests.
    void waitUntilIdle();

  private:
    static int runWorker(void* decoder);
    void work();
    bool isKnown(const DecodeJob& job) const;

    DecodeFn decode_;
    std::function<void()> onFinished_;
    std::mutex mutex_;
    std::condition_variable jobsChanged_;  // for the workers
    std::condition_variable jobDone_;      // for claims and waitUntilIdle
    std::deque<DecodeJob> soon_;
    std::deque<DecodeJob> later_;
    std::vector<DecodeJob> running_;
    std::deque<DecodedPicture> finished_;
    bool stopping_ = false;
    bool inline_ = false;  // no workers: decodeQueued() does the work
    // The pixel formats that decoded pictures share (SDL keeps one of each), made before any
    // worker starts; see the constructor.
    std::vector<SDL_PixelFormat*> sharedFormats_;
    // SDL's own threads: SDL frees what it keeps per thread (its error text) when they end.
    std::vector<SDL_Thread*> workers_;
};

}  // namespace lv
