/*
 * Creates sample buffers and works on them in place: panned mixing, peak scaling, edge fades and
 * an echo for looping buffers. A buffer counts as stereo when its right channel is not empty, and
 * panned mixing relies on that channel being as long as the left. Scaling measures what the buffer
 * holds at that moment, so it has to follow the mixing and the echo if the final peak is to hold.
 */
#include "audio_buffer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace music {

AudioBuffer makeSilence(int sampleRate, double seconds, bool stereo) {
    const auto frames = static_cast<std::size_t>(std::llround(seconds * sampleRate));
    AudioBuffer buffer{.sampleRate = sampleRate, .left = std::vector<float>(frames, 0.0f)};
    if (stereo) buffer.right.assign(frames, 0.0f);
    return buffer;
}

void addPanned(AudioBuffer& buffer, std::size_t frame, double value, double pan) {
    if (frame >= buffer.frames()) return;
    if (!buffer.isStereo()) {
        buffer.left[frame] += static_cast<float>(value);
        return;
    }
    // Pan -1..1 becomes an angle of 0 to a quarter turn, where cos² + sin² = 1 keeps the power
    // constant; the centre gives each side about 0.707.
    const double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * std::numbers::pi / 4.0;
    buffer.left[frame] += static_cast<float>(value * std::cos(angle));
    buffer.right[frame] += static_cast<float>(value * std::sin(angle));
}

void normalisePeak(AudioBuffer& buffer, double peak) {
    float loudest = 0.0f;
    for (float s : buffer.left) loudest = std::max(loudest, std::abs(s));
    for (float s : buffer.right) loudest = std::max(loudest, std::abs(s));
    // Silence has no peak to scale from, and going on would divide by zero.
    if (loudest <= 0.0f) return;
    const auto gain = static_cast<float>(peak / loudest);
    for (float& s : buffer.left) s *= gain;
    for (float& s : buffer.right) s *= gain;
}

namespace {

// A fade longer than the channel is cut off before it reaches full gain. With zero frames the loop
// does not run, so nothing is divided by zero.
void fadeChannel(std::vector<float>& samples, std::size_t inFrames, std::size_t outFrames) {
    const std::size_t n = samples.size();
    for (std::size_t i = 0; i < std::min(inFrames, n); ++i) {
        const double x = static_cast<double>(i) / static_cast<double>(inFrames);
        samples[i] *= static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * x));
    }
    for (std::size_t i = 0; i < std::min(outFrames, n); ++i) {
        const double x = static_cast<double>(i) / static_cast<double>(outFrames);
        samples[n - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * x));
    }
}

// The echo line of a loop, settled: run round the loop until what the feedback carries over
// from one round to the next is far below hearing, then add the last round.
void loopedEchoChannel(std::vector<float>& samples, std::size_t delay, double feedback,
                       double wet) {
    const std::size_t n = samples.size();
    if (delay == 0 || delay >= n) return;
    std::vector<double> line(n, 0.0);
    // The first `delay` frames read the end of `line` as the previous round left it; later frames
    // read values already written in this round.
    for (int round = 0; round < 3; ++round) {
        for (std::size_t i = 0; i < n; ++i) {
            // Adding n first keeps the unsigned sum from dropping below zero: n = 10, delay = 3, i
            // = 1 reads frame 8.
            const std::size_t from = (i + n - delay) % n;
            line[i] = samples[from] + feedback * line[from];
        }
    }
    for (std::size_t i = 0; i < n; ++i) samples[i] += static_cast<float>(wet * line[i]);
}

}  // namespace

void fadeEdges(AudioBuffer& buffer, double fadeInSeconds, double fadeOutSeconds) {
    const auto in = static_cast<std::size_t>(fadeInSeconds * buffer.sampleRate);
    const auto out = static_cast<std::size_t>(fadeOutSeconds * buffer.sampleRate);
    fadeChannel(buffer.left, in, out);
    if (buffer.isStereo()) fadeChannel(buffer.right, in, out);
}

void addLoopedEcho(AudioBuffer& buffer, double leftDelaySeconds, double rightDelaySeconds,
                   double feedback, double wet) {
    const auto rate = static_cast<double>(buffer.sampleRate);
    loopedEchoChannel(buffer.left, static_cast<std::size_t>(leftDelaySeconds * rate), feedback,
                      wet);
    if (buffer.isStereo()) {
        loopedEchoChannel(buffer.right, static_cast<std::size_t>(rightDelaySeconds * rate),
                          feedback, wet);
    }
}

}  // namespace music
