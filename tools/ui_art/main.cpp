// Writes the menu, book, quiz and sharing pictures of Lumavoc into an assets folder.
#include "art.h"

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: ui_art ASSETS_DIR\n";
        return 2;
    }
    std::vector<ui_art::PictureJob> jobs;
    ui_art::addBookPictures(jobs);
    ui_art::addMenuPictures(jobs);
    ui_art::addRoomCards(jobs);
    ui_art::addTutorialPictures(jobs);
    ui_art::addQuizPictures(jobs);
    ui_art::addSharePictures(jobs);
    ui_art::addGrownUpPictures(jobs);
    const int failures = ui_art::writePictures(argv[1], jobs);
    std::cerr << "ui_art: " << jobs.size() << " pictures, " << failures << " failed\n";
    return failures == 0 ? 0 : 1;
}
