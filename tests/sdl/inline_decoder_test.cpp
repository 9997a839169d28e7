// The picture decoder without threads (the browser build): the owner decodes its queue a
// little at a time, soon pictures first.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/sdl/renderer/picture_decoder.h"

namespace lv {
namespace {

// Stands in for reading files: it notes which picture was asked for and hands back a blank 2 by 2
// surface, so the jobs can name a folder that holds nothing. The function from fn() keeps a
// pointer to the log, which must therefore outlive the decoder.
struct DecodeLog {
    std::vector<std::string> names;
    DecodeFn fn() {
        return [this](const std::string& file) {
            names.push_back(std::filesystem::path(file).filename().string());
            return SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_RGBA32);
        };
    }
};

DecodeJob job(const std::string& name) {
    return {.assetPath = name, .assetsRoot = "/nowhere"};
}

TEST(InlineDecoder, DecodesOnlyWhenAskedSoonOnesFirstAtLeastOnePerPass) {
    DecodeLog log;
    PictureDecoder decoder(log.fn(), 0, nullptr);
    decoder.request(job("later1.png"), PictureDecoder::Urgency::Later);
    decoder.request(job("later2.png"), PictureDecoder::Urgency::Later);
    decoder.request(job("soon.png"), PictureDecoder::Urgency::Soon);
    decoder.request(job("soon.png"), PictureDecoder::Urgency::Soon);  // not taken twice
    EXPECT_TRUE(log.names.empty());
    EXPECT_FALSE(decoder.hasFinished());

    // True means that pictures are still queued: soon.png is done, later1.png and later2.png
    // remain.
    EXPECT_TRUE(decoder.decodeQueued(0));  // a spent budget still decodes one
    EXPECT_EQ(log.names, std::vector<std::string>{"soon.png"});
    auto first = decoder.takeFinished();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->assetPath, "soon.png");
    EXPECT_TRUE(first->surface);

    // With budget to spare both remaining pictures are decoded, and false tells that the queue is
    // empty. Three names in the log, not four, show that the repeated request was dropped.
    EXPECT_FALSE(decoder.decodeQueued(1000));
    EXPECT_EQ(log.names, (std::vector<std::string>{"soon.png", "later1.png", "later2.png"}));
}

TEST(InlineDecoder, APictureNeededNowIsWithdrawnFromTheQueue) {
    DecodeLog log;
    PictureDecoder decoder(log.fn(), 0, nullptr);
    decoder.request(job("sofa.png"), PictureDecoder::Urgency::Later);
    // False means there is no decoded picture to hand over. The claim also takes the job off the
    // queue, so the pass below finds nothing to do.
    EXPECT_FALSE(decoder.claim("sofa.png", 0));  // the caller decodes it itself
    EXPECT_FALSE(decoder.decodeQueued(1000));
    EXPECT_TRUE(log.names.empty());
}

TEST(InlineDecoder, WaitUntilIdleDecodesWhatIsQueued) {
    DecodeLog log;
    PictureDecoder decoder(log.fn(), 0, nullptr);
    decoder.request(job("a.png"), PictureDecoder::Urgency::Later);
    decoder.request(job("b.png"), PictureDecoder::Urgency::Later);
    // No thread will ever work this queue off, so the wait has to do the decoding itself.
    decoder.waitUntilIdle();
    EXPECT_EQ(log.names.size(), 2u);
}

}  // namespace
}  // namespace lv
