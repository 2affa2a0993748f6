// The main window. Controls are created by name from the tab builders and
// reached through FormView by those names; events run the plain C++ handlers.
#pragma once

#include <QMainWindow>
#include <QSize>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/Platform.h"
#include "profile/GameProfile.h"
#include "ui/App.h"
#include "ui/FormView.h"
#include "ui/Bindings.h"

class QWidget;
class QLayout;
class QProgressBar;

namespace dv {

class Builder;

class MainWindow : public QMainWindow, public FormView {
    Q_OBJECT
public:
    MainWindow(const GameProfile& profile, Platform& platform, const std::string& programFolder);
    ~MainWindow() override;

    // Runs the load sequence. Returns false when the program ended during it.
    bool load();

    App& app() { return *app_; }
    bool ended() const { return app_->ended; }
    // Called once when the program closes its windows.
    void setOnClosed(std::function<void()> f) { onClosed_ = std::move(f); }

    // User actions, as the harness and the widgets' own events deliver them.
    bool click(const std::string& name);
    bool select(const std::string& name, int index);
    bool chooseTab(const std::string& name, int index);
    // One key press into a text box; '\b' is the backspace key.
    bool typeKey(const std::string& name, char key);

    // The platform aborted a handler (no scripted answer): what it said.
    std::optional<std::string> takeAbort();

    QWidget* widget(const std::string& name) const;
    void sliderRange(const std::string& name, int& min, int& max) const;
    // Every control name, in creation order (every page built first).
    const std::vector<std::string>& controlNames() const;
    // The names of the controls created so far, in creation order.
    const std::vector<std::string>& controlNamesBuiltSoFar() const { return order_; }

    // FormView
    bool has(const std::string& name) const override;
    ControlKind kind(const std::string& name) const override;
    std::string text(const std::string& name) const override;
    void setText(const std::string& name, const std::string& text) override;
    int value(const std::string& name) const override;
    void setValue(const std::string& name, int value) override;
    bool enabled(const std::string& name) const override;
    void setEnabled(const std::string& name, bool on) override;
    bool visible(const std::string& name) const override;
    void setVisible(const std::string& name, bool on) override;
    void clearItems(const std::string& name) override;
    void addItem(const std::string& name, const std::string& item) override;
    void removeItem(const std::string& name, int index) override;
    int itemCount(const std::string& name) const override;
    std::string item(const std::string& name, int index) const override;
    int selectedIndex(const std::string& name) const override;
    void setSelectedIndex(const std::string& name, int index) override;
    void closeAll() override;

    // Registration, used by the tab builders.
    struct Control {
        ControlKind kind;
        QWidget* widget;
        std::string group;  // option buttons: the frame that groups them
    };
    void registerControl(const std::string& name, ControlKind kind, QWidget* w, const std::string& group = {});
    // Runs the command bound to the control's event, when it has one.
    void fire(const std::string& name, Event event);
    // Runs a command; after the program has ended only the start-up runs.
    void runCommand(const Command& command, bool atStartUp = false);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildWindow();
    const Control& control(const std::string& name) const;
    void selectOption(const std::string& name);
    void showWatchPanel(std::optional<int> percent);
    // Puts a tab's page into the window the first time the tab is opened.
    void openPage(int index);
    void finishPage(QWidget* page);
    // Builds the page that will hold `name` when it is not built yet.
    // Building is no change a caller can see, so reading a control may do it.
    void buildPageOf(const std::string& name) const;
    void buildPage(int tab);
    void buildAllPages() const;
    // A change to a control of a page not built yet: kept, and made once the
    // page is built. False for a control that exists (or none of that name).
    bool deferChange(const std::string& name, std::function<void()> change);

    std::unique_ptr<App> app_;
    std::map<std::string, Control> controls_;
    std::map<const QObject*, std::string> names_;
    std::vector<std::string> order_;
    std::function<void()> onClosed_;
    std::optional<std::string> abort_;
    int depth_ = 0;
    bool closing_ = false;
    // The pages not built yet, by tab: how to build each, and the program's
    // changes to its controls meanwhile, in order. Their controls' names
    // lead to their tab.
    struct UnbuiltPage {
        void (*build)(Builder&, QWidget*);
        std::vector<std::function<void()>> changes;
    };
    std::map<int, UnbuiltPage> unbuiltPages_;
    std::map<std::string, int> unbuiltNames_;
    // The pages built but not opened yet, each beside the empty page that
    // stands for it in the tabs until then.
    struct UnopenedPage {
        QWidget* holder;
        std::unique_ptr<QWidget> page;
    };
    std::vector<UnopenedPage> unopenedPages_;
    QProgressBar* watchBar_ = nullptr;
    QSize sizeBeforeWatch_;
};

// Thrown for a control name the window does not have.
struct UnknownControl {
    std::string name;
};

} // namespace dv
