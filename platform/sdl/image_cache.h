#pragma once

#include <map>
#include <string>

struct SDL_Renderer;
struct SDL_Texture;

namespace lv {

class Diagnostics;

// Pictures as textures of one renderer, each file loaded once. A picture that cannot be loaded
// is told once and then stays missing.
class ImageCache {
  public:
    struct Picture {
        SDL_Texture* texture = nullptr;
        int pixelWidth = 0;
        int pixelHeight = 0;
        double density = 1;  // pixels per canvas point the file was made for: 2 for "@2x"
    };

    ImageCache(SDL_Renderer* renderer, Diagnostics& diagnostics);
    ~ImageCache();
    ImageCache(const ImageCache&) = delete;
    ImageCache& operator=(const ImageCache&) = delete;

    void setAssetsRoot(const std::string& root);
    // Whether "@2x" variants are preferred; a change reloads what is needed.
    void setHighResolution(bool on);
    bool highResolution() const { return highResolution_; }

    // Null when the picture is missing or bad.
    const Picture* get(const std::string& assetPath);

    // Lets go of every texture; pictures load again when next drawn.
    void clear();

  private:
    Picture load(const std::string& assetPath);

    SDL_Renderer* renderer_;
    Diagnostics& diagnostics_;
    std::string root_;
    bool highResolution_ = false;
    std::map<std::string, Picture> pictures_;
};

}  // namespace lv
