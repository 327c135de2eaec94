// The storage browser's size texts. Every size is the shared formatter's text; a count of zero
// or below is the formatter's zero text. A size still growing (part of a folder unreadable, or
// some folders not measured yet) says so: "≥ " before a folder's or the listing's bytes, "…"
// after a selection's.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>

#include "engine/core/DiskSize.h"

namespace lumora::app::storage {

// The shared formatter's text; its zero text for 0 and below.
QString byteText(std::int64_t bytes);
// A row's size: "—" without a size, "≥ " first when incomplete.
QString sizeText(const std::optional<engine::DiskSize>& size);
// The listing's size in the path bar: "≥ " first when incomplete.
QString totalText(const engine::DiskSize& total);
// The selection bar's total: "…" alone while partial with nothing counted yet, else the bytes
// followed by "…" while partial.
QString selectionSizeText(std::int64_t bytes, bool partial);

}  // namespace lumora::app::storage
