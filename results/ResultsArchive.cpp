#include "results/ResultsArchive.h"

#include <string>
#include <vector>

#include "platform/FileSystem.h"

namespace dv {

void fillResultsArchive(App& app) {
    FormView& v = app.view;
    v.clearItems("Combo_Results");
    std::string folder = app.resultsFolder();
    std::vector<std::string> entries;
    for (const auto& name : listFiles(folder)) entries.push_back(folder + name);
    v.addItem("Combo_Results", kArchiveHeader);
    v.setText("Combo_Results", kArchiveHeader);
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) v.addItem("Combo_Results", *it);
}

} // namespace dv
