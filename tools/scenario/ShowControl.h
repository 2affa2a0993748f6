#pragma once

#include <string>

namespace dv {

class Form1;

// The transcript line of `show NAME`: "state NAME key=value ...".
std::string showControl(Form1& form, const std::string& name);

} // namespace dv
