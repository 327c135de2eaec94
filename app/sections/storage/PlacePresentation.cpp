/*
 * Maps a storage place to what its row shows: symbol, identifier, texts and capacity bar. Fixed
 * folders are told apart by kind alone, while volumes fall through to the details in their volume
 * record. Those details may be absent, so the functions taking a place test for them first; the
 * ones taking a volume expect the caller to have done so.
 */
#include "app/sections/storage/PlacePresentation.h"

#include <QCoreApplication>

#include <algorithm>

#include "app/kit/text/Lumora.h"
#include "app/sections/storage/DiskSizeText.h"
#include "app/shell/model/ShellText.h"

namespace lumora::app::storage {
namespace {

using Kind = engine::StoragePlace::Kind;

// Zero or a negative figure becomes a dash instead of a byte count.
QString freeText(const engine::Volume& volume) {
    return volume.availableBytes >= 1 ? byteText(volume.availableBytes) : QStringLiteral("—");
}

}  // namespace

QString placeSymbol(const engine::StoragePlace& place) {
    switch (place.kind) {
        case Kind::applications:
            return QStringLiteral("a.square");
        case Kind::desktop:
            return QStringLiteral("menubar.dock.rectangle");
        case Kind::documents:
            return QStringLiteral("doc");
        case Kind::downloads:
            return QStringLiteral("arrow.down.circle");
        case Kind::home:
            return QStringLiteral("house");
        case Kind::iCloud:
            return QStringLiteral("icloud");
        case Kind::trash:
            return QStringLiteral("trash");
        case Kind::volume:
            break;
    }
    // The order ranks the traits: a network volume that is also ejectable gets the network symbol.
    // A volume with neither trait, or without a record, is drawn as an internal drive.
    if (place.volume && place.volume->isNetwork) return QStringLiteral("network");
    if (place.volume && place.volume->isEjectable) return QStringLiteral("externaldrive");
    return QStringLiteral("internaldrive");
}

// These strings are not translated, unlike the titles, so identifiers of the fixed places stay the
// same in any language.
QString placeRowId(const engine::StoragePlace& place) {
    switch (place.kind) {
        case Kind::applications:
            return QStringLiteral("applications");
        case Kind::desktop:
            return QStringLiteral("desktop");
        case Kind::documents:
            return QStringLiteral("documents");
        case Kind::downloads:
            return QStringLiteral("downloads");
        case Kind::home:
            return QStringLiteral("home");
        case Kind::iCloud:
            return QStringLiteral("iCloud");
        case Kind::trash:
            return QStringLiteral("trash");
        case Kind::volume:
            break;
    }
    // Tested before the title is used, so the startup volume's identifier does not change when it
    // is renamed.
    if (place.volume && place.volume->isStartup) return QStringLiteral("startup");
    return QStringLiteral("volume.") + qtext(place.title);
}

QString placeTitle(const engine::StoragePlace& place) {
    return place.kind == Kind::trash ? Lumora::tr("Корзина") : qtext(place.title);
}

QString placeToolTip(const engine::StoragePlace& place) {
    return qtext(place.id());
}

// Tells whether the record exists as well as whether its total is usable, so a true result also
// permits reading place.volume.
bool showsCapacity(const engine::StoragePlace& place) {
    return place.volume && place.volume->totalBytes >= 1;
}

double capacityFill(const engine::Volume& volume, double width) {
    // With a total of 100, 75 free and a width of 80, 25 are used and the fill is 20. With 120
    // free the difference is negative and is raised to 0.
    std::int64_t used = std::max<std::int64_t>(volume.totalBytes - volume.availableBytes, 0);
    return width * static_cast<double>(used) /
           static_cast<double>(std::max<std::int64_t>(volume.totalBytes, 1));
}

QString capacityToolTip(const engine::Volume& volume) {
    // Only the free part can turn into a dash; the total is formatted as it stands, even when
    // zero. Both values go in through one call, so a percent sign in the first is not taken for a
    // placeholder.
    return Lumora::tr("Свободно %1 из %2").arg(freeText(volume), byteText(volume.totalBytes));
}

QString freeSpaceLine(const engine::Volume& volume) {
    return Lumora::tr("Свободно %1").arg(freeText(volume));
}

bool isReadOnly(const engine::StoragePlace& place) {
    // A place without a volume record answers false, which means no read-only volume is known, not
    // that writing will succeed.
    return place.volume && place.volume->isReadOnly;
}

}  // namespace lumora::app::storage
