// Turns a room's drawings into the shipped pictures and its word list.
#pragma once

#include "art.hpp"

#include <filesystem>

namespace room_art {

// Pixel size of a picture of the given canvas size: rounded, x.5 up.
int pixels(double canvasSize);

// Writes every picture and the word list of one room under assets/<room name>/, and the
// room's quiz pictures under assets/quiz/. Returns false when a file could not be written.
bool render_room(const RoomArt& room, const std::filesystem::path& assets);

}  // namespace room_art
