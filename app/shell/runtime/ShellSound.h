// What the application model and the sections do with the interface sounds: switch them with
// the user's setting, play the tap of a section change, and play any cue a section asks for.
// The sound engine answers it (PlayerSound).
#pragma once

#include "app/kit/sound/SoundCue.h"

namespace lumora::app {

class ShellSound {
  public:
    virtual ~ShellSound() = default;
    virtual void setEnabled(bool enabled) = 0;
    virtual void playTap() = 0;
    virtual void play(SoundCue cue) = 0;
};

}  // namespace lumora::app
