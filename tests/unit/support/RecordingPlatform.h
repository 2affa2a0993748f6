// A platform for unit tests: records what the program shows and starts, and
// answers dialogs from queues.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/Platform.h"

namespace dv::test {

// Each override appends what it was given to a public vector that the test reads afterwards.
// Dialogs that need an answer take the front of a deque that the test fills beforehand, and fall
// back to a fixed reply when that deque is empty.
class RecordingPlatform : public Platform {
public:
    Answer message(const MessageSpec& box) override {
        messages.push_back(box);
        // An OK-only box always answers OK and leaves the queue untouched. Any other box takes the
        // next queued answer, or its own defaultButton when none is queued; for example, a Yes/No
        // box with an empty queue returns its defaultButton.
        if (box.buttons == Buttons::OK || answers.empty()) return box.buttons == Buttons::OK ? Answer::OK : box.defaultButton;
        Answer a = answers.front();
        answers.pop_front();
        return a;
    }
    std::string inputBox(const std::string& prompt, const std::string&, const std::string&) override {
        prompts.push_back(prompt);
        // An empty queue yields an empty string.
        if (inputs.empty()) return {};
        std::string t = inputs.front();
        inputs.pop_front();
        return t;
    }
    std::string openFile(const std::string&, const std::string& filter, const std::string& initial) override {
        // The filter and the initial name are joined with "|" so that one string shows both; the
        // title is not recorded.
        fileDialogs.push_back(filter + "|" + initial);
        if (files.empty()) return {};
        std::string t = files.front();
        files.pop_front();
        return t;
    }
    RegistryValue readRegistry(const std::string&, const std::string&) override { return registry; }
    DateTime now() override { return clock; }
    // The text is fixed, whatever date is passed in.
    std::string longDate(const DateTime&) override { return "Friday, December 06, 2002"; }
    bool otherInstanceRunning() override { return otherInstance; }
    bool startProgram(const std::string& commandLine, const std::string& folder) override {
        // Recorded as "commandLine @ folder"; the result is whatever startResult holds.
        started.push_back(commandLine + " @ " + folder);
        return startResult;
    }
    bool shellOpen(const std::string& address) override {
        opened.push_back(address);
        return shellOpenResult;
    }
    void showText(const std::string& title, const std::string& path, const std::string& text) override {
        viewed.push_back({title, path, text});
    }
    // Each call is stored as a pair: the keys, and whether the caller asked to wait.
    void sendKeys(const std::string& keys, bool wait) override { keystrokes.push_back({keys, wait}); }
    MachineInfo machine() override { return machineInfo; }
    std::string systemRoot() override { return root; }

    std::vector<MessageSpec> messages;
    std::deque<Answer> answers;
    std::vector<std::string> prompts;
    std::deque<std::string> inputs;
    std::vector<std::string> fileDialogs;
    std::deque<std::string> files;
    RegistryValue registry;
    std::string root;  // where installed games are looked for; none when empty
    DateTime clock;
    // Defaults that tests may overwrite before the code under test asks for them.
    MachineInfo machineInfo{"Test CPU", 2, 4096, "Test OS"};
    bool otherInstance = false;
    std::vector<std::string> started;
    bool startResult = true;
    std::vector<std::string> opened;
    bool shellOpenResult = true;
    struct Viewed {
        std::string title, path, text;
    };
    std::vector<Viewed> viewed;
    std::vector<std::pair<std::string, bool>> keystrokes;
};

} // namespace dv::test
