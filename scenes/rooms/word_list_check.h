#pragma once

#include "platform/services/services.h"
#include "scenes/common/language.h"
#include "scenes/rooms/room_definition.h"
#include "scenes/rooms/word_list.h"

namespace lv {

// Reads the room's word list and says on the console what the room will go without: a file
// that is missing or malformed, fewer than six items, or fields the room reads left empty (a
// word in any of `languages`). The room then opens with what there is.
WordList loadRoomWords(const Services& services, const RoomDefinition& room,
                       const Languages& languages);

}  // namespace lv
