// The platform services of the desktop programs, on Qt.
#pragma once

#include <QString>
#include <memory>

#include "platform/Platform.h"

class QLockFile;
class QTimer;
class QWidget;

namespace dv {

class QtPlatform : public Platform {
public:
    QtPlatform();
    ~QtPlatform() override;

    void setOwner(QWidget* owner) { owner_ = owner; }

    Answer message(const MessageSpec& box) override;
    std::string inputBox(const std::string& prompt, const std::string& title, const std::string& defaultText) override;
    std::string openFile(const std::string& dialogName, const std::string& filter,
                         const std::string& initialFolder) override;
    RegistryValue readRegistry(const std::string& key, const std::string& valueName) override;
#ifndef _WIN32
    std::string systemRoot() override { return "/"; }
#endif
    DateTime now() override;
    std::string longDate(const DateTime& t) override;
    bool otherInstanceRunning() override;
    // The lock file an instance of this program holds while it runs: in the
    // temporary folder, named by the program's path and the user's home, so
    // each program folder and each user has its own.
    static QString instanceLockPath();
    bool startProgram(const std::string& commandLine, const std::string& workingFolder) override;
    bool shellOpen(const std::string& address) override;
    void showText(const std::string& title, const std::string& path, const std::string& text) override;
    void sendKeys(const std::string& keys, bool wait) override;
    std::unique_ptr<WatchedProgram> startWatched(const std::string& commandLine,
                                                 const std::string& workingFolder) override;
    double seconds() override;
    void startTicks(std::function<void()> tick) override;
    void stopTicks() override;

private:
    std::unique_ptr<QTimer> ticker_;
    QWidget* owner_ = nullptr;
    std::unique_ptr<QLockFile> instanceLock_;
};

} // namespace dv
