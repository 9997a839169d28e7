#pragma once

#include <cstddef>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace lv {

// What the event thread spent on one frame, in ms: `work` (input, posted results, the clock,
// picture uploads), `render` (drawing and handing the frame to the screen) and the time since
// the frame before was presented (0 for the first); and when it was presented, in ms of the
// system's monotonic clock, so that a benchmark can tell how long after launch that was.
struct FrameSample {
    double workMs = 0;
    double renderMs = 0;
    double intervalMs = 0;
    double presentedAtMs = 0;
};

// Now on the monotonic clock that FrameSample::presentedAtMs counts in.
double monotonicMs();

// A frame is over budget when the event thread was busy with it longer than one frame at
// 30 fps.
inline constexpr double kFrameBudgetMs = 33;

struct FrameSummary {
    std::size_t frames = 0;
    double p50 = 0;  // of work + render
    double p99 = 0;
    double worst = 0;
    std::size_t overBudget = 0;
    double workP99 = 0;  // of the work alone, without the render
    double workWorst = 0;
    double intervalP99 = 0;
    double intervalWorst = 0;
};

// The value at `fraction` (0 to 1) of the sorted values, by nearest rank; 0 for none.
double nearestRank(std::vector<double> values, double fraction);
FrameSummary summarise(const std::vector<FrameSample>& frames);

// The --stats file: a line per frame as it comes and a summary when the run ends, with the
// process's peak resident memory and the bytes held in textures, now and at their peak.
class FrameStats {
  public:
    // Null, with `error` set, when the file cannot be written.
    static std::unique_ptr<FrameStats> open(const std::string& file, std::string& error);
    // Writes the summary.
    ~FrameStats();
    FrameStats(const FrameStats&) = delete;
    FrameStats& operator=(const FrameStats&) = delete;

    // Asked after each frame; none: no textures are counted.
    void setTextureBytes(std::function<std::size_t()> fn) { textureBytes_ = std::move(fn); }
    void frame(const FrameSample& sample);

  private:
    explicit FrameStats(std::ofstream out) : out_(std::move(out)) {}

    std::ofstream out_;
    std::vector<FrameSample> frames_;
    std::function<std::size_t()> textureBytes_;
    std::size_t texturePeak_ = 0;
};

// The most resident memory this program has had since it started, in bytes (not counting what
// the program that ran before it in the same process had); 0 where the system does not say.
std::size_t peakResidentBytes();
// The peak that a /proc/PID/status text gives ("VmHWM:   22512 kB"), in bytes; 0 without one.
std::size_t peakFromProcStatus(const std::string& status);

}  // namespace lv
