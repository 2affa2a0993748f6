/*
 * Follows a running benchmark by polling. startWatching builds the steps from the dump list,
 * stores a BenchmarkWatch in app.watch and starts the ticks. Each watchTick records when each
 * expected dump first appears, redraws the panel and asks once a play has gone too long without a
 * dump. When the game exits, or Stop ends it, finish stops the ticks, clears app.watch, re-enables
 * RUN and generates the results. A null app.watch means nothing is being watched.
 */
#include "ui/WatchCommands.h"

#include <optional>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "results/BenchmarkProgress.h"
#include "run/GeneratedFiles.h"
#include "settings/SaveSlotFormat.h"
#include "ui/ResultsCommands.h"

namespace dv {

// State of one watched run, shared through app.watch; seenAt runs parallel to steps, with one
// entry per step that stays empty until that step's dump is seen.
struct BenchmarkWatch {
    std::unique_ptr<WatchedProgram> game;
    std::vector<BenchmarkStep> steps;
    std::vector<std::optional<double>> seenAt;  // seconds since the start
    int runs = 1;
    double start = 0;            // the platform's clock at the game's start
    double stuckLimit = 0;       // the user's limit, in seconds
    double quietUntil = 0;       // no new question before this time (seconds since the start)
    bool asking = false;         // a question is open; ticks wait
};

namespace {

void runWatched(App& app, void (*command)(App&)) {
    if (app.runAsCommand) app.runAsCommand(command);
    else command(app);
}

// A dump counts under its own name or with ".txt" added, as Generate Results reads it.
bool dumpPresent(const std::string& data, const std::string& name) {
    return existsExact(data, name) || existsExact(data, name + ".txt");
}

// Notes the dumps that have appeared since the last look.
void lookForDumps(App& app, BenchmarkWatch& w, double now) {
    for (std::size_t i = 0; i < w.steps.size(); ++i)
        if (!w.seenAt[i] && dumpPresent(app.install.dataPath, w.steps[i].dumpName)) w.seenAt[i] = now;
}

void showProgress(App& app, const BenchmarkWatch& w, const BenchmarkProgress& p) {
    FormView& v = app.view;
    std::string total = std::to_string(p.total);
    // current is zero-based, so index 2 of 5 shows "Playing 3 of 5"; with no current step the
    // panel reports every play as done.
    if (p.current)
        v.setText("WatchPlay", "Playing " + std::to_string(*p.current + 1) + " of " + total + ": " +
                                   stepText(w.steps[*p.current], w.runs));
    else
        v.setText("WatchPlay", "All " + total + " played: waiting for the game to quit");
    v.setText("WatchDone", std::to_string(p.done) + " of " + total + " done (" + std::to_string(p.percent) + "%)");
    v.setText("WatchElapsed", "Elapsed: " + durationText(p.elapsed));
    v.setText("WatchLeft", p.left ? "Time left: about " + durationText(*p.left)
                                  : std::string("Time left: known when the first play has finished"));
    if (app.showWatchPanel) app.showWatchPanel(p.percent);
}

// The game has ended, by itself or by Stop: the results of what was found.
void finish(App& app, int exitCode, bool stopped) {
    std::shared_ptr<BenchmarkWatch> w = app.watch;
    app.platform.stopTicks();
    // One last look after the ticks stop, so a dump written just before the game quit still counts
    // in the results.
    lookForDumps(app, *w, app.platform.seconds() - w->start);
    BenchmarkProgress p = benchmarkProgress(w->steps, w->seenAt, app.platform.seconds() - w->start);
    showProgress(app, *w, p);
    // Clearing app.watch before the message and generateResults lets a later tick, and the check
    // after the stuck question, see the watch as over.
    app.watch.reset();
    app.view.setEnabled("RUN", true);
    if (app.showWatchPanel) app.showWatchPanel(std::nullopt);
    if (!stopped && p.done < p.total)
        app.say("The game ended (exit code " + std::to_string(exitCode) + ") before the benchmark finished: " +
                std::to_string(p.done) + " of " + std::to_string(p.total) +
                " console dumps were written.\r\n\r\nThe results keep what was found.");
    generateResults(app);
}

double stuckLimitOf(const std::string& minutesText) {
    // A box holding 10 gives 600 seconds; a result of zero or less falls back to
    // kDefaultStuckMinutes, so 5 minutes and 300 seconds.
    int minutes = parseLeadingNumber(minutesText);
    if (minutes <= 0) minutes = kDefaultStuckMinutes;
    return minutes * 60.0;
}

} // namespace

void startWatching(App& app, std::unique_ptr<WatchedProgram> game, const RunPlan& plan) {
    auto w = std::make_shared<BenchmarkWatch>();
    w->game = std::move(game);
    std::vector<std::string> list;
    readLines(app.install.dataPath + kDumpListName, list);  // RUN has just written it
    w->steps = benchmarkSteps(list, !plan.perRunDumps, plan.runs);
    w->seenAt.assign(w->steps.size(), std::nullopt);
    w->runs = plan.runs;
    w->start = app.platform.seconds();
    w->stuckLimit = stuckLimitOf(app.view.text("opt_watch_minutes"));
    app.watch = w;
    app.view.setEnabled("RUN", false);
    showProgress(app, *w, benchmarkProgress(w->steps, w->seenAt, 0));
    // The tick captures app by reference, so app must outlive the ticks; finish is where they
    // stop.
    app.platform.startTicks([&app] { runWatched(app, watchTick); });
}

void watchTick(App& app) {
    std::shared_ptr<BenchmarkWatch> w = app.watch;
    if (!w || w->asking) return;
    double now = app.platform.seconds() - w->start;
    lookForDumps(app, *w, now);
    int exitCode = 0;
    if (!w->game->running(exitCode)) {
        finish(app, exitCode, false);
        return;
    }
    BenchmarkProgress p = benchmarkProgress(w->steps, w->seenAt, now);
    showProgress(app, *w, p);

    // The watchdog: a play that has run far longer than any before it.
    double threshold = stuckAfter(w->stuckLimit, p.longestStep);
    // Asks only while a play is under way, once threshold seconds have passed since the last dump,
    // and not before quietUntil.
    if (!p.current || p.sinceLastDump < threshold || now < w->quietUntil) return;
    MessageSpec m;
    m.title = app.profile.appTitle;
    m.buttons = Buttons::YesNo;
    m.icon = Icon::Exclamation;
    m.defaultButton = Answer::No;
    m.text = "No new console dump for " + durationText(p.sinceLastDump) + ": play " +
             std::to_string(*p.current + 1) + " of " + std::to_string(p.total) + " (" +
             stepText(w->steps[*p.current], w->runs) + ") seems stuck.\r\n\r\nStop the game now? What the finished plays wrote is kept, and the "
             "results are generated from it.";
    w->asking = true;
    Answer a = Answer::No;
    // asking is cleared on the exception path too, or every later tick would return at its first
    // check and the watch would stall.
    try {
        a = app.platform.message(m);
    } catch (...) {
        w->asking = false;
        throw;
    }
    w->asking = false;
    // A tick or Stop may finish the watch while the message is open; acting on the old watch would
    // finish it a second time.
    if (app.watch != w) return;  // the game ended while the question was open
    if (a == Answer::Yes) {
        stopWatchedGame(app);
        return;
    }
    // On No, stay quiet for another threshold from now: with a 300-second threshold answered at
    // 900 s, the next question comes no earlier than 1200 s.
    w->quietUntil = app.platform.seconds() - w->start + threshold;
}

void stopWatchedGame(App& app) {
    std::shared_ptr<BenchmarkWatch> w = app.watch;
    if (!w) return;
    w->game->endAll();
    int exitCode = 0;
    w->game->running(exitCode);
    finish(app, exitCode, true);
}

} // namespace dv
