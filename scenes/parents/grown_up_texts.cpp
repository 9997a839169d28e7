#include "scenes/parents/grown_up_texts.h"

#include "scenes/common/app_context.h"
#include "scenes/common/language.h"
#include "scenes/parents/number_words.h"

namespace lv {

namespace {

constexpr GrownUpTexts kEnglish{
    .forGrownUps = "For grown-ups",
    .pleaseType = "Please type ",
    .music = "Music",
    .sounds = "Sounds and spoken words",
    .banner = "Banner in the rooms",
    .reset = "Reset progress",
    .resetQuestion =
        "Start again from the first room? Every other room and the quiz will be "
        "locked again.",
    .resetConfirm = "Reset",
    .resetCancel = "Cancel",
};

constexpr GrownUpTexts kMalay{
    .forGrownUps = "Untuk orang dewasa",
    .pleaseType = "Sila taip ",
    .music = "Muzik",
    .sounds = "Bunyi dan sebutan",
    .banner = "Sepanduk dalam bilik",
    .reset = "Set semula",
    .resetQuestion = "Mula semula dari bilik pertama? Bilik lain dan kuiz akan dikunci semula.",
    .resetConfirm = "Set semula",
    .resetCancel = "Batal",
};

constexpr GrownUpTexts kChinese{
    .forGrownUps = "家长专区",
    .pleaseType = "请输入",
    .music = "音乐",
    .sounds = "音效和读音",
    .banner = "房间里的横幅",
    .reset = "重置进度",
    .resetQuestion = "从第一个房间重新开始吗？其他房间和测验将重新锁上。",
    .resetConfirm = "重置",
    .resetCancel = "取消",
};

}  // namespace

const GrownUpTexts& grownUpTexts(int languageIndex) {
    if (languageIndex == language::kMalay) return kMalay;
    if (languageIndex == language::kChinese) return kChinese;
    return kEnglish;
}

std::string gateQuestion(int number, int languageIndex) {
    return grownUpTexts(languageIndex).pleaseType + numberInWords(number, languageIndex);
}

int storedLanguage(AppContext& ctx) {
    auto store = ctx.openProgress();
    std::optional<double> stored;
    if (store->hasRow("languageValue")) stored = store->readValue("languageValue");
    return language::fromStored(stored);
}

}  // namespace lv
