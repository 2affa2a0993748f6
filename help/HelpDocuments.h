// The help documents shipped beside the program and the About tab's link
// controls, whose names and addresses come from the links file.
#pragma once

#include <array>

namespace dv {

inline constexpr const char* kGuideDocument = "Druvalo_Guide.txt";
inline constexpr const char* kVersionHelpDocument = "VersionHelp.txt";
inline constexpr const char* kDemoHelpDocument = "READ_ME.txt";

// The file beside the program that names the About tab's links.
inline constexpr const char* kLinksFileName = "links.ini";

// The link labels whose captions the links file may change.
inline constexpr std::array<const char*, 6> kLinkLabels = {"Label8", "Label11", "Label12", "Label13", "Label23", "Label29"};

} // namespace dv
