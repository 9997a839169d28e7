#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lv {

// How long an mp3 plays through a gapless decoder (SDL_mixer's mpg123, the browser's), in ms:
// the samples of its frames, less the encoder delay and padding that lame's header announces.
// Nothing when the bytes are not MPEG audio layer III.
std::optional<double> mp3PlayingMs(std::string_view bytes);
// The same for a file; nothing when it cannot be read.
std::optional<double> mp3FilePlayingMs(const std::string& path);
// The playing length of the sound at asset path `path` under `assetsRoot`, in ms; 0 when it
// cannot be told (no such file, a path that leads out of the assets, not mp3).
double soundLengthMs(const std::string& assetsRoot, const std::string& path);

}  // namespace lv
