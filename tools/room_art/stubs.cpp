/*
 * Supplies Kitchen and Garden rooms with a name and an empty background.
 */
#include "art.hpp"
namespace room_art {
static RoomArt stub(const char* n){ RoomArt r; r.name=n; r.background=[](const Ctx&){}; return r;}
RoomArt make_kitchen(){return stub("Kitchen");}
RoomArt make_garden(){return stub("Garden");}
}
