#pragma once

#include <string>
#include <string_view>

struct SDL_Surface;

namespace lv {

// Pictures the browser decodes on threads of its own (see module.pre.js): the menu's while the
// code still loads, each other pack's as soon as it has been unpacked. The renderer takes their
// pixels when it first draws them and decodes a file itself where the browser could not.
class BrowserPictures {
  public:
    // `assetsRoot`: the folder packs are unpacked into; the browser knows pictures by their
    // path inside it.
    explicit BrowserPictures(std::string assetsRoot);

    // Whether the menu's pictures, fetched with the page, have been decoded (or have failed).
    bool bootDecoded() const;
    // Starts decoding the pictures of a pack just unpacked; the ticket tells when they are.
    int decodePack(std::string_view pack) const;
    // True once, when the pictures of `ticket` have all been decoded or have failed.
    bool packDecoded(int ticket) const;
    // Drops every decoded picture: a pack failed its check, so they may not be its files.
    void forgetDecoded() const;
    // Whether the browser has the pixels of the picture at `assetPath` (or of its "@2x"
    // variant) ready to hand over.
    bool hasDecoded(const std::string& assetPath) const;

    // The picture file as a surface: the browser's pixels where it has them, else decoded
    // here. Null, with SDL_image's error, when the file cannot be read. A picture's pixels are
    // handed out once; a second load decodes the file.
    SDL_Surface* load(const std::string& file) const;

  private:
    // Takes the browser's picture for `file` aside: false when it has none.
    bool takeSize(const std::string& file, int& width, int& height) const;

    std::string prefix_;  // the root with its '/'
};

}  // namespace lv
