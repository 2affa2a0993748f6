#include "results/ExcelPath.h"

#include <algorithm>
#include <cctype>

#include "platform/FileSystem.h"
#include "platform/Paths.h"

namespace dv {

namespace {

constexpr const char* kPathFile = "e_path.ini";

bool sameIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

void showPath(App& app, const std::string& path) {
    if (app.view.has("ExcelPathTextBox")) app.view.setText("ExcelPathTextBox", path);
}

} // namespace

const std::vector<std::string>& acceptedSpreadsheetNames() {
#ifdef _WIN32
    static const std::vector<std::string> names{"EXCEL.EXE"};
#else
    static const std::vector<std::string> names{"EXCEL.EXE", "localc", "libreoffice", "soffice", "gnumeric"};
#endif
    return names;
}

bool spreadsheetPathAccepted(const std::string& path) {
    if (path.empty() || path.find_first_of("*?") != std::string::npos) return false;
    auto found = listFiles(path);
    if (found.empty()) return false;
    const std::string& name = found.front();
    // The listing matches without regard to case; the name asked for must be
    // that file itself (a folder path would list its first file instead).
    if (!sameIgnoringCase(name, fileNameOf(path))) return false;
    const auto& ok = acceptedSpreadsheetNames();
    return std::find(ok.begin(), ok.end(), name) != ok.end();
}

bool locateSpreadsheet(App& app, const std::string& firstMessage, std::string& path) {
    const std::string& folder = app.install.appFolder;
    if (existsExact(folder, kPathFile)) {
        std::vector<std::string> lines;
        if (readLines(folder + kPathFile, lines) && !lines.empty() && spreadsheetPathAccepted(lines.front())) {
            path = lines.front();
            showPath(app, path);
            return true;
        }
    }
    for (;;) {
        MessageSpec first;
        first.text = firstMessage;
        first.title = app.profile.appTitle;
        app.platform.message(first);

        std::string chosen = app.platform.openFile("CommonDialog3", "EXCEL.EXE", "");
        if (spreadsheetPathAccepted(chosen)) {
            std::string error;
            if (!writeFileAtomic(folder + kPathFile, joinCrlf({chosen}), &error))
                app.say("The spreadsheet program's path could not be saved in " + folder + kPathFile + " (" + error +
                        "); it will be asked for again next time.");
            path = chosen;
            showPath(app, path);
            return true;
        }

        MessageSpec retry;
        retry.text = "The path you have selected is invalid, try agin?";
        retry.title = "INVALID EXCEL.EXE PATH";
        retry.buttons = Buttons::YesNo;
        retry.icon = Icon::Critical;
        retry.defaultButton = Answer::No;
        if (app.platform.message(retry) != Answer::Yes) return false;
    }
}

} // namespace dv
