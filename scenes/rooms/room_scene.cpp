#include "scenes/rooms/room_scene.h"

#include "scenes/stub_scene.h"

namespace lv {

std::unique_ptr<Scene> makeRoomScene(AppContext& ctx, const std::string& roomName) {
    return std::make_unique<StubScene>(ctx, roomName);
}

}  // namespace lv
