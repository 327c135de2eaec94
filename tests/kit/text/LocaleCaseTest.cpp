// Upper case follows the interface language's locale, in C++ and in QML alike.
#include "app/kit/text/LocaleCase.h"

#include <gtest/gtest.h>
#include <QLocale>
#include <QQmlComponent>
#include <QQmlEngine>

namespace lumora::app {
namespace {

// Puts `locale` in force as the interface language does, and the tests' own back afterwards.
class LocaleCaseTest : public ::testing::Test {
  protected:
    ~LocaleCaseTest() override { QLocale::setDefault(before_); }
    QLocale before_;
};

TEST_F(LocaleCaseTest, UpperCaseFollowsTheInterfaceLanguage) {
    struct Case {
        QLocale::Language language;
        QString text, expected;
    };
    const Case cases[] = {
        {QLocale::Turkish, "Arayüz dili", "ARAYÜZ DİLİ"},
        {QLocale::Turkish, "Silme", "SİLME"},
        {QLocale::English, "Interface language", "INTERFACE LANGUAGE"},
        {QLocale::German, "Größe", "GRÖSSE"},
        {QLocale::Russian, "Язык интерфейса", "ЯЗЫК ИНТЕРФЕЙСА"},
    };
    for (const Case& c : cases) {
        QLocale::setDefault(QLocale(c.language));
        EXPECT_EQ(upperCased(c.text), c.expected) << c.text.toStdString();
    }
}

TEST_F(LocaleCaseTest, QmlAsksTheSameLocale) {
    QLocale::setDefault(QLocale(QLocale::Turkish));
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(
import QtQml
import Lumora.Ui
QtObject { readonly property string header: LocaleCase.upper("Silme") }
)",
                      QUrl("qrc:/test/LocaleCase.qml"));
    std::unique_ptr<QObject> object(component.create());
    ASSERT_TRUE(object) << component.errorString().toStdString();
    EXPECT_EQ(object->property("header").toString(), QStringLiteral("SİLME"));
}

}  // namespace
}  // namespace lumora::app
