#pragma once
// The one byte-count formatter every view shows sizes with. File count style: decimal units (1000
// bytes to the kilobyte), units KB, MB, GB and TB only (never bytes or PB). Fraction digits by
// magnitude: none for KB, up to one for MB, up to two for GB and TB, trailing zeros dropped;
// halves round away from zero, and a value that rounds to 1000 moves up one unit. Zero is written
// in the locale's language: "Zero KB", "Ноль КБ", "Sıfır KB", "0 KB" in Japanese; any count from
// 1 to 999 bytes shows as 1 KB, so a non-empty file never reads as nothing. Negative counts keep
// their sign. Numbers follow the locale. A no-break space joins the number and its unit, so that
// no line ends between them.
#include <QLocale>
#include <QString>
#include <cstdint>

namespace lumora::app {

class ByteCountFormatter {
  public:
    explicit ByteCountFormatter(QLocale locale = QLocale());
    QString string(std::int64_t byteCount) const;
    const QLocale& locale() const { return locale_; }

  private:
    QLocale locale_;
    bool russian_;
};

// The shared formatter, in the program's default locale (the interface language's).
const ByteCountFormatter& sizeFormatter();

}  // namespace lumora::app
