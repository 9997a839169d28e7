#pragma once

#include "picture.h"

#include <string>
#include <vector>

namespace ui_art {

// Each adds the pictures of one area of the app to the list of jobs.
void addBookPictures(std::vector<PictureJob>& jobs);  // binder, pages, top buttons, brand
void addMenuPictures(std::vector<PictureJob>& jobs);  // "Menu/" background, buttons, pop-up
// "Menu/" room buttons, each a view of its room composed from the room pictures already under
// assetsDir; returns the number of rooms whose pictures could not be read.
int addRoomCards(std::vector<PictureJob>& jobs, const std::string& assetsDir);
void addTutorialPictures(std::vector<PictureJob>& jobs);  // veils, arrows, ring
void addQuizPictures(std::vector<PictureJob>& jobs);      // "quiz/"
void addSharePictures(std::vector<PictureJob>& jobs);     // "SharePopup/"
void addGrownUpPictures(std::vector<PictureJob>& jobs);   // "Menu/" parental gate, parent area
void addFindPictures(std::vector<PictureJob>& jobs);      // the listening game's button, star

}  // namespace ui_art
