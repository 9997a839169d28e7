#pragma once

#include <array>
#include <string_view>

namespace lv::scene {

// Scene names are exact texts; a room's name is also its asset folder and its progress row.
inline constexpr const char* kMenu = "menu";
inline constexpr const char* kLivingHall = "Living Hall";
inline constexpr const char* kBedroom = "Bedroom";
inline constexpr const char* kBathroom = "Bathroom";
inline constexpr const char* kKitchen = "Kitchen";
inline constexpr const char* kGarden = "Garden";
inline constexpr const char* kQuiz = "quizNew";
inline constexpr const char* kQuizResult = "quizResult";
inline constexpr const char* kShareScreen = "mainScreen";

// In the order in which the menu unlocks them.
inline constexpr std::array<const char*, 5> kRooms = {kLivingHall, kBedroom, kBathroom, kKitchen,
                                                      kGarden};

}  // namespace lv::scene
