// The header above the current section, as the window shows it: its title, back button and
// search field follow the current section and the phase of that section's screen (HeaderRules),
// and the search field edits the search text of the section model its binding names.
//
// The binding writes to the junk, privacy and startup models for those sections and to the
// uninstaller's for any other; reading a section's phase or search makes that section's model.
// Properties signal only a real change. GUI thread only.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QMetaObject>
#include <QObject>
#include <QString>

#include "app/kit/theme/AppSection.h"
#include "app/shell/header/HeaderRules.h"

namespace lumora::app {

class AppModel;
class SectionModel;

class HeaderModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the window")
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(bool showsTitle READ showsTitle NOTIFY changed)
    Q_PROPERTY(bool showsBack READ showsBack NOTIFY changed)
    Q_PROPERTY(bool showsSearch READ showsSearch NOTIFY changed)
    Q_PROPERTY(QString placeholder READ placeholder NOTIFY changed)
    Q_PROPERTY(bool searchAnimated READ searchAnimated NOTIFY changed)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(bool showsClear READ showsClear NOTIFY searchTextChanged)

  public:
    explicit HeaderModel(AppModel& app, QObject* parent = nullptr);

    QString title() const;
    bool showsTitle() const { return rule_.showsTitle; }
    bool showsBack() const { return rule_.showsBack; }
    bool showsSearch() const { return rule_.showsSearch; }
    QString placeholder() const;
    bool searchAnimated() const { return searchWritesAnimated(section_); }
    QString searchText() const { return searchText_; }
    void setSearchText(const QString& text);
    // The clear button shows while the text is not empty, blanks included.
    bool showsClear() const { return !searchText_.isEmpty(); }

    // The back button: the section returns to its intro.
    Q_INVOKABLE void back();
    // The clear button: writes the empty text through the binding.
    Q_INVOKABLE void clearSearch() { setSearchText({}); }

  signals:
    void changed();
    void searchTextChanged();

  private:
    // The section whose model the search field edits while `section_` shows.
    static AppSection searchTarget(AppSection section);
    void follow();
    void update();

    AppModel& app_;
    AppSection section_;
    AppSection shown_ = AppSection::settings;  // the section the properties last described
    HeaderRule rule_;
    QString searchText_;
    QMetaObject::Connection phaseWatch_, searchWatch_;
};

}  // namespace lumora::app
