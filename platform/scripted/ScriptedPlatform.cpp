#include "platform/scripted/ScriptedPlatform.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "platform/FileSystem.h"

namespace dv {

namespace {

std::string upper(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

const char* buttonsName(Buttons b) {
    switch (b) {
    case Buttons::OK: return "OK";
    case Buttons::OKCancel: return "OKCancel";
    case Buttons::YesNo: return "YesNo";
    case Buttons::YesNoCancel: return "YesNoCancel";
    case Buttons::RetryCancel: return "RetryCancel";
    case Buttons::AbortRetryIgnore: return "AbortRetryIgnore";
    }
    return "OK";
}

const char* iconName(Icon i) {
    switch (i) {
    case Icon::None: return "none";
    case Icon::Critical: return "critical";
    case Icon::Question: return "question";
    case Icon::Exclamation: return "exclamation";
    case Icon::Information: return "information";
    }
    return "none";
}

std::vector<Answer> offered(Buttons b) {
    switch (b) {
    case Buttons::OK: return {Answer::OK};
    case Buttons::OKCancel: return {Answer::OK, Answer::Cancel};
    case Buttons::YesNo: return {Answer::Yes, Answer::No};
    case Buttons::YesNoCancel: return {Answer::Yes, Answer::No, Answer::Cancel};
    case Buttons::RetryCancel: return {Answer::Retry, Answer::Cancel};
    case Buttons::AbortRetryIgnore: return {Answer::Abort, Answer::Retry, Answer::Ignore};
    }
    return {Answer::OK};
}

const char* kMonths[] = {"January", "February", "March", "April", "May", "June", "July",
                         "August", "September", "October", "November", "December"};
const char* kDays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

int weekday(int y, int m, int d) {
    // Sakamoto's method: 0 = Sunday.
    static const int t[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    if (m < 3) y -= 1;
    return (y + y / 4 - y / 100 + y / 400 + t[m - 1] + d) % 7;
}

} // namespace

std::string quoteText(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\r': out += "\\r"; break;
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        case '\b': out += "\\b"; break;
        default: out += c;
        }
    }
    return out + "\"";
}

const char* answerName(Answer a) {
    switch (a) {
    case Answer::OK: return "OK";
    case Answer::Cancel: return "Cancel";
    case Answer::Yes: return "Yes";
    case Answer::No: return "No";
    case Answer::Retry: return "Retry";
    case Answer::Abort: return "Abort";
    case Answer::Ignore: return "Ignore";
    }
    return "OK";
}

bool parseAnswer(const std::string& w, Answer& a) {
    for (Answer x : {Answer::OK, Answer::Cancel, Answer::Yes, Answer::No, Answer::Retry, Answer::Abort,
                     Answer::Ignore})
        if (w == answerName(x)) {
            a = x;
            return true;
        }
    return false;
}

void ScriptedPlatform::event(const std::string& line) {
    out_ << line << '\n';
    out_.flush();
}

void ScriptedPlatform::setRegistry(const std::string& key, const std::string& name, const RegistryValue& value) {
    registry_[upper(key) + "\n" + upper(name)] = value;
}

std::string ScriptedPlatform::leftOver() const {
    std::string s;
    if (!answers_.empty()) s += std::to_string(answers_.size()) + " answer(s) ";
    if (!inputs_.empty()) s += std::to_string(inputs_.size()) + " input(s) ";
    if (!files_.empty()) s += std::to_string(files_.size()) + " open-file answer(s) ";
    if (!s.empty()) s.pop_back();
    return s;
}

Answer ScriptedPlatform::message(const MessageSpec& box) {
    std::string line = std::string("message title=") + quoteText(box.title) + " buttons=" + buttonsName(box.buttons) +
                       " icon=" + iconName(box.icon) + " default=" + answerName(box.defaultButton);
    if (!box.helpFile.empty()) line += " help=" + quoteText(box.helpFile + "#" + std::to_string(box.helpTopic));
    line += " text=" + quoteText(box.text);
    if (box.buttons == Buttons::OK) {
        event(line + " -> OK");
        return Answer::OK;
    }
    if (answers_.empty()) {
        event(line);
        throw PlatformAbort{"no answer queued"};
    }
    Answer a = answers_.front();
    answers_.pop_front();
    auto ok = offered(box.buttons);
    if (std::find(ok.begin(), ok.end(), a) == ok.end()) {
        event(line);
        throw PlatformAbort{std::string("queued answer ") + answerName(a) + " is not offered by this box"};
    }
    event(line + " -> " + answerName(a));
    return a;
}

std::string ScriptedPlatform::takeQueued(std::deque<Queued>& queue, const std::string& line) {
    if (queue.empty()) {
        event(line);
        throw PlatformAbort{"no answer queued"};
    }
    Queued q = queue.front();
    queue.pop_front();
    if (q.cancel) {
        event(line + " -> cancel");
        return {};
    }
    event(line + " -> " + quoteText(q.text));
    return q.text;
}

std::string ScriptedPlatform::inputBox(const std::string& prompt, const std::string& title,
                                       const std::string& defaultText) {
    std::string line = "input title=" + quoteText(title) + " prompt=" + quoteText(prompt) +
                       " default=" + quoteText(defaultText);
    return takeQueued(inputs_, line);
}

std::string ScriptedPlatform::openFile(const std::string&, const std::string& filter,
                                       const std::string& initialFolder) {
    std::string line = "open-file filter=" + quoteText(filter) + " initial=" + quoteText(initialFolder);
    return takeQueued(files_, line);
}

RegistryValue ScriptedPlatform::readRegistry(const std::string& key, const std::string& valueName) {
    auto it = registry_.find(upper(key) + "\n" + upper(valueName));
    return it == registry_.end() ? RegistryValue{} : it->second;
}

std::string ScriptedPlatform::longDate(const DateTime& t) {
    char day[3];
    day[0] = static_cast<char>('0' + t.day / 10);
    day[1] = static_cast<char>('0' + t.day % 10);
    day[2] = 0;
    return std::string(kDays[weekday(t.year, t.month, t.day)]) + ", " + kMonths[(t.month + 11) % 12] + " " + day +
           ", " + std::to_string(t.year);
}

bool ScriptedPlatform::startProgram(const std::string& commandLine, const std::string& workingFolder) {
    event("start-program cwd=" + quoteText(workingFolder) + " command=" + quoteText(commandLine));
    const std::string notepad = "notepad.exe ";
    if (!desktopOpens_ && upper(commandLine.substr(0, notepad.size())) == upper(notepad)) return false;
    started_ = true;
    watched_.reset();
    lastCommand_ = commandLine;
    lastFolder_ = workingFolder;
    return true;
}

namespace {

// A watched game the script ends; the program's Stop shows as "game-stopped".
class ScriptedGame : public WatchedProgram {
public:
    ScriptedGame(std::shared_ptr<ScriptedPlatform::WatchedGame> game, ScriptedPlatform& platform)
        : game_(std::move(game)), platform_(platform) {}
    bool running(int& exitCode) override {
        if (game_->running) return true;
        exitCode = game_->exitCode;
        return false;
    }
    void endAll() override {
        if (!game_->running) return;
        game_->running = false;
        game_->exitCode = 143;  // as a game ended by SIGTERM
        platform_.event("game-stopped");
    }

private:
    std::shared_ptr<ScriptedPlatform::WatchedGame> game_;
    ScriptedPlatform& platform_;
};

} // namespace

std::unique_ptr<WatchedProgram> ScriptedPlatform::startWatched(const std::string& commandLine,
                                                               const std::string& workingFolder) {
    startProgram(commandLine, workingFolder);
    watched_ = std::make_shared<WatchedGame>();
    return std::make_unique<ScriptedGame>(watched_, *this);
}

void ScriptedPlatform::advance(int seconds, const std::function<bool()>& afterTick) {
    for (int i = 0; i < seconds; ++i) {
        seconds_ += 1;
        if (tick_) {
            auto tick = tick_;  // the tick may stop the ticker
            tick();
        }
        if (afterTick && !afterTick()) return;
    }
}

bool ScriptedPlatform::shellOpen(const std::string& address) {
    event("shell-open " + quoteText(address));
    return desktopOpens_;
}

void ScriptedPlatform::showText(const std::string& title, const std::string& path, const std::string& text) {
    event("text-viewer title=" + quoteText(title) + " file=" + quoteText(path) +
          " lines=" + std::to_string(splitLines(text).size()));
}

void ScriptedPlatform::sendKeys(const std::string& keys, bool wait) {
    event(std::string("send-keys wait=") + (wait ? "1" : "0") + " " + quoteText(keys));
}

} // namespace dv
