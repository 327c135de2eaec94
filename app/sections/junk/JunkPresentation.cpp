/*
 * Gives each junk category its wording, symbol, colours and scan location, and formats sizes for
 * the section. One constant table holds the data, and the accessors reach it through look(), which
 * uses the category's numeric value as the row index. Table order and enum order therefore have to
 * stay in step. Texts are stored untranslated and translated on each call.
 */
#include "app/sections/junk/JunkPresentation.h"

#include <QCoreApplication>

#include "app/kit/text/ByteCountFormatter.h"
#include "app/kit/text/Lumora.h"

namespace lumora::app::junk {
namespace {

using engine::JunkCategoryID;

// Plain literals and ints, so the table needs no QString or QColor built before the application
// starts.
struct Look {
    // The source text, marked for extraction under the "Lumora" context, the one Lumora::tr looks
    // it up in.
    const char* title;
    const char* blurb;
    const char* symbol;
    // Red, green and blue, 0 to 255. light and dark are the two colours of one gradient, not
    // variants for a light or dark theme.
    int light[3];
    int dark[3];
    // For display and not unique: two categories share "~/Library/Application Support". The tilde
    // is not expanded here.
    const char* place;
};

// In category order.
const Look looks[] = {
    {QT_TRANSLATE_NOOP("Lumora", "Кэш программ"),
     QT_TRANSLATE_NOOP("Lumora",
                       "Кэши ускоряют запуск программ, но со временем разрастаются до десятков "
                       "гигабайт. Программы пересоздадут их сами."),
     "cylinder.split.1x2",
     {255, 179, 107},
     {238, 106, 53},
     "~/Library/Caches"},
    {QT_TRANSLATE_NOOP("Lumora", "Кэш внутри программ"),
     QT_TRANSLATE_NOOP("Lumora",
                       "Кэши, которые программы держат рядом со своими данными: движки Chromium "
                       "и Electron, кэш расширений и сборок. Программы пересоздадут их сами."),
     "square.stack.3d.up",
     {255, 214, 107},
     {224, 152, 31},
     "~/Library/Application Support"},
    {QT_TRANSLATE_NOOP("Lumora", "Установщики"),
     QT_TRANSLATE_NOOP("Lumora",
                       "Образы дисков и пакеты установки, оставшиеся в Загрузках и на Рабочем "
                       "столе."),
     "shippingbox",
     {198, 205, 216},
     {111, 120, 136},
     "~/Downloads"},
    {QT_TRANSLATE_NOOP("Lumora", "Мусор разработчика"),
     QT_TRANSLATE_NOOP("Lumora",
                       "Промежуточные файлы сборки, данные для отладки старых устройств и "
                       "симуляторы, которые инструменты разработчика больше не используют."),
     "hammer",
     {114, 184, 255},
     {43, 102, 230},
     "~/Library/Developer/Xcode"},
    {QT_TRANSLATE_NOOP("Lumora", "Журналы программ"),
     QT_TRANSLATE_NOOP("Lumora",
                       "Журналы нужны разработчикам для диагностики ошибок. Для работы программ "
                       "они не требуются."),
     "doc.text",
     {154, 174, 196},
     {75, 93, 115},
     "~/Library/Logs"},
    {QT_TRANSLATE_NOOP("Lumora", "Остатки программ"),
     QT_TRANSLATE_NOOP("Lumora",
                       "Настройки, данные и кэши программ, которых уже нет на этом компьютере. "
                       "Крупные папки с данными отмечены как «Осторожно»: там могут быть ваши "
                       "документы."),
     "questionmark.folder",
     {200, 174, 255},
     {122, 86, 232},
     "~/Library/Application Support"},
    {QT_TRANSLATE_NOOP("Lumora", "Осталось после удаления"),
     QT_TRANSLATE_NOOP("Lumora",
                       "Системные файлы тех же удалённых программ: службы, помощники, плагины, "
                       "утилиты командной строки и чеки установщиков. Удаляются через помощник "
                       "с правами администратора."),
     "shippingbox.and.arrow.backward",
     {224, 168, 255},
     {155, 69, 214},
     "/Library"},
    {QT_TRANSLATE_NOOP("Lumora", "Системные журналы"),
     QT_TRANSLATE_NOOP("Lumora",
                       "Журналы системных служб в /Library/Logs. Удаляются через помощник с "
                       "правами администратора."),
     "doc.text",
     {142, 151, 168},
     {71, 79, 96},
     "/Library/Logs"},
    {QT_TRANSLATE_NOOP("Lumora", "Системный кэш"),
     QT_TRANSLATE_NOOP("Lumora",
                       "Кэши служб в /Library/Caches. Система пересоздаст их после перезагрузки."),
     "cylinder.split.1x2",
     {124, 200, 255},
     {44, 130, 222},
     "/Library/Caches"},
    {QT_TRANSLATE_NOOP("Lumora", "Сломанные элементы входа"),
     QT_TRANSLATE_NOOP("Lumora",
                       "Агенты запуска, которые ссылаются на удалённые программы. Они не "
                       "работают, но система пытается их запускать."),
     "power",
     {255, 156, 140},
     {222, 79, 71},
     "~/Library/LaunchAgents"},
};

// No bounds check: the ten rows serve values 0 to 9, and a larger one would read past the table. A
// category added to or moved in the enum needs its row at the same position, or later categories
// take their neighbours' texts and colours.
const Look& look(JunkCategoryID id) {
    return looks[static_cast<int>(id)];
}

// Taking the array by reference keeps its length in the type, so anything but three components
// fails to compile.
QColor rgb(const int (&c)[3]) {
    return QColor::fromRgb(c[0], c[1], c[2]);
}

}  // namespace

// Translating at the call and not in the table lets the text follow the translator installed at
// that moment.
QString title(JunkCategoryID id) {
    return Lumora::tr(look(id).title);
}

QString blurb(JunkCategoryID id) {
    return Lumora::tr(look(id).blurb);
}

// Symbol names are plain ASCII, so Latin-1 conversion is exact; they are identifiers and are not
// translated.
QString symbol(JunkCategoryID id) {
    return QString::fromLatin1(look(id).symbol);
}

Gradient gradient(JunkCategoryID id) {
    return {rgb(look(id).light), rgb(look(id).dark)};
}

// Points at a string literal, valid for the whole run; callers must not free it.
const char* scanPlace(JunkCategoryID id) {
    return look(id).place;
}

// Zero and negative sizes give a dash, and 1 byte is the first value to reach the formatter. The
// confirm title uses this too, so a total of 0 puts the dash in its question.
QString sizeText(std::int64_t bytes) {
    return bytes < 1 ? QStringLiteral("—") : sizeFormatter().string(bytes);
}

}  // namespace lumora::app::junk
