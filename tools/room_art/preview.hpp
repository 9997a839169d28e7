// Reads the written pictures back the way the room scene shows them: for looking at a room
// and for checking that stills, sprite frames and the big picture line up.
#pragma once

#include "art.hpp"

#include <filesystem>

namespace room_art {

// Composes the left page from the written files: the big picture, the still pictures and the
// first pattern picture; with frame > 0 every sprite is shown at that frame (clamped to its
// count) in place of its still. Writes a 512 x 768 PNG.
bool write_preview(const RoomArt& room, const std::filesystem::path& assets, int frame,
                   const std::filesystem::path& out);

// Checks names and pixel sizes of every file of the room, and that each sprite's first frame
// shows what is under it before the tap. Prints each problem; returns the number found.
int check_room(const RoomArt& room, const std::filesystem::path& assets);

}  // namespace room_art
