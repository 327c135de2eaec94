// The interface sound until the kit's sound engine plays the cues: it keeps the user's setting
// and sounds nothing.
#pragma once

#include "app/shell/ShellSound.h"

namespace lumora::app {

class QuietSound : public ShellSound {
  public:
    void setEnabled(bool enabled) override { enabled_ = enabled; }
    void playTap() override {}
    void play(SoundCue) override {}
    bool enabled() const { return enabled_; }

  private:
    bool enabled_ = true;
};

}  // namespace lumora::app
