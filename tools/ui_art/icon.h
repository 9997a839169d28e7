#pragma once

#include <string>
#include <vector>

#include "picture.h"

namespace ui_art {

// The window's icon, shipped with the assets as "appIcon.png".
void addAppIcon(std::vector<PictureJob>& jobs);

// The desktop's icons under `dir`: 48x48/, 128x128/ and 256x256/ NAME.png and scalable/
// NAME.svg, as the icon theme lays them out. Returns the number of failures.
int writeDesktopIcons(const std::string& dir, const std::string& name);

}  // namespace ui_art
