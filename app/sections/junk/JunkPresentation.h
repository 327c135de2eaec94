// How the junk section shows its categories (title, explanation, symbol, gradient, and the
// place text of the progress screen while a category is scanned or cleaned) and its amounts.
// Titles and explanations are Russian source texts looked up in the application's
// translations.
#pragma once

#include <QColor>
#include <QString>

#include <cstdint>

#include "app/kit/theme/Palette.h"
#include "engine/junk/JunkCategoryID.h"

namespace lumora::app::junk {

QString title(engine::JunkCategoryID id);
QString blurb(engine::JunkCategoryID id);
QString symbol(engine::JunkCategoryID id);  // the system symbol's name
Gradient gradient(engine::JunkCategoryID id);
// "~/Library/Caches", …: where the category's scanner looks.
const char* scanPlace(engine::JunkCategoryID id);

// The shared byte-count text; "—" below one byte.
QString sizeText(std::int64_t bytes);

}  // namespace lumora::app::junk
