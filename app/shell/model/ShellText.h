// The shell's texts as Qt shows them: the system's own names (raw values, symbols, shortcuts)
// as they are, and the interface's Russian source texts looked up in the translations.
#pragma once

#include <QCoreApplication>
#include <QString>

#include <string>
#include <string_view>

namespace lumora::app {

inline QString qtext(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// `source` looked up in the translations under `context`.
inline QString translated(std::string_view source, const char* context) {
    return QCoreApplication::translate(context, std::string(source).c_str());
}

}  // namespace lumora::app
