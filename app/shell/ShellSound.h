// What the application model does with the interface sounds: switch them with the user's
// setting, and play the tap of a section change. The sound engine answers it.
#pragma once

namespace lumora::app {

class ShellSound {
  public:
    virtual ~ShellSound() = default;
    virtual void setEnabled(bool enabled) = 0;
    virtual void playTap() = 0;
};

}  // namespace lumora::app
