// The least a program can do to show the menu: open a window, decode and draw the menu's
// pictures, present once and end. bench/window/measure starts it in turn with the app, to see
// what the app's start costs beyond that. Plain SDL2 and SDL2_image only, nothing of the app.
//
// usage: bare_window PLAN
// PLAN: one picture a line, "FILE CENTRE-X CENTRE-Y WIDTH HEIGHT" in window pixels.
// Prints "presented-at-ms T", T on the monotonic clock, once the frame is presented.
#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Placed {
    std::string file;
    float x = 0, y = 0, w = 0, h = 0;
};

std::vector<Placed> readPlan(const char* file) {
    std::vector<Placed> plan;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        Placed p;
        if (fields >> p.file >> p.x >> p.y >> p.w >> p.h) plan.push_back(p);
    }
    return plan;
}

double monotonicMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: bare_window PLAN\n");
        return 2;
    }
    const auto plan = readPlan(argv[1]);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
        return 1;
    }
    IMG_Init(IMG_INIT_PNG);
    SDL_Window* window =
        SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1024, 768,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (!window) {
        std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    SDL_ShowWindow(window);
    SDL_SetRenderDrawColor(renderer, 165, 191, 126, 255);
    SDL_RenderClear(renderer);
    std::vector<SDL_Texture*> textures;
    for (const Placed& p : plan) {
        SDL_Surface* surface = IMG_Load(p.file.c_str());
        if (!surface) {
            std::fprintf(stderr, "bare_window: %s: %s\n", p.file.c_str(), IMG_GetError());
            continue;
        }
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
        SDL_FreeSurface(surface);
        if (!texture) continue;
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        const SDL_FRect dst{p.x - p.w / 2, p.y - p.h / 2, p.w, p.h};
        SDL_RenderCopyF(renderer, texture, nullptr, &dst);
        textures.push_back(texture);
    }
    SDL_RenderPresent(renderer);
    std::printf("presented-at-ms %.3f\n", monotonicMs());
    std::fflush(stdout);
    for (SDL_Texture* t : textures) SDL_DestroyTexture(t);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
