#pragma once

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

namespace ui_art {

// Draws a picture in its 1x pixel coordinates; the writer scales the context for "@2x".
using DrawFn = std::function<void(cairo_t* cr, double width, double height)>;

struct PictureJob {
    std::string path;  // relative to the assets folder, e.g. "Menu/arrow.png"
    double canvasWidth = 0;
    double canvasHeight = 0;
    bool withDoubleSize = false;  // also write "<name>@2x.png" at twice the pixel size
    DrawFn draw;
};

// Canvas points rounded half up: a 390.5-point picture is 391 pixels wide.
int pixelSize(double canvasPoints);

// Writes every job (and its "@2x" twin) under assetsDir; returns the number of failures.
int writePictures(const std::string& assetsDir, const std::vector<PictureJob>& jobs);

}  // namespace ui_art
