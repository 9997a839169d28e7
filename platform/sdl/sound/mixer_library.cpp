#include "platform/sdl/sound/mixer_library.h"

#include <SDL.h>

namespace lv {

namespace {

#ifdef __EMSCRIPTEN__

bool fill(MixerLibrary& mix, std::string&) {
#define LUMAVOC_MIXER_CALL(name) mix.name = &Mix_##name;
#include "platform/sdl/sound/mixer_calls.inc"
#undef LUMAVOC_MIXER_CALL
    return true;
}

#else

// The soname of SDL_mixer 2, as Debian's runtime package installs it.
constexpr const char* kMixerFile = "libSDL2_mixer-2.0.so.0";

template <typename Fn>
bool find(void* library, const char* name, Fn& call, std::string& error) {
    call = reinterpret_cast<Fn>(SDL_LoadFunction(library, name));
    if (!call) error = std::string(kMixerFile) + ": has no " + name;
    return call != nullptr;
}

bool fill(MixerLibrary& mix, std::string& error) {
    void* library = SDL_LoadObject(kMixerFile);
    if (!library) {
        error = SDL_GetError();
        return false;
    }
    bool ok = true;
#define LUMAVOC_MIXER_CALL(name) ok = ok && find(library, "Mix_" #name, mix.name, error);
#include "platform/sdl/sound/mixer_calls.inc"
#undef LUMAVOC_MIXER_CALL
    // Left loaded when a call is missing too: a mixer of an older make may be in use elsewhere
    // in the process, and closing it would only drop a count.
    return ok;
}

#endif

}  // namespace

std::unique_ptr<MixerLibrary> MixerLibrary::load(std::string& error) {
    auto mix = std::make_unique<MixerLibrary>();
    if (!fill(*mix, error)) return nullptr;
    return mix;
}

}  // namespace lv
