#pragma once
// Names written one after another in a sentence, with the separator the interface language's
// translation gives ("a, b"; "a、b" in Japanese and Chinese), never one language's punctuation
// inside another's text.
#include <QString>
#include <QStringList>

namespace lumora::app {

QString listText(const QStringList& items);

}  // namespace lumora::app
