#pragma once

#include <cstddef>
#include <vector>

namespace music {

// Floating-point samples, nominally in [-1, 1]. Mono buffers leave `right` empty.
struct AudioBuffer {
    int sampleRate = 44100;
    std::vector<float> left;
    std::vector<float> right;

    bool isStereo() const { return !right.empty(); }
    std::size_t frames() const { return left.size(); }
};

AudioBuffer makeSilence(int sampleRate, double seconds, bool stereo);

// Adds a sample at `frame` with equal-power panning (-1 left .. +1 right); ignores frames
// outside the buffer so that note tails may run past its end.
void addPanned(AudioBuffer& buffer, std::size_t frame, double value, double pan);

// Scales the whole buffer so that its loudest sample reaches `peak`.
void normalisePeak(AudioBuffer& buffer, double peak);

// Raised-cosine fades at both ends, so that the first and last samples sit at silence.
void fadeEdges(AudioBuffer& buffer, double fadeInSeconds, double fadeOutSeconds);

// A light two-tap echo with feedback that widens the sound without a reverb's long tail, on a
// buffer that repeats without end: the echo of its last moments sounds at its start, as it
// does from the second time round on.
void addLoopedEcho(AudioBuffer& buffer, double leftDelaySeconds, double rightDelaySeconds,
                   double feedback, double wet);

}  // namespace music
