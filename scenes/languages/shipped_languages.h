#pragma once

#include "scenes/common/language.h"

namespace lv {

// The languages the app ships with: English, Malay and Chinese, stored as 3, 4 and 5.
const Languages& shippedLanguages();

}  // namespace lv
