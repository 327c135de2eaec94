// Why this program cannot switch a startup item itself: only System Settings can (helper
// applications, launch jobs inside application bundles, the user's login items), or the job's
// property list fails the switch check (`protected_`; the name is a keyword of the language).
#pragma once

namespace lumora::engine {

enum class StartupToggleBlock { systemSettings, protected_ };

}  // namespace lumora::engine
