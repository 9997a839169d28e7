#pragma once

#include <array>

#include "platform/engine/geometry.h"

// Every picture of the app that does not come from a room's own tables or word list, with the
// size it is made at on the canvas (its pixel size at 1x). Scenes place these constants; the
// asset manifest lists them, so a picture the code names is a picture the shipped assets are
// checked for. A picture shown at several sizes is made at the largest.
namespace lv::pictures {

struct Picture {
    const char* path;
    Size size;
};

// The open book shared by the rooms, the quiz and the share screen.
inline constexpr Picture kRightPage{"rightpage.png", {512, 768}};
inline constexpr Picture kBinder{"binder.png", {61, 768}};
inline constexpr Picture kMenuButton{"mainMenuButton.png", {185.33, 74.7}};
inline constexpr Picture kMenuButtonPressed{"mainMenuButton-Over.png", {185.33, 74.7}};
inline constexpr Picture kLanguageButton{"changeLanguage.png", {195.6, 78.8}};
inline constexpr Picture kLanguageButtonPressed{"changeLanguage-Over.png", {195.6, 78.8}};
inline constexpr Picture kMakerLogo{"quorvixLogo.png", {278.57, 71.43}};
inline constexpr Picture kHouseBanner{"houseBanner.png", {300, 40}};

// Menu, its first-run tutorial, its info pop-up, and the room tutorial's pictures.
inline constexpr Picture kInfoButton{"Menu/info_button.png", {50, 50}};
inline constexpr Picture kInfoButtonPressed{"Menu/info_button_click.png", {50, 50}};
inline constexpr Picture kFacebookButton{"Menu/facebook_button.png", {50, 50}};
inline constexpr Picture kMenuTutorial{"Menu/Mainmenu_tutorial.png", {1024, 768}};
inline constexpr Picture kArrow{"Menu/arrow.png", {150, 150}};
inline constexpr Picture kCircle{"Menu/circle.png", {171.4, 171.4}};
inline constexpr Picture kInfoPanel{"Menu/pop_up.png", {477.33, 333.33}};
inline constexpr Picture kInfoClose{"Menu/close_button.png", {50, 50}};
inline constexpr Picture kInfoClosePressed{"Menu/close_button_click.png", {50, 50}};
inline constexpr Picture kOtherApps{"Menu/otherapps.png", {296.75, 100}};
inline constexpr Picture kOtherAppsPressed{"Menu/otherapps_click.png", {296.75, 100}};
inline constexpr Picture kRoomTutorial{"Menu/Scene_tutorial.png", {1024, 768}};
inline constexpr Picture kArrow2{"Menu/arrow2.png", {150, 150}};
inline constexpr Picture kArrow3{"Menu/arrow3.png", {150, 150}};

// The parental gate and the parent area.
inline constexpr Picture kGrownUpButton{"Menu/grownup_button.png", {144, 44}};
inline constexpr Picture kGrownUpButtonPressed{"Menu/grownup_button_click.png", {144, 44}};
inline constexpr Picture kGrownUpPanel{"Menu/grownup_panel.png", {560, 420}};
inline constexpr Picture kGateKey{"Menu/gate_key.png", {80, 80}};
inline constexpr Picture kGateKeyPressed{"Menu/gate_key_click.png", {80, 80}};
inline constexpr Picture kToggleOn{"Menu/toggle_on.png", {96, 48}};
inline constexpr Picture kToggleOnPressed{"Menu/toggle_on_click.png", {96, 48}};
inline constexpr Picture kToggleOff{"Menu/toggle_off.png", {96, 48}};
inline constexpr Picture kToggleOffPressed{"Menu/toggle_off_click.png", {96, 48}};
inline constexpr Picture kResetButton{"Menu/reset_button.png", {200, 60}};
inline constexpr Picture kResetButtonPressed{"Menu/reset_button_click.png", {200, 60}};
inline constexpr Picture kKeepButton{"Menu/keep_button.png", {200, 60}};
inline constexpr Picture kKeepButtonPressed{"Menu/keep_button_click.png", {200, 60}};

// Quiz and result.
inline constexpr Picture kQuizPage{"quiz/quizpage.png", {1024, 768}};
inline constexpr Picture kQuizQuestion{"quiz/quiz_question.png", {450, 150}};
inline constexpr Picture kQuizFrame{"quiz/quiz_frame.png", {360, 340}};
inline constexpr Picture kArrowLeft{"quiz/arrow_left.png", {100, 50}};
inline constexpr Picture kArrowLeftPressed{"quiz/arrow_left_click.png", {100, 50}};
inline constexpr Picture kArrowRight{"quiz/arrow_right.png", {100, 50}};
inline constexpr Picture kArrowRightPressed{"quiz/arrow_right_click.png", {100, 50}};
inline constexpr Picture kQuizNumber{"quiz/quiz_number.png", {80, 80}};
inline constexpr Picture kAnswer{"quiz/quiz_answer.png", {301.67, 121}};
inline constexpr Picture kAnswerIdle{"quiz/quiz_answer_click.png", {301.67, 121}};
inline constexpr Picture kTick{"quiz/tick.png", {90.91, 90.91}};
inline constexpr Picture kCross{"quiz/cross.png", {100, 100}};

// Share screen and congratulations pop-up.
inline constexpr Picture kPopupPanel{"SharePopup/pop_upbg.png", {520, 380}};
inline constexpr Picture kPopupClose{"SharePopup/close_button.png", {50, 50}};
inline constexpr Picture kPopupClosePressed{"SharePopup/close_button_click.png", {50, 50}};
inline constexpr Picture kCongratulations{"SharePopup/congratulations.png", {380, 95}};
inline constexpr Picture kShareButton{"SharePopup/shareFacebook.png", {260, 70}};
inline constexpr Picture kShareButtonPressed{"SharePopup/shareFacebook_click.png", {260, 70}};
inline constexpr Picture kStatusBox{"SharePopup/statusBackground.png", {720, 160}};

// Full-screen and big pictures also ship at twice their size.
inline constexpr std::array kFixed{
    kRightPage,
    kBinder,
    kMenuButton,
    kMenuButtonPressed,
    kLanguageButton,
    kLanguageButtonPressed,
    kMakerLogo,
    kHouseBanner,
    kInfoButton,
    kInfoButtonPressed,
    kFacebookButton,
    kMenuTutorial,
    kArrow,
    kCircle,
    kInfoPanel,
    kInfoClose,
    kInfoClosePressed,
    kOtherApps,
    kOtherAppsPressed,
    kRoomTutorial,
    kArrow2,
    kArrow3,
    kGrownUpButton,
    kGrownUpButtonPressed,
    kGrownUpPanel,
    kGateKey,
    kGateKeyPressed,
    kToggleOn,
    kToggleOnPressed,
    kToggleOff,
    kToggleOffPressed,
    kResetButton,
    kResetButtonPressed,
    kKeepButton,
    kKeepButtonPressed,
    kQuizPage,
    kQuizQuestion,
    kQuizFrame,
    kArrowLeft,
    kArrowLeftPressed,
    kArrowRight,
    kArrowRightPressed,
    kQuizNumber,
    kAnswer,
    kAnswerIdle,
    kTick,
    kCross,
    kPopupPanel,
    kPopupClose,
    kPopupClosePressed,
    kCongratulations,
    kShareButton,
    kShareButtonPressed,
    kStatusBox,
};
inline constexpr std::array kWithDoubleSize{kRightPage, kBinder, kMenuTutorial, kRoomTutorial,
                                            kQuizPage};

}  // namespace lv::pictures
