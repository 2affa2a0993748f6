// druvalo-scenario [--edition quake3|rtcw] SCRIPT   (SCRIPT "-" reads standard input)
#include <QApplication>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>

#include "profile/GameProfile.h"
#include "tools/scenario/Harness.h"

namespace {

// The offscreen platform reports things that do not concern a scenario
// (no window manager, no runtime folder); only real failures are shown.
void quietMessages(QtMsgType type, const QMessageLogContext&, const QString& text) {
    // Only critical and fatal messages reach standard error; all others are dropped.
    if (type == QtCriticalMsg || type == QtFatalMsg) std::cerr << text.toStdString() << std::endl;
}

} // namespace

int main(int argc, char** argv) {
    qInstallMessageHandler(quietMessages);
    // Runs without a display unless the environment already chooses a Qt platform.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    std::string edition = "quake3", scriptPath;
    // --edition can be given as two words or as --edition=NAME. The first other argument is the
    // script, and any further one is a usage error.
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--edition" && i + 1 < argc) {
            edition = argv[++i];
        } else if (a.rfind("--edition=", 0) == 0) {
            // 10 is the length of "--edition=".
            edition = a.substr(10);
        } else if (scriptPath.empty()) {
            scriptPath = a;
        } else {
            std::cout << "error: usage: druvalo-scenario [--edition quake3|rtcw] SCRIPT" << std::endl;
            return 2;
        }
    }
    const dv::GameProfile* profile = dv::profileById(edition);
    if (!profile || scriptPath.empty()) {
        std::cout << "error: usage: druvalo-scenario [--edition quake3|rtcw] SCRIPT" << std::endl;
        return 2;
    }
    // Qt gets only the program name, so the script's arguments are not taken as Qt options.
    int qargc = 1;
    QApplication app(qargc, argv);
    dv::Harness harness(*profile, std::cout);
    // "-" reads the script from standard input.
    if (scriptPath == "-") return harness.run(std::cin);
    std::ifstream in(scriptPath);
    if (!in) {
        std::cout << "error: cannot read " << scriptPath << std::endl;
        return 2;
    }
    return harness.run(in);
}
