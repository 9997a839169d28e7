#pragma once

#include <string>

namespace lv {

class AppContext;
struct Language;

// The texts of the parental gate and the parent area in one language.
struct GrownUpTexts {
    const char* forGrownUps;  // the info pop-up's button, the gate's and the area's heading
    const char* pleaseType;   // put in front of the number in words
    const char* restSign;     // while the gate's keys rest after a wrong answer
    const char* music;
    const char* sounds;
    const char* banner;
    const char* keepShape;  // the frame fitted inside the screen rather than stretched over it
    const char* reset;
    const char* resetQuestion;
    const char* resetConfirm;
    const char* resetCancel;
    const char* notSaved;  // the parent area's line while progress cannot be stored
};

// The shipped languages' texts, for the table of languages.
namespace grown_up_texts {
extern const GrownUpTexts kEnglish;
extern const GrownUpTexts kMalay;
extern const GrownUpTexts kChinese;
}  // namespace grown_up_texts

const GrownUpTexts& grownUpTexts(const Language& language);

// What the gate asks: "Please type three hundred and forty-seven", "Sila taip tiga ratus empat
// puluh tujuh", "请输入三百四十七".
std::string gateQuestion(int number, const Language& language);

// The grown-up's language: the system's, not the one the child chose for the rooms.
const Language& grownUpLanguage(AppContext& ctx);

}  // namespace lv
