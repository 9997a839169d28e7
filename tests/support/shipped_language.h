#pragma once

#include "scenes/languages/shipped_languages.h"

namespace lv::test {

// A shipped language by its stored value (3 English, 4 Malay, 5 Chinese), as the tests name
// them; any other value gives English, as the app reads it.
inline const Language& shipped(int storedValue) {
    return shippedLanguages().fromStored(storedValue);
}

}  // namespace lv::test
