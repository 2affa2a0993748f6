// The "Compare" button of the Compile Results tab: opens the comparison view
// over the raw-data files of "User Results".
#include "results/RawDataArchive.h"
#include "ui/Handlers.h"

namespace dv {

void Compare_Click(App& app) {
    if (archivedRawDataFiles(app.resultsFolder()).empty()) {
        app.say("There are no results to compare yet: Generate Results keeps the raw data of each new report "
                "in a .csv file in " + app.resultsFolder() + ".");
        return;
    }
    if (app.openCompareView) app.openCompareView();
}

} // namespace dv
