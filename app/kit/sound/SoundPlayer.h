#pragma once
// The sound engine as QML and the models see it: the one engine of the application (on the
// default output device, or the one given), its on/off setting, and `play` by cue. QML names the
// cues with a capital (Sound.Failure); they are the engine's cues in the same order.
#include "app/kit/sound/SoundEngine.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <memory>

namespace lumora::app {

class SoundPlayer : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Sound)
    QML_UNCREATABLE("the application owns the one sound engine")
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)

  public:
    enum Cue {
        CheckOn,
        CheckOff,
        Tap,
        Click,
        ScanStarted,
        Bubble,
        ScanFinished,
        Sweep,
        Success,
        Trash,
        Notice,
        Failure,
    };
    Q_ENUM(Cue)

    // On the default output device.
    explicit SoundPlayer(QObject* parent = nullptr);
    explicit SoundPlayer(std::unique_ptr<SoundEngine> engine, QObject* parent = nullptr);
    ~SoundPlayer() override;

    SoundEngine& engine() { return *engine_; }
    bool enabled() const { return engine_->enabled().load(); }
    void setEnabled(bool on);

    void play(SoundCue cue) { engine_->play(cue); }
    Q_INVOKABLE void play(lumora::app::SoundPlayer::Cue cue);

  signals:
    void enabledChanged();

  private:
    std::unique_ptr<SoundEngine> engine_;
};

}  // namespace lumora::app
