#include <QApplication>
#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <filesystem>
#include <memory>

#include "platform/Paths.h"
#include "tools/scenario/Harness.h"
#include "tools/scenario/ScriptReader.h"
#include "ui/qt/CompareView.h"
#include "ui/qt/MainWindow.h"

namespace dv {

namespace {

// "User Results" of the program folder, with a trailing separator.
std::string resultsFolder(const Harness& h) { return withTrailingSep(h.programFolder) + "User Results" + kSep; }

// The comparison view the commands work on: the one the user opened with
// the Compare button while an instance runs, otherwise one of their own that
// is never shown.
struct CompareState {
    std::unique_ptr<CompareView> own;
    QPointer<CompareView> last;  // the view of the last compare command
};

CompareView* openView(Harness& h) {
    if (!h.running()) return nullptr;
    return h.form().findChild<CompareView*>("CompareView");
}

std::string resolveResult(Harness& h, const std::string& word) {
    if (word.find('/') != std::string::npos || word.find('\\') != std::string::npos) return word;
    return resultsFolder(h) + word;
}

} // namespace

void addWatchCommands(Harness& h) {
    // advance SECONDS: the clock moves on second by second; the program's
    // ticker runs after each one.
    h.add("advance", [&h](const Harness::Words& w) {
        need(w, 2, "advance SECONDS");
        int seconds = toInt(w[1]);
        if (seconds < 0) throw ScriptError("advance takes a number of seconds from 0 on");
        h.platform().advance(seconds, [&h] {
            h.afterAction();
            return true;
        });
    });

    // game-writes SOURCE DEST: the game writes a file (a copy of SOURCE); a
    // DEST without a folder-rooted path is taken in the game's working folder.
    h.add("game-writes", [&h](const Harness::Words& w) {
        need(w, 3, "game-writes SOURCE DEST");
        if (!h.platform().hasStarted()) throw ScriptError("no program has been started");
        std::filesystem::path dest(w[2]);
        if (dest.is_relative()) dest = std::filesystem::path(h.platform().lastFolder()) / dest;
        std::error_code ec;
        std::filesystem::copy_file(w[1], dest, std::filesystem::copy_options::overwrite_existing, ec);
        if (ec) throw ScriptError("cannot copy " + w[1] + " to " + dest.string() + ": " + ec.message());
    });

    // game-quit [CODE]: the watched game ends by itself with CODE (default 0).
    h.add("game-quit", [&h](const Harness::Words& w) {
        if (w.size() > 2) throw ScriptError("usage: game-quit [CODE]");
        auto game = h.platform().watchedGame();
        if (!game) throw ScriptError("no watched game has been started");
        if (!game->running) throw ScriptError("the watched game has already ended");
        game->running = false;
        game->exitCode = w.size() == 2 ? toInt(w[1]) : 0;
        h.event("game-ended code=" + std::to_string(game->exitCode));
    });
}

void addExtraCommands(Harness& h) {
    addWatchCommands(h);

    auto state = std::make_shared<CompareState>();

    // compare A B: the figures of the comparison of two raw-data files (names
    // without a folder are taken from "User Results").
    h.add("compare", [&h, state](const Harness::Words& w) {
        need(w, 3, "compare A.csv B.csv");
        CompareView* view = openView(h);
        if (!view) {
            if (!state->own) state->own = std::make_unique<CompareView>(resultsFolder(h), h.profile().id);
            view = state->own.get();
        }
        state->last = view;
        std::string a = resolveResult(h, w[1]), b = resolveResult(h, w[2]);
        h.event("compare-files a=" + quoteText(fileNameOf(a)) + " b=" + quoteText(fileNameOf(b)));
        if (!view->compare(a, b)) {
            h.event("compare-error text=" + quoteText(view->status()));
            return;
        }
        for (const auto& r : view->rows())
            h.event("compare-row preset=" + quoteText(r.preset) + " resolution=" + quoteText(r.resolution) +
                    " a=" + quoteText(r.fpsA) + " b=" + quoteText(r.fpsB) + " diff=" + quoteText(r.diff) +
                    " noisy-a=" + (r.noisyA ? "1" : "0") + " noisy-b=" + (r.noisyB ? "1" : "0"));
        for (const auto& line : view->systemLines()) h.event("compare-system text=" + quoteText(line));
    });

    // compare-picture PATH W H: the chart of the last comparison as a PNG.
    h.add("compare-picture", [&h, state](const Harness::Words& w) {
        need(w, 4, "compare-picture PATH WIDTH HEIGHT");
        if (!state->last) throw ScriptError("no comparison has been made");
        int width = toInt(w[2]), height = toInt(w[3]);
        std::string error;
        if (state->last->savePicture(w[1], width, height, error))
            h.event("compare-picture " + quoteText(w[1]) + " width=" + w[2] + " height=" + w[3]);
        else
            h.event("compare-error text=" + quoteText(error));
    });

    // grab NAME PATH: a PNG of the window (Form1) or of the open window or
    // dialog named NAME, drawn as it is now, for looking at its layout.
    h.add("grab", [&h](const Harness::Words& w) {
        need(w, 3, "grab NAME PATH");
        QWidget* widget = nullptr;
        if (h.running() && w[1] == "Form1") widget = &h.form();
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (widget) break;
            if (top->objectName() == QString::fromStdString(w[1]) && top->isVisible()) widget = top;
        }
        if (!widget && h.running()) widget = h.form().findChild<QWidget*>(QString::fromStdString(w[1]));
        if (!widget) throw ScriptError("no window named " + w[1] + " is open");
        // Lets a page shown just now lay itself out before it is drawn.
        QApplication::processEvents();
        QPixmap picture = widget->grab();
        if (!picture.save(QString::fromStdString(w[2]), "PNG")) throw ScriptError("cannot write " + w[2]);
        h.event("grab " + quoteText(w[2]) + " width=" + std::to_string(picture.width()) +
                " height=" + std::to_string(picture.height()));
    });

    // compare-choices: what the pickers of the open comparison view offer.
    h.add("compare-choices", [&h](const Harness::Words& w) {
        need(w, 1, "compare-choices");
        CompareView* view = openView(h);
        if (!view) throw ScriptError("no comparison view is open");
        std::string items;
        for (const auto& c : view->choices()) items += (items.empty() ? "" : ",") + quoteText(c);
        h.event("compare-choices a=" + quoteText(view->nameA()) + " b=" + quoteText(view->nameB()) + " items=[" +
                items + "]");
    });
}

} // namespace dv
