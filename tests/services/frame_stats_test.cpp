// The frame figures of --stats: the percentiles and counts of the summary, and the file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/services/frame_stats.h"

namespace lv {
namespace {

// Sorted, the value at rank k is k itself, so an expected 99 from oneTo(100) also names the rank
// picked.
std::vector<double> oneTo(int n) {
    std::vector<double> v;
    for (int i = n; i >= 1; --i) v.push_back(i);  // out of order on purpose
    return v;
}

TEST(FrameStats, NearestRankPicksTheValueAtOrAboveTheFraction) {
    struct Case {
        std::vector<double> values;
        double fraction;
        double expected;
    };
    // Ranks count from 1 in sorted order: 0.99 of 1000 values is rank 990, 0.99 of 10 is ceil(9.9)
    // = 10. Fraction 0 still gives the smallest value, and an empty list gives 0.
    const std::vector<Case> cases = {
        {{}, 0.5, 0},           {{7}, 0.5, 7},
        {{7}, 0.99, 7},         {{3, 1, 2}, 0.5, 2},
        {{4, 1, 3, 2}, 0.5, 2},  // rank ceil(0.5 * 4) = 2
        {oneTo(100), 0.99, 99}, {oneTo(100), 1.0, 100},
        {oneTo(100), 0.0, 1},   {oneTo(1000), 0.99, 990},
        {oneTo(10), 0.99, 10},  // few frames: the worst is the p99
    };
    for (const Case& c : cases) {
        EXPECT_EQ(nearestRank(c.values, c.fraction), c.expected)
            << c.values.size() << " values at " << c.fraction;
    }
}

TEST(FrameStats, SummaryCountsWorkAndRenderTogether) {
    // Busy times 10, 33 (on budget), 33.5 and 40 (over), intervals up to 120.
    const std::vector<FrameSample> frames = {
        {8, 2, 0, 0}, {30, 3, 33.3, 0}, {0.5, 33, 34, 0}, {40, 0, 120, 0}};
    const FrameSummary s = summarise(frames);
    EXPECT_EQ(s.frames, 4u);
    EXPECT_EQ(s.overBudget, 2u);
    EXPECT_DOUBLE_EQ(s.worst, 40);
    // Sorted, the busy times are 10, 33, 33.5, 40: p50 takes rank 2, p99 takes rank ceil(0.99 * 4)
    // = 4, which is the worst.
    EXPECT_DOUBLE_EQ(s.p50, 33);
    EXPECT_DOUBLE_EQ(s.p99, 40);
    // Work is the first figure of a sample alone; the last frame has no render time, so its work
    // equals its busy time.
    EXPECT_DOUBLE_EQ(s.workWorst, 40);
    EXPECT_DOUBLE_EQ(s.workP99, 40);
    EXPECT_DOUBLE_EQ(s.intervalWorst, 120);
    EXPECT_DOUBLE_EQ(s.intervalP99, 120);

    const FrameSummary none = summarise({});
    EXPECT_EQ(none.frames, 0u);
    EXPECT_EQ(none.worst, 0);
}

TEST(FrameStats, FileHoldsALinePerFrameAndTheSummaryLast) {
    const auto file = std::filesystem::temp_directory_path() / "lumavoc-frame-stats-test.txt";
    {
        std::string error;
        // The summary is the file's last line, so stats must be gone at the end of this block
        // before the file is read back.
        auto stats = FrameStats::open(file.string(), error);
        ASSERT_TRUE(stats) << error;
        std::size_t bytes = 3u << 20;
        stats->setTextureBytes([&bytes] { return bytes; });
        stats->frame({1.5, 2.25, 0, 1000});
        bytes = 1u << 20;  // the peak was at the first frame
        stats->frame({4, 1, 33.4, 1033.4});
    }
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    std::filesystem::remove(file);
    ASSERT_EQ(lines.size(), 4u);
    // rfind from position 0 can match only at the start, which makes it a prefix test.
    EXPECT_EQ(lines[0].rfind("# ", 0), 0u);
    EXPECT_EQ(lines[1], "frame 1 1.500 2.250 0.000 1000.000");
    EXPECT_EQ(lines[2], "frame 2 4.000 1.000 33.400 1033.400");
    const std::string& summary = lines[3];
    EXPECT_EQ(summary.rfind("summary frames 2 ", 0), 0u) << summary;
    // The busy times are 1.5 + 2.25 = 3.75 and 4 + 1 = 5.
    EXPECT_NE(summary.find(" worst-ms 5.000 "), std::string::npos) << summary;
    // The second frame's interval of 33.4 does not count here: the budget is held against busy
    // time, not the interval.
    EXPECT_NE(summary.find(" over-33ms 0 "), std::string::npos) << summary;
    EXPECT_NE(summary.find(" texture-mib 1.0 texture-peak-mib 3.0"), std::string::npos) << summary;
    EXPECT_EQ(summary.find(" peak-rss-mib 0.0 "), std::string::npos) << "the memory is told";
}

TEST(FrameStats, AFileThatCannotBeWrittenIsSaidSo) {
    std::string error;
    // The parent folder does not exist, and open must report that through error instead of
    // creating it.
    EXPECT_FALSE(FrameStats::open("/nonexistent-folder/stats.txt", error));
    EXPECT_EQ(error, "--stats /nonexistent-folder/stats.txt: cannot be written");
}

TEST(FrameStats, PeakIsReadFromTheHighWaterMarkLine) {
    // VmPeak stands first as a decoy; the figure is in kB, hence the factor 1024.
    EXPECT_EQ(peakFromProcStatus("Name:\tlumavoc\nVmPeak:\t  900000 kB\nVmHWM:\t   22512 kB\n"
                                 "VmRSS:\t   20000 kB\n"),
              22512u * 1024);
    // A missing line, a value that is no number and an empty text each give 0.
    EXPECT_EQ(peakFromProcStatus("Name:\tlumavoc\n"), 0u);
    EXPECT_EQ(peakFromProcStatus("VmHWM:\tmany kB\n"), 0u);
    EXPECT_EQ(peakFromProcStatus(""), 0u);
#if defined(__linux__)
    EXPECT_GT(peakResidentBytes(), 0u);
#endif
}

}  // namespace
}  // namespace lv
