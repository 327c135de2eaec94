/*
 * Logs and announces each real change of a fake section's flags, makes the sections on first
 * request, and counts failure-cue voices in the sound engine's snapshot.
 */
#include "kit/FakeAppModel.h"

namespace lumora::app::testing {

void FakeSectionModel::setConfirming(bool on) {
    if (on == confirming_) return;
    confirming_ = on;
    writes_ << name_ + ".confirming=" + (on ? "true" : "false");
    emit confirmingChanged();
}

void FakeSectionModel::setAskingConsent(bool on) {
    if (on == askingConsent_) return;
    askingConsent_ = on;
    writes_ << name_ + ".askingConsent=" + (on ? "true" : "false");
    emit askingConsentChanged();
}

FakeAppModel::FakeAppModel() : sound_(engineOn(device)) {}

FakeSectionModel* FakeAppModel::model(const QString& name) {
    auto& slot = sections_[name];
    if (!slot) {
        // The parent owns the section, so the map's plain pointers need no clean-up.
        slot = new FakeSectionModel(name, writes);
        slot->setParent(this);
    }
    return slot;
}

int FakeAppModel::failureCues() {
    int count = 0;
    for (const synth::Voice& voice : sound_.engine().snapshot().voices) {
        // Both frequency and length must match for a voice to count.
        if (voice.frequency == 392 && voice.frames == 5760) ++count;
    }
    return count;
}

}  // namespace lumora::app::testing
