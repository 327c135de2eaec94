#pragma once
// The sound engine's output through Qt Multimedia: a QAudioSink on the default output device,
// living on a thread of its own and pulling its buffers from the render callback. Without an
// output device it stays silent and never starts. A start that fails is reported as not running,
// so the next request tries again.
#include "app/kit/sound/AudioOutput.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QThread>
#include <atomic>
#include <memory>
#include <span>

namespace lumora::app {

// Writes mono samples at the master gain into a device buffer of `format`: every channel of a
// frame gets the same sample; 16-bit formats clip to the sample range.
void writeFrames(std::span<const float> mono, const QAudioFormat& format, char* data);

class AudioSinkOutput final : public AudioOutput {
  public:
    AudioSinkOutput();
    ~AudioSinkOutput() override;

    double sampleRate() const override;
    void setRender(Render render) override { render_ = std::move(render); }
    bool isRunning() const override { return state_.load() != State::stopped; }
    void start() override;

    bool hasDevice() const { return !device_.isNull(); }

  private:
    enum class State { stopped, starting, running };
    class Stream;

    QAudioDevice device_;
    QAudioFormat format_;
    Render render_;
    std::atomic<State> state_{State::stopped};
    QThread thread_;
    std::unique_ptr<QObject> context_;  // lives on thread_; the stream's calls run there
    std::unique_ptr<Stream> stream_;
};

}  // namespace lumora::app
