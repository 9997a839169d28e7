#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace lv::scene {

// The rooms of the house. A room's name is its scene name, its asset folder and its progress
// row alike.
inline constexpr const char* kLivingHall = "Living Hall";
inline constexpr const char* kBedroom = "Bedroom";
inline constexpr const char* kBathroom = "Bathroom";
inline constexpr const char* kKitchen = "Kitchen";
inline constexpr const char* kGarden = "Garden";

// Every room, in the order in which the menu unlocks them.
inline constexpr std::array<const char*, 5> kRooms = {kLivingHall, kBedroom, kBathroom, kKitchen,
                                                      kGarden};

// Whether `order` names every room exactly once. The store's first run and the menu take the
// rooms in orders of their own; this keeps those lists to the same rooms.
template <std::size_t N>
constexpr bool namesEveryRoomOnce(const std::array<const char*, N>& order) {
    return std::is_permutation(order.begin(), order.end(), kRooms.begin(), kRooms.end(),
                               [](std::string_view a, std::string_view b) { return a == b; });
}

}  // namespace lv::scene
