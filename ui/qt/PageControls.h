// The controls each tab's page creates, by name. The window knows them from
// the start, before a page is built (a page is built when it is first needed:
// see MainWindow). A test builds every page of both editions and checks these
// lists against what the pages create.
#pragma once

#include <string>
#include <vector>

namespace dv {

// The names of the controls the page of tab `tab` (1 to 4) creates in the
// edition `edition` ("quake3", "rtcw").
std::vector<std::string> pageControls(int tab, const std::string& edition);

} // namespace dv
