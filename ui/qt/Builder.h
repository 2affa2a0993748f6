// Creates the window's controls and registers them under their names.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QWidget>
#include <string>


namespace dv {

class MainWindow;

class Builder {
public:
    explicit Builder(MainWindow& form) : form_(form) {}

    // The choice controls take their start value (and an option its group)
    // from the choice catalogue, settings/Choices.h.
    QCheckBox* check(const std::string& name, const std::string& caption, const std::string& tip = {},
                     bool red = false);
    QRadioButton* option(const std::string& name, const std::string& caption, const std::string& tip = {});
    QLineEdit* choiceText(const std::string& name, bool enabled = true, const std::string& tip = {});
    QScrollBar* slider(const std::string& name, int min, int max);

    QLineEdit* text(const std::string& name, const std::string& text, bool enabled = true,
                    const std::string& tip = {});
    QPlainTextEdit* multiText(const std::string& name);
    QListWidget* list(const std::string& name, const std::string& tip = {});
    QComboBox* dropDown(const std::string& name, const std::string& tip = {});
    QPushButton* button(const std::string& name, const std::string& caption, const std::string& tip = {});
    QLabel* label(const std::string& name, const std::string& caption, bool red = false);
    // A label that runs its click handler (shown as a link).
    QLabel* link(const std::string& name, const std::string& caption);
    // A picture: its caption in a panel; `slanted`: the caption leans like
    // italic type (SlantedLabel).
    QLabel* picture(const std::string& name, const std::string& caption, bool slanted = false);
    QGroupBox* frame(const std::string& name, const std::string& caption);
    QTabWidget* tabs(const std::string& name);

    MainWindow& form() { return form_; }

private:
    MainWindow& form_;
};

// Builds the tabs of the window (one function a tab).
void buildMainTab(Builder& b, QWidget* page);
void buildCustomTab(Builder& b, QWidget* page);
void buildResultsTab(Builder& b, QWidget* page);
void buildAdvancedTab(Builder& b, QWidget* page);
void buildAboutTab(Builder& b, QWidget* page);

} // namespace dv
