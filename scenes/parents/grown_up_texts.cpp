/*
 * Holds the grown-ups' texts in each shipped language and finds the right set for a language. Each
 * language record points at its set, so the lookup needs no list of languages here, and the gate's
 * question is put together from that set and the number in words.
 */
#include "scenes/parents/grown_up_texts.h"

#include "scenes/common/app_context.h"
#include "scenes/common/language.h"
#include "scenes/parents/number_words.h"

namespace lv {

namespace grown_up_texts {

// The number's words follow pleaseType directly, so its trailing space is part of the text; the
// Chinese one has none, as no space is wanted there.
constexpr GrownUpTexts kEnglish{
    .forGrownUps = "For grown-ups",
    .pleaseType = "Please type ",
    .restSign = "A short pause, then try again",
    .music = "Music",
    .sounds = "Sounds and spoken words",
    .banner = "Banner in the rooms",
    .keepShape = "Keep the pictures' shape",
    .reset = "Reset progress",
    .resetQuestion =
        "Start again from the first room? Every other room and the quiz will be "
        "locked again.",
    .resetConfirm = "Reset",
    .resetCancel = "Cancel",
    .notSaved =
        "Progress is not being saved on this device: it will be lost when the app "
        "is closed.",
};

constexpr GrownUpTexts kMalay{
    .forGrownUps = "Untuk orang dewasa",
    .pleaseType = "Sila taip ",
    .restSign = "Rehat sebentar, kemudian cuba lagi",
    .music = "Muzik",
    .sounds = "Bunyi dan sebutan",
    .banner = "Sepanduk dalam bilik",
    .keepShape = "Kekalkan bentuk gambar",
    .reset = "Set semula",
    .resetQuestion = "Mula semula dari bilik pertama? Bilik lain dan kuiz akan dikunci semula.",
    .resetConfirm = "Set semula",
    .resetCancel = "Batal",
    .notSaved =
        "Kemajuan tidak disimpan pada peranti ini: ia akan hilang apabila aplikasi "
        "ditutup.",
};

constexpr GrownUpTexts kChinese{
    .forGrownUps = "家长专区",
    .pleaseType = "请输入",
    .restSign = "稍等一下，然后再试",
    .music = "音乐",
    .sounds = "音效和读音",
    .banner = "房间里的横幅",
    .keepShape = "保持图片的比例",
    .reset = "重置进度",
    .resetQuestion = "从第一个房间重新开始吗？其他房间和测验将重新锁上。",
    .resetConfirm = "重置",
    .resetCancel = "取消",
    .notSaved = "进度没有保存在这台设备上：关闭应用后将会丢失。",
};

}  // namespace grown_up_texts

// The pointer is followed unchecked, so a language added later must come with its texts.
const GrownUpTexts& grownUpTexts(const Language& language) {
    return *language.grownUpTexts;
}

std::string gateQuestion(int number, const Language& language) {
    return grownUpTexts(language).pleaseType + numberInWords(number, language);
}

// Goes by the language the system reports for the user, not by ctx.spokenLanguage, so the two can
// differ.
const Language& grownUpLanguage(AppContext& ctx) {
    return ctx.languages.fromSystemName(ctx.services.system.userLanguage());
}

}  // namespace lv
