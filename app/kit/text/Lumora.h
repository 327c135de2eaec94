// The application's translation context: every interface text of the application is a Russian
// source text looked up with `Lumora::tr` (and `qsTranslate("Lumora", …)` in QML), so that one
// context holds them all and the translation tables stay one list per language.
//
// Counted texts carry "%n" and pass the count: `Lumora::tr("%n файлов", nullptr, count)`.
// Texts with values carry "%1", "%2" and are filled by one `arg(a, b)`.
#pragma once

#include <QCoreApplication>

class Lumora {
    Q_DECLARE_TR_FUNCTIONS(Lumora)
};
