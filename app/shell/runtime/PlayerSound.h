// The application's sounds through the kit's one sound player: the shell's switch and cues go
// straight to it. The player is shared, so QML (the confirm overlay) plays on the same engine.
#pragma once

#include <memory>

#include "app/kit/sound/SoundPlayer.h"
#include "app/shell/runtime/ShellSound.h"

namespace lumora::app {

class PlayerSound : public ShellSound {
  public:
    explicit PlayerSound(std::shared_ptr<SoundPlayer> player) : player_(std::move(player)) {}

    void setEnabled(bool enabled) override { player_->setEnabled(enabled); }
    void playTap() override { player_->play(SoundCue::tap); }
    void play(SoundCue cue) override { player_->play(cue); }

    SoundPlayer& player() { return *player_; }

  private:
    std::shared_ptr<SoundPlayer> player_;
};

}  // namespace lumora::app
