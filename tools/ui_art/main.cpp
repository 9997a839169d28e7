// Writes the menu, book, quiz and sharing pictures of Lumavoc into an assets folder, or with
// --icons the desktop's icons of the app into an icon folder.
#include "art.h"
#include "icon.h"

#include <iostream>
#include <string>

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--icons") {
        const int failures = ui_art::writeDesktopIcons(argv[2], "com.quorvix.Lumavoc");
        return failures == 0 ? 0 : 1;
    }
    if (argc != 2) {
        std::cerr << "usage: ui_art ASSETS_DIR\n       ui_art --icons ICONS_DIR\n";
        return 2;
    }
    std::vector<ui_art::PictureJob> jobs;
    ui_art::addBookPictures(jobs);
    ui_art::addMenuPictures(jobs);
    const int missingRooms = ui_art::addRoomCards(jobs, argv[1]);
    ui_art::addTutorialPictures(jobs);
    ui_art::addQuizPictures(jobs);
    ui_art::addSharePictures(jobs);
    ui_art::addGrownUpPictures(jobs);
    ui_art::addFindPictures(jobs);
    ui_art::addAppIcon(jobs);
    const int failures = ui_art::writePictures(argv[1], jobs) + missingRooms;
    std::cerr << "ui_art: " << jobs.size() << " pictures, " << failures << " failed\n";
    return failures == 0 ? 0 : 1;
}
