// The interface language of one run put in force: the application's translations (the
// "Lumora" entries), Qt's own texts (qtbase_*.qm), the default locale for dates and numbers,
// and the engine's table. Made once at start-up, before the QML engine and before any engine
// text; the translators stay installed while the object lives.
//
// Russian, the language the texts are written in, needs only its plural forms.
#pragma once

#include <QTranslator>

#include <string>

namespace lumora::app {

class InterfaceTranslations {
  public:
    // `code` is one of the interface languages; any other code runs in Russian.
    explicit InterfaceTranslations(const std::string& code);
    ~InterfaceTranslations();
    InterfaceTranslations(const InterfaceTranslations&) = delete;
    InterfaceTranslations& operator=(const InterfaceTranslations&) = delete;

    const std::string& code() const { return code_; }
    // Whether the application's own translation file was found and installed.
    bool loaded() const { return loaded_; }

  private:
    std::string code_;
    QTranslator application_;
    QTranslator qt_;
    bool loaded_ = false;
};

}  // namespace lumora::app
