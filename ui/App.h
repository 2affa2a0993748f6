// Everything a command handler works with: the edition's profile, the platform
// services, the window, and the located installation.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "install/GameInstall.h"
#include "platform/Platform.h"
#include "profile/GameProfile.h"
#include "ui/FormView.h"

namespace dv {

struct BenchmarkWatch;

struct App {
    App(const GameProfile& p, Platform& pl, FormView& v, std::string programFolder)
        : profile(p), platform(pl), view(v) {
        install.appFolder = std::move(programFolder);
    }
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    const GameProfile& profile;
    Platform& platform;
    FormView& view;
    GameInstall install;

    std::string pathFilePath;   // program folder + pathFile
    std::string slotPrefix;     // program folder + "User Settings/save"
    bool ended = false;         // the program has closed its windows
    // Opens the comparison view of two archived results; set by the window.
    std::function<void()> openCompareView;
    // The benchmark being watched since RUN; empty when none is.
    std::shared_ptr<BenchmarkWatch> watch;
    // Runs a command the way the window runs its handlers (a platform abort
    // is caught and reported); set by the window. Unset: runs it directly.
    std::function<void(const std::function<void(App&)>&)> runAsCommand;
    // Shows the watch panel with its progress bar at `percent`, or, with
    // none, hides it and shows the results; set by the window.
    std::function<void(std::optional<int> percent)> showWatchPanel;

    // Shows an OK message titled appTitle.
    void say(const std::string& text) const;
    // Ends the program: closes every window.
    void end();

    std::string resultsFolder() const;  // program folder + "User Results" + separator
};

} // namespace dv
