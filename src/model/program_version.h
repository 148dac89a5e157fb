#pragma once
// The program's version as the files carry it: major, minor and revision,
// written "2.24" (no point between minor and revision).

#include <string>

namespace tarvelo {

inline constexpr int Version_Major = 2;
inline constexpr int Version_Minor = 2;
inline constexpr int Version_Revision = 4;

inline std::string Version_Text() {
    return std::to_string(Version_Major) + "." + std::to_string(Version_Minor) + std::to_string(Version_Revision);
}

}  // namespace tarvelo
