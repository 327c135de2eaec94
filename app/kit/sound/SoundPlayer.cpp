/*
 * Offers the sound engine to Qt code as a QObject, passing on cues and the on/off setting.
 */
#include "app/kit/sound/SoundPlayer.h"

#include "app/kit/sound/AudioSinkOutput.h"

namespace lumora::app {

SoundPlayer::SoundPlayer(QObject* parent)
    : SoundPlayer(std::make_unique<SoundEngine>(std::make_unique<AudioSinkOutput>()), parent) {}

SoundPlayer::SoundPlayer(std::unique_ptr<SoundEngine> engine, QObject* parent)
    : QObject(parent), engine_(std::move(engine)) {}

SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::setEnabled(bool on) {
    if (on == enabled()) return;
    engine_->enabled().store(on);
    emit enabledChanged();
}

void SoundPlayer::play(Cue cue) {
    static_assert(Failure == static_cast<int>(SoundCue::failure));
    // A cue may arrive as any number, so the range is checked before the cast; the assertion keeps
    // its upper end level with SoundCue.
    if (cue < CheckOn || cue > Failure) return;
    engine_->play(static_cast<SoundCue>(cue));
}

}  // namespace lumora::app
