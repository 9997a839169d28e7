/*
 * Records what each frame cost and writes it to a text file. open() truncates the file and writes
 * a header line, frame() appends one line per sample and keeps the sample in memory, and the
 * destructor reduces the kept samples to percentiles, worst cases and memory figures in a closing
 * summary line. So memory grows with the length of the run, and the summary appears only once the
 * object is destroyed.
 */
#include "platform/services/frame_stats.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <sstream>

#if defined(__APPLE__)
#include <sys/resource.h>
#endif

namespace lv {

namespace {

#if defined(__linux__)
// Files under /proc report a size of 0, so the text is read through to the end of the stream
// instead of by its size.
std::string readProcStatus() {
    std::ifstream in("/proc/self/status");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
#endif

double mib(std::size_t bytes) {
    return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

}  // namespace

double monotonicMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

// Takes the values by copy because it sorts them. For ten values, fraction 0.5 gives rank 5 and so
// index 4, while 0.99 gives ceil(9.9) = 10 and so index 9, the largest.
double nearestRank(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const double rank = std::ceil(std::clamp(fraction, 0.0, 1.0) * values.size());
    // A fraction of 0 gives rank 0; without the lower bound of 1, the subtraction would wrap the
    // unsigned index around.
    const auto index = static_cast<std::size_t>(std::max(rank, 1.0)) - 1;
    return values[std::min(index, values.size() - 1)];
}

FrameSummary summarise(const std::vector<FrameSample>& frames) {
    FrameSummary s;
    s.frames = frames.size();
    std::vector<double> busy;
    std::vector<double> work;
    std::vector<double> intervals;
    for (const FrameSample& f : frames) {
        const double b = f.workMs + f.renderMs;
        busy.push_back(b);
        work.push_back(f.workMs);
        intervals.push_back(f.intervalMs);
        s.worst = std::max(s.worst, b);
        s.workWorst = std::max(s.workWorst, f.workMs);
        s.intervalWorst = std::max(s.intervalWorst, f.intervalMs);
        // A frame of exactly the budget still counts as within it.
        if (b > kFrameBudgetMs) ++s.overBudget;
    }
    s.p50 = nearestRank(busy, 0.5);
    s.p99 = nearestRank(busy, 0.99);
    s.workP99 = nearestRank(work, 0.99);
    s.intervalP99 = nearestRank(intervals, 0.99);
    return s;
}

std::unique_ptr<FrameStats> FrameStats::open(const std::string& file, std::string& error) {
    std::ofstream out(file, std::ios::trunc);
    if (!out) {
        error = "--stats " + file + ": cannot be written";
        return nullptr;
    }
    out << "# frame work-ms render-ms interval-ms presented-at-ms\n";
    // The constructor is private, which std::make_unique could not reach.
    return std::unique_ptr<FrameStats>(new FrameStats(std::move(out)));
}

void FrameStats::frame(const FrameSample& sample) {
    frames_.push_back(sample);
    // Sampled once per frame, so a peak that comes and goes between two calls is not seen.
    if (textureBytes_) texturePeak_ = std::max(texturePeak_, textureBytes_());
    char line[160];
    // The sample is already stored, so the size is this frame's number, counted from 1.
    std::snprintf(line, sizeof line, "frame %zu %.3f %.3f %.3f %.3f\n", frames_.size(),
                  sample.workMs, sample.renderMs, sample.intervalMs, sample.presentedAtMs);
    out_ << line;
}

FrameStats::~FrameStats() {
    const FrameSummary s = summarise(frames_);
    // The callback is called once more here, so whatever it refers to must still be alive when
    // this object is destroyed.
    const std::size_t textures = textureBytes_ ? textureBytes_() : 0;
    char line[512];
    std::snprintf(line, sizeof line,
                  "summary frames %zu p50-ms %.3f p99-ms %.3f worst-ms %.3f over-33ms %zu "
                  "work-p99-ms %.3f work-worst-ms %.3f interval-p99-ms %.3f "
                  "interval-worst-ms %.3f peak-rss-mib %.1f texture-mib %.1f "
                  "texture-peak-mib %.1f\n",
                  s.frames, s.p50, s.p99, s.worst, s.overBudget, s.workP99, s.workWorst,
                  s.intervalP99, s.intervalWorst, mib(peakResidentBytes()), mib(textures),
                  mib(std::max(texturePeak_, textures)));
    out_ << line;
}

std::size_t peakResidentBytes() {
#if defined(__linux__)
    // The kernel's own high-water mark of this program. getrusage's ru_maxrss would not do: it
    // is kept across exec, so a program started by a big one would report that one's peak.
    return peakFromProcStatus(readProcStatus());
#elif defined(__APPLE__)
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0) return 0;
    return static_cast<std::size_t>(usage.ru_maxrss);  // bytes there
#else
    return 0;
#endif
}

std::size_t peakFromProcStatus(const std::string& status) {
    std::istringstream lines(status);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("VmHWM:", 0) != 0) continue;
        // Skips the six characters of the label; the extraction then passes over the blanks before
        // the number.
        std::istringstream fields(line.substr(6));
        unsigned long long kib = 0;
        std::string unit;
        if (!(fields >> kib >> unit) || unit != "kB") return 0;
        // The kernel's kB is 1024 bytes: 22512 kB becomes 23052288.
        return static_cast<std::size_t>(kib) * 1024;
    }
    return 0;
}

}  // namespace lv
