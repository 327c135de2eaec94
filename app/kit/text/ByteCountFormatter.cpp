#include "app/kit/text/ByteCountFormatter.h"

#include <array>
#include <cmath>

namespace lumora::app {
namespace {

struct Unit {
    const char* english;
    const char* russian;
    int fractionDigits;
};

constexpr std::array<Unit, 4> units{{
    {"KB", "КБ", 0},
    {"MB", "МБ", 1},
    {"GB", "ГБ", 2},
    {"TB", "ТБ", 2},
}};

// How zero reads in each interface language: a word where the language writes one before a unit,
// the figure where it writes none (Japanese, Korean, Chinese).
QString zeroWord(QLocale::Language language) {
    switch (language) {
        case QLocale::Russian:
            return QStringLiteral("Ноль");
        case QLocale::German:
            return QStringLiteral("Null");
        case QLocale::Spanish:
            return QStringLiteral("Cero");
        case QLocale::French:
            return QStringLiteral("Zéro");
        case QLocale::Turkish:
            return QStringLiteral("Sıfır");
        case QLocale::Japanese:
        case QLocale::Korean:
        case QLocale::Chinese:
            return QStringLiteral("0");
        default:
            return QStringLiteral("Zero");  // English, Italian, Polish, Portuguese
    }
}

// Between a number and its unit: a line never breaks there.
constexpr QChar noBreak(0x00A0);

double roundTo(double value, int digits) {
    const double scale = std::pow(10.0, digits);
    return std::round(value * scale) / scale;  // std::round: halves away from zero
}

}  // namespace

ByteCountFormatter::ByteCountFormatter(QLocale locale)
    : locale_(std::move(locale)), russian_(locale_.language() == QLocale::Russian) {}

QString ByteCountFormatter::string(std::int64_t byteCount) const {
    const auto unitName = [this](const Unit& unit) {
        return QString::fromUtf8(russian_ ? unit.russian : unit.english);
    };
    if (byteCount == 0) {
        return zeroWord(locale_.language()) + noBreak + unitName(units[0]);
    }
    const bool negative = byteCount < 0;
    const double magnitude = std::abs(static_cast<double>(byteCount));
    std::size_t index = 0;
    double value = magnitude / 1000.0;
    double shown = std::max(1.0, roundTo(value, units[0].fractionDigits));
    while (index + 1 < units.size() && shown >= 1000.0) {
        ++index;
        value /= 1000.0;
        shown = roundTo(value, units[index].fractionDigits);
    }
    QString number = locale_.toString(shown, 'f', units[index].fractionDigits);
    if (units[index].fractionDigits > 0) {
        // Drop trailing zeros and a bare decimal separator: "1,50" → "1,5", "2,00" → "2".
        const QString point = locale_.decimalPoint();
        if (number.contains(point)) {
            while (number.endsWith('0')) number.chop(1);
            if (number.endsWith(point)) number.chop(point.size());
        }
    }
    return (negative ? locale_.negativeSign() : QString()) + number + noBreak +
           unitName(units[index]);
}

const ByteCountFormatter& sizeFormatter() {
    // One per thread, remade when the default locale has changed since.
    thread_local ByteCountFormatter formatter;
    if (formatter.locale() != QLocale()) formatter = ByteCountFormatter();
    return formatter;
}

}  // namespace lumora::app
