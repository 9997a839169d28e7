#pragma once

#include <SDL_mixer.h>

#include <memory>
#include <string>

namespace lv {

// The calls the app makes into SDL_mixer, reached through this table. The desktop program does
// not link the mixer: it loads it when sound first starts, after the first frame, because the
// mixer brings fourteen libraries of its own (decoders, a synthesiser) whose loading and set-up
// would otherwise come before the window shows. The browser links everything into one module,
// so there the table points straight at the functions.
//
// A loaded library is never unloaded: an open device's thread runs its code until the process
// ends (SdlSound::leaveOpenAtExit).
struct MixerLibrary {
#define LUMAVOC_MIXER_CALL(name) decltype(&Mix_##name) name = nullptr;
#include "platform/sdl/sound/mixer_calls.inc"
#undef LUMAVOC_MIXER_CALL

    // The mixer with every call filled in; nothing, with `error` saying why, when the library
    // or one of its calls cannot be found.
    static std::unique_ptr<MixerLibrary> load(std::string& error);
};

// Frees a chunk or a music through the table it was loaded with.
struct MixerFree {
    const MixerLibrary* mixer = nullptr;
    void operator()(Mix_Chunk* chunk) const { mixer->FreeChunk(chunk); }
    void operator()(Mix_Music* music) const { mixer->FreeMusic(music); }
};

using ChunkPtr = std::unique_ptr<Mix_Chunk, MixerFree>;
using MusicPtr = std::unique_ptr<Mix_Music, MixerFree>;

}  // namespace lv
