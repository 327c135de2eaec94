/*
 * Turns section, phase and search signals into one recomputation of the header. A section change
 * runs `follow`, which moves the two watches to the new section's models and then calls `update`;
 * the watches call `update` too. Edits and the back action go the other way, into the section
 * models, and their change signals lead to `update` again.
 */
#include "app/shell/header/HeaderModel.h"

#include "app/shell/model/AppModel.h"
#include "app/shell/model/SectionModel.h"
#include "app/shell/model/ShellText.h"
#include "app/shell/runtime/ShellSound.h"

namespace lumora::app {
namespace {

// Only these sections' phases decide what their header shows.
bool phaseMatters(AppSection section) {
    return section != AppSection::disk && section != AppSection::settings;
}

}  // namespace

HeaderModel::HeaderModel(AppModel& app, QObject* parent)
    : QObject(parent), app_(app), section_(app.section()) {
    connect(&app_, &AppModel::sectionChanged, this, &HeaderModel::follow);
    follow();
}

AppSection HeaderModel::searchTarget(AppSection section) {
    // The animation rule doubles as the routing rule: adding a section to `searchWritesAnimated`
    // also moves its search edits from the uninstaller's model to its own.
    return searchWritesAnimated(section) ? section : AppSection::uninstaller;
}

void HeaderModel::follow() {
    section_ = app_.section();
    // Without this, a section left behind would go on triggering updates, and returning to it
    // would add a second watch. On the first call both handles are empty and nothing is
    // disconnected.
    disconnect(phaseWatch_);
    disconnect(searchWatch_);
    if (phaseMatters(section_)) {
        SectionModel& model = app_.sectionModel(section_);
        phaseWatch_ = connect(&model, &SectionModel::phaseChanged, this, &HeaderModel::update);
        SectionModel& searched = app_.sectionModel(searchTarget(section_));
        searchWatch_ = connect(&searched, &SectionModel::searchChanged, this, &HeaderModel::update);
    }
    update();
}

void HeaderModel::update() {
    std::string_view phase =
        phaseMatters(section_) ? app_.sectionModel(section_).phase() : std::string_view("intro");
    HeaderRule rule = headerRule(section_, phase);
    // Stays empty while the field is hidden, whatever text the model still holds.
    QString search;
    if (rule.showsSearch)
        search = QString::fromStdString(app_.sectionModel(searchTarget(section_)).search());
    // A switch between two sections with the same rule still changes the title.
    bool differs = rule != rule_ || section_ != shown_;
    // Stored before the signal, so that slots reading the properties get the new rule.
    rule_ = rule;
    shown_ = section_;
    if (differs) emit changed();
    if (search != searchText_) {
        searchText_ = search;
        emit searchTextChanged();
    }
}

QString HeaderModel::title() const {
    // Qualified because a bare `title` would find this member function.
    return rule_.showsTitle ? translated(app::title(section_)) : QString();
}

QString HeaderModel::placeholder() const {
    return translated(rule_.placeholder);
}

void HeaderModel::setSearchText(const QString& text) {
    if (!rule_.showsSearch) return;
    app_.sectionModel(searchTarget(section_)).setSearch(text.toStdString());
}

void HeaderModel::back() {
    if (!rule_.showsBack) return;
    if (rule_.backPlaysTap) app_.sound().playTap();
    app_.sectionModel(section_).resetToIntro();
}

}  // namespace lumora::app
