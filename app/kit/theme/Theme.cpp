/*
 * Holds the current section and the two motion switches, and answers QML's questions about a
 * section given by its raw name. Names are parsed on each call; setters drop values that change
 * nothing, so a signal means a real change. Curves, durations and font families are passed on from
 * the kit's other functions, with each spring's duration taken from the same spring as its curve.
 */
#include "app/kit/theme/Theme.h"

#include "app/kit/theme/Fonts.h"
#include "app/kit/theme/ReduceMotion.h"
#include "app/kit/theme/Spring.h"
#include "app/kit/theme/Timing.h"

#include <QGuiApplication>

namespace lumora::app {
namespace {

// An unknown name falls back to junk, so colour lookups have a palette for any string; title and
// symbol return an empty string instead.
Palette paletteOf(const QString& raw) {
    return Palette{sectionFromRawValue(raw.toStdString()).value_or(AppSection::junk)};
}

// Passes the length along because a string_view need not end in a null.
QString qstring(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

Theme::Theme(QObject* parent) : QObject(parent), reduceMotion_(systemReduceMotion()) {
    // Without a QGuiApplication the cast gives null and active_ keeps its default, true.
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        active_ = app->applicationState() == Qt::ApplicationActive;
        connect(app, &QGuiApplication::applicationStateChanged, this,
                [this](Qt::ApplicationState state) {
                    // Inactive, hidden and suspended all count as not active.
                    setApplicationActive(state == Qt::ApplicationActive);
                });
    }
}

QString Theme::section() const {
    return qstring(rawValue(palette_.section));
}

void Theme::setSection(const QString& raw) {
    const auto parsed = sectionFromRawValue(raw.toStdString());
    // An unknown name is ignored and the current section stays.
    if (!parsed || *parsed == palette_.section) return;
    palette_.section = *parsed;
    emit sectionChanged();
}

void Theme::setReduceMotion(bool on) {
    if (on == reduceMotion_) return;
    reduceMotion_ = on;
    emit motionChanged();
}

void Theme::setApplicationActive(bool active) {
    if (active == active_) return;
    active_ = active;
    emit motionChanged();
}

QStringList Theme::sections() const {
    QStringList list;
    for (AppSection section : allSections) list << qstring(rawValue(section));
    return list;
}

QString Theme::title(const QString& raw) const {
    const auto section = sectionFromRawValue(raw.toStdString());
    // The app:: qualifier is needed: this member hides the free function title.
    return section ? qstring(app::title(*section)) : QString();
}

QString Theme::symbol(const QString& raw) const {
    const auto section = sectionFromRawValue(raw.toStdString());
    return section ? qstring(sidebarSymbol(*section)) : QString();
}

QColor Theme::accentOf(const QString& raw) const {
    return paletteOf(raw).accent();
}
QColor Theme::gradientLightOf(const QString& raw) const {
    return paletteOf(raw).gradient().light;
}
QColor Theme::gradientDarkOf(const QString& raw) const {
    return paletteOf(raw).gradient().dark;
}

QEasingCurve Theme::spring() {
    return themeSpringCurve();
}
QEasingCurve Theme::bounce() {
    return themeBounceCurve();
}
QEasingCurve Theme::settle() {
    return themeSettleCurve();
}
QEasingCurve Theme::easeInOut() {
    return easeInOutCurve();
}
QEasingCurve Theme::easeOut() {
    return easeOutCurve();
}
int Theme::springMs() {
    return durationMs(themeSpring);
}
int Theme::bounceMs() {
    return durationMs(themeBounce);
}
int Theme::settleMs() {
    return durationMs(themeSettle);
}
QString Theme::fontFamily() {
    return fonts::system();
}
QString Theme::monoFamily() {
    return fonts::monospaced();
}
QString Theme::roundedFamily() {
    return fonts::rounded();
}

}  // namespace lumora::app
