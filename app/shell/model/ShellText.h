// The shell's texts as Qt shows them: the system's own names (raw values, symbols, shortcuts)
// as they are, and the interface's Russian source texts looked up in the translations.
#pragma once

#include <QString>

#include <string>
#include <string_view>

#include "app/kit/text/Lumora.h"

namespace lumora::app {

inline QString qtext(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// `source`, a text its caller marked for the "Lumora" context, looked up in the translations.
inline QString translated(std::string_view source) {
    return Lumora::tr(std::string(source).c_str());
}

}  // namespace lumora::app
