#include <string>

#include "ui/Handlers.h"

namespace dv {

namespace {

// Mirrors a volume slider into its display box, which stays disabled.
void mirror(App& app, const char* slider, const char* box) {
    showInDisabledBox(app.view, box, std::to_string(app.view.value(slider)));
}

void hideExcelPanel(App& app) {
    if (app.view.has("EXCELFRAME")) app.view.setVisible("EXCELFRAME", false);
}

} // namespace

void HScroll3_Change(App& app) { mirror(app, "HScroll3", "Sound"); }
void HScroll4_Change(App& app) { mirror(app, "HScroll4", "Music"); }

// Any choice on the main tab strip closes the spreadsheet panel.
void SSTab1_Click(App& app) { hideExcelPanel(app); }

void BACKFROMEXEL_Click(App& app) { hideExcelPanel(app); }

} // namespace dv
