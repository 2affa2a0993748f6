#pragma once

#include <string>

namespace dv {

class MainWindow;

// The transcript line of `show NAME`: "state NAME key=value ...".
std::string showControl(MainWindow& form, const std::string& name);

} // namespace dv
