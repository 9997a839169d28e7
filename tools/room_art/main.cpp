// room_art: draws the five rooms' pictures, sprite sheets, icons, quiz pictures and word
// lists into an assets folder.
//   room_art <assets folder>                      write everything
//   room_art --check <assets folder>              check names, sizes and alignment
//   room_art --preview <assets folder> <frame> <out folder>   compose each room's left page
#include "preview.hpp"
#include "render.hpp"

#include <iostream>
#include <string>
#include <vector>

namespace {

std::vector<room_art::RoomArt> all_rooms() {
    using namespace room_art;
    return {make_living_hall(), make_bedroom(), make_bathroom(), make_kitchen(), make_garden()};
}

int usage() {
    std::cerr << "usage: room_art <assets folder>\n"
                 "       room_art --check <assets folder>\n"
                 "       room_art --preview <assets folder> <frame> <out folder>\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace room_art;
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 1 && args[0].rfind("--", 0) != 0) {
        bool ok = true;
        for (const RoomArt& room : all_rooms()) {
            std::cout << "drawing " << room.name << "\n";
            ok = render_room(room, args[0]) && ok;
        }
        return ok ? 0 : 1;
    }
    if (args.size() == 2 && args[0] == "--check") {
        int problems = 0;
        for (const RoomArt& room : all_rooms()) problems += check_room(room, args[1]);
        std::cout << problems << " problem(s)\n";
        return problems == 0 ? 0 : 1;
    }
    if (args.size() == 4 && args[0] == "--preview") {
        const int frame = std::stoi(args[2]);
        std::filesystem::create_directories(args[3]);
        for (const RoomArt& room : all_rooms()) {
            const auto out =
                std::filesystem::path(args[3]) / (room.name + "_" + std::to_string(frame) + ".png");
            if (!write_preview(room, args[1], frame, out)) return 1;
        }
        return 0;
    }
    return usage();
}
