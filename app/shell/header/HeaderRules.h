// What the header above a section shows, by section and by the phase of the section's screen:
// the section's title once it has left its intro, a back button on its results or list screen,
// and the search field of the four sections whose lists can be searched. Also how a new search
// text is written: inside the quick spring for the junk, privacy and startup lists, directly
// (the uninstaller filters as the user types) for the others.
#pragma once

#include <string_view>

#include "app/kit/theme/AppSection.h"

namespace lumora::app {

struct HeaderRule {
    bool showsTitle = false;
    bool showsBack = false;
    bool showsSearch = false;
    std::string_view placeholder;  // the search field's, when it shows
    // The back action plays the tap and returns the section inside the settle spring; the other
    // sections' own back actions do both themselves.
    bool backPlaysTap = false;
    bool operator==(const HeaderRule&) const = default;
};

HeaderRule headerRule(AppSection section, std::string_view phase);

// Whether the search binding writes inside the quick spring.
bool searchWritesAnimated(AppSection section);

}  // namespace lumora::app
