/*
 * Turns drawing jobs into PNG files, running a job's draw function once at 1x and, if asked, again
 * on a doubled surface with a doubled scale, so it sees the same coordinates both times. A failed
 * picture is counted and the rest still run.
 */
#include "picture.h"

#include <cmath>
#include <filesystem>
#include <iostream>

namespace ui_art {
namespace {

std::string doubleSizePath(const std::string& path) {
    const auto dot = path.rfind('.');
    return path.substr(0, dot) + "@2x" + path.substr(dot);
}

bool writeOne(const std::filesystem::path& file, const PictureJob& job, int scale) {
    // Rounded before scaling, so 390.5 gives 391 and exactly 782.
    const int w = pixelSize(job.canvasWidth);
    const int h = pixelSize(job.canvasHeight);
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w * scale, h * scale);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, scale, scale);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    job.draw(cr, w, h);
    cairo_surface_flush(surface);
    std::filesystem::create_directories(file.parent_path());
    // Cairo errors stick to the context, so this one check covers the whole drawing.
    const bool ok = cairo_status(cr) == CAIRO_STATUS_SUCCESS &&
                    cairo_surface_write_to_png(surface, file.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    if (ok)
        std::cout << file.string() << "\n";  // one line per picture, for the optimiser
    else
        std::cerr << "ui_art: could not write " << file << "\n";
    return ok;
}

}  // namespace

int pixelSize(double canvasPoints) {
    return static_cast<int>(std::floor(canvasPoints + 0.5));
}

int writePictures(const std::string& assetsDir, const std::vector<PictureJob>& jobs) {
    int failures = 0;
    const std::filesystem::path root(assetsDir);
    for (const auto& job : jobs) {
        if (!writeOne(root / job.path, job, 1)) ++failures;
        if (job.withDoubleSize && !writeOne(root / doubleSizePath(job.path), job, 2)) ++failures;
    }
    return failures;
}

}  // namespace ui_art
