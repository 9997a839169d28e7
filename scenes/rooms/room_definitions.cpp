/*
 * Finds a room by exact name; the list calls every definition function first, so one lookup builds
 * all five.
 */
#include "scenes/rooms/room_definition.h"

namespace lv {

const RoomDefinition* findRoomDefinition(const std::string& roomName) {
    for (const RoomDefinition* def :
         {&livingHallDefinition(), &bedroomDefinition(), &bathroomDefinition(),
          &kitchenDefinition(), &gardenDefinition()}) {
        if (def->name == roomName) return def;
    }
    return nullptr;
}

}  // namespace lv
