#include "ui/qt/ChartKit.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace dv {

namespace {

struct Loaded {
    bool tried = false;
    ChartKit* kit = nullptr;
    QString error;
    QString folder;  // empty: the program's folder
};

Loaded& loaded() {
    static Loaded state;
    return state;
}

} // namespace

ChartKit* chartKit(QString& error) {
    Loaded& state = loaded();
    if (!state.tried) {
        state.tried = true;
        const QString folder = state.folder.isEmpty() ? QCoreApplication::applicationDirPath() : state.folder;
        // The library stays loaded for the rest of the run: the charts and
        // views it made live in it.
        auto* library = new QLibrary(QDir(folder).filePath("druvalo_charts"));
        auto factory = reinterpret_cast<ChartKitFactory>(library->resolve(kChartKitFactory));
        state.kit = factory ? factory() : nullptr;
        if (!state.kit) {
            state.error = "the chart module could not be loaded (" + library->errorString() + ")";
            library->unload();
            delete library;
        }
    }
    error = state.error;
    return state.kit;
}

void setChartModuleFolder(const QString& folder) {
    Loaded& state = loaded();
    state.folder = folder;
    state.tried = false;
    state.kit = nullptr;
    state.error.clear();
}

} // namespace dv
