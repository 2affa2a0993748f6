// The frame-time view's commands: its figures as transcript events, its
// picture and its file picker.
#include <QPointer>
#include <memory>

#include "platform/Paths.h"
#include "tools/scenario/Harness.h"
#include "tools/scenario/ScriptReader.h"
#include "ui/qt/MainWindow.h"
#include "ui/qt/FrameTimeView.h"

namespace dv {

namespace {

// The view the commands work on: the one the user opened with the Frame Times
// button while an instance runs, otherwise one of their own, never shown.
struct FrameViewState {
    std::unique_ptr<FrameTimeView> own;
    QPointer<FrameTimeView> last;  // the view of the last frames command
};

FrameTimeView* openView(Harness& h) {
    if (!h.running()) return nullptr;
    return h.form().findChild<FrameTimeView*>("FrameTimeView");
}

std::string figures(const FrameStats& s) {
    return "count=" + std::to_string(s.count) + " median-ms=" + quoteText(s.medianMs) +
           " p95-ms=" + quoteText(s.p95Ms) + " p99-ms=" + quoteText(s.p99Ms) + " p99.9-ms=" + quoteText(s.p999Ms) +
           " low-1pct-fps=" + quoteText(s.low1Fps) + " low-0.1pct-fps=" + quoteText(s.low01Fps) +
           " stutter=" + std::to_string(s.stutterFrames);
}

std::string where(const std::string& preset, const std::string& resolution) {
    return "preset=" + quoteText(preset) + " resolution=" + quoteText(resolution);
}

} // namespace

void addFrameTimeCommands(Harness& h) {
    auto state = std::make_shared<FrameViewState>();

    // frames FILE [PRESET RESOLUTION]: the figures of a frames file (a name
    // without a folder is taken from "User Results"), and the row its charts
    // show (the first, or the one named).
    h.add("frames", [&h, state](const Harness::Words& w) {
        if (w.size() != 2 && w.size() != 4) need(w, 2, "frames FILE [PRESET RESOLUTION]");
        FrameTimeView* view = openView(h);
        if (!view) {
            if (!state->own) state->own = std::make_unique<FrameTimeView>(resultsFolder(h));
            view = state->own.get();
        }
        state->last = view;
        std::string path = resolveResult(h, w[1]);
        h.event("frames-file name=" + quoteText(fileNameOf(path)));
        if (!view->showFile(path)) {
            h.event("frames-error text=" + quoteText(view->status()));
            return;
        }
        const FramesFile& f = view->figures();
        for (const auto& row : f.rows) {
            for (std::size_t i : row.runs) {
                const FrameRun& run = f.runs[i];
                h.event("frames-run " + where(run.preset, run.resolution) + " run=" + std::to_string(run.run) + " " +
                        figures(run.stats));
            }
            h.event("frames-row " + where(row.preset, row.resolution) + " runs=" + std::to_string(row.runs.size()) +
                    " " + figures(row.stats));
        }
        if (w.size() == 4 && !view->showRow(w[2], w[3])) {
            h.event("frames-error text=" + quoteText("no row " + w[2] + " " + w[3]));
            return;
        }
        if (view->shownRow() >= 0) {
            const FrameRow& shown = f.rows[static_cast<std::size_t>(view->shownRow())];
            h.event("frames-shown " + where(shown.preset, shown.resolution));
        }
    });

    // frames-picture PATH W H: both charts of the shown row as a PNG: of the
    // last frames command's view, or else of the open view.
    h.add("frames-picture", [&h, state](const Harness::Words& w) {
        need(w, 4, "frames-picture PATH WIDTH HEIGHT");
        FrameTimeView* view = state->last ? state->last.data() : openView(h);
        if (!view) throw ScriptError("no frames file has been shown and no frame-time view is open");
        int width = toInt(w[2]), height = toInt(w[3]);
        std::string error;
        if (view->savePicture(w[1], width, height, error))
            h.event("frames-picture " + quoteText(w[1]) + " width=" + w[2] + " height=" + w[3]);
        else
            h.event("frames-error text=" + quoteText(error));
    });

    // frames-choices: what the open view's file picker offers.
    h.add("frames-choices", [&h](const Harness::Words& w) {
        need(w, 1, "frames-choices");
        FrameTimeView* view = openView(h);
        if (!view) throw ScriptError("no frame-time view is open");
        std::string items;
        for (const auto& c : view->choices()) items += (items.empty() ? "" : ",") + quoteText(c);
        h.event("frames-choices file=" + quoteText(view->fileName()) + " status=" + quoteText(view->status()) +
                " items=[" + items + "]");
    });
}

} // namespace dv
