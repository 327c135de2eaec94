#pragma once
// A short text that a wrapped line must never break inside, such as a date ("14 Kas 2023",
// "2023年11月14日"): its spaces become no-break spaces and a word joiner (U+2060) stands at every
// other place the Unicode line breaking rules would let a line break. It reads and sorts as it
// did; only where a line may end changes.
#include <QString>

namespace lumora::app {

QString unbrokenText(const QString& text);

}  // namespace lumora::app
