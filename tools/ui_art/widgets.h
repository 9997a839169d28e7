#pragma once

#include "paint.h"
#include "picture.h"

#include <string>
#include <vector>

namespace ui_art {

// A chunky rounded button with a darker lip under its face; its centre stays plain for a label.
void pillButton(cairo_t* cr, double x, double y, double w, double h, Rgb face, double radius = -1);

// A round badge button with a lip, as the info and close buttons.
void roundButton(cairo_t* cr, double cx, double cy, double r, Rgb face);

// Light paper with faint fibres; `seed` keeps the texture the same on every run.
void paperSheet(cairo_t* cr, double x, double y, double w, double h, double radius,
                std::uint32_t seed);

// A fat, slightly curved arrow from (x0, y0) to its tip at (x1, y1).
void fatArrow(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb fill);

// A little house, used on the menu button and the banner.
void houseIcon(cairo_t* cr, double cx, double cy, double size, Rgb wall, Rgb roof);

// The pop-up panel: a deep teal board in a cream rim, for white text.
void drawPanel(cairo_t* cr, double w, double h);

// A round tomato button with a white cross.
void drawCloseButton(cairo_t* cr, double w, double h);

// Adds "normal" and its pressed twin, the pressed one darker and 3 points lower.
void addButtonPair(std::vector<PictureJob>& jobs, const std::string& normalPath,
                   const std::string& pressedPath, double w, double h, bool withDoubleSize,
                   const DrawFn& draw);

}  // namespace ui_art
