// An application model over the shell's fakes for the settings and onboarding presenters: a
// Full Disk Access probe the test sets, a sound sink that keeps what was heard (nothing while
// sounds are off), and a way to make the helper outdated through a real version answer.
#pragma once

#include "shell/ShellFixture.h"

namespace lumora::app::testing {

class HearingSound : public RecordingSound {
  public:
    std::vector<SoundCue> heard;
    void setEnabled(bool on) override {
        RecordingSound::setEnabled(on);
        on_ = on;
    }
    void play(SoundCue cue) override {
        RecordingSound::play(cue);
        if (on_) heard.push_back(cue);
    }

  private:
    bool on_ = true;
};

class PermissionFixture : public ShellFixture {
  protected:
    PermissionFixture() {
        sound = hearing;
        fullDiskAccess = [this] {
            ++probes;
            return granted;
        };
    }

    // The helper answers `version` to the client's check; false when the transport cannot run
    // here (it needs root). Call it before the model is made.
    bool makeOutdated(const std::string& version) {
        if (!helperEndpoint) {
            if (!helper.start()) return false;
            helperEndpoint = helper.endpoint();
        }
        helperService->setState(HelperService::State::enabled);
        helper.script(helper_protocol::HelperOperation::version,
                      helper_protocol::HelperReplyValue(version));
        bool refreshed = false;
        model().helper().refresh([&] { refreshed = true; });
        while (!refreshed)
            if (!dispatcher.awaitMain()) return false;
        return model().helper().status() == HelperStatus::outdated(version);
    }

    std::shared_ptr<HearingSound> hearing = std::make_shared<HearingSound>();
    bool granted = false;
    int probes = 0;
};

}  // namespace lumora::app::testing
