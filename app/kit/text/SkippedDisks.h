#pragma once
// The line a section shows under what it found when a disk did not answer and was passed over:
// the places named as the user knows them, the home written "~", in the order every list shows
// names (`ListOrder`), whatever order they were passed over in.
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace lumora::app {

// Empty when no place was passed over. The places as they are to be shown:
QString skippedDisksText(QStringList shownPlaces);
// or as paths.
QString skippedDisksText(const std::vector<std::string>& places, const std::string& home);

}  // namespace lumora::app
