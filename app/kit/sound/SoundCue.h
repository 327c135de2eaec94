#pragma once
// The twelve interface sounds the sections ask for by name; the sound engine turns each into a
// fixed recipe of voices. Plain C++: the synthesiser knows no Qt.
#include <array>
#include <string_view>

namespace lumora::app {

enum class SoundCue {
    checkOn,
    checkOff,
    tap,
    click,
    scanStarted,
    bubble,
    scanFinished,
    sweep,
    success,
    trash,
    notice,
    failure,
};

inline constexpr std::array<SoundCue, 12> allSoundCues{
    SoundCue::checkOn,     SoundCue::checkOff, SoundCue::tap,          SoundCue::click,
    SoundCue::scanStarted, SoundCue::bubble,   SoundCue::scanFinished, SoundCue::sweep,
    SoundCue::success,     SoundCue::trash,    SoundCue::notice,       SoundCue::failure};

// The cue's name as written in code ("checkOn", "scanStarted", …).
std::string_view name(SoundCue cue);

}  // namespace lumora::app
