#pragma once
// A count as the interface language writes numbers: through the default locale, which the
// interface language puts in force at start-up, so that its digits are grouped ("300 000" in
// Russian, "300.000" in Turkish and German, "300,000" in English). QString::number knows no
// locale.
#include <QString>

#include <cstdint>

namespace lumora::app {

QString countText(std::int64_t count);

}  // namespace lumora::app
