// The version as version.h writes it, "1.0.0.25", for the tests that read it back elsewhere.
#pragma once

#include <string>

#include "resources/version.h"

inline std::u16string VersionNumber() {
    const std::string number =
        std::to_string(BREVANT_VERSION_MAJOR) + "." + std::to_string(BREVANT_VERSION_MINOR) + "." +
        std::to_string(BREVANT_VERSION_PATCH) + "." + std::to_string(BREVANT_VERSION_BUILD);
    return std::u16string(number.begin(), number.end());
}
