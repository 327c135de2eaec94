#pragma once
// Names written one after another in a sentence, with the separator the interface language's
// translation gives ("a, b"; "a、b" in Japanese and Chinese), never one language's punctuation
// inside another's text.
#include <QString>
#include <QStringList>

namespace lumora::app {

QString listText(const QStringList& items);
// The first `shown` items, then how many more there are ("a, b и ещё 3"); all of them when they
// are no more than that.
QString listTextUpTo(const QStringList& items, int shown);

}  // namespace lumora::app
