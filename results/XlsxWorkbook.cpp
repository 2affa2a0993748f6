#include "results/XlsxWorkbook.h"

#include "platform/Module.h"
#include "results/WorkbookModule.h"

namespace dv {

namespace {

struct WorkbookModule {
    std::string folder;  // empty: the running program's folder
    XlsxWriteFunction write = nullptr;
};

WorkbookModule& workbookModule() {
    static WorkbookModule module;
    return module;
}

} // namespace

bool writeXlsxWorkbook(const std::string& path, const std::map<std::pair<int, int>, std::string>& cells,
                       std::string& error) {
    // The writer and the libraries it needs are a module of their own,
    // loaded the first time a workbook is written: the programs do not load
    // them at start. A module that could not be loaded is tried again the
    // next time.
    WorkbookModule& module = workbookModule();
    if (!module.write) {
        const std::string folder = module.folder.empty() ? runningProgramFolder() : module.folder;
        std::string why;
        module.write = reinterpret_cast<XlsxWriteFunction>(
            loadModuleFunction(folder + moduleFileName("druvalo_workbook"), kXlsxWriteFunction, why));
        if (!module.write) {
            error = "the workbook module could not be loaded (" + why + ")";
            return false;
        }
    }
    return module.write(path, cells, error);
}

void setWorkbookModuleFolder(const std::string& folder) {
    workbookModule() = WorkbookModule{folder, nullptr};
}

} // namespace dv
