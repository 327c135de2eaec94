/*
 * Plays rendered mono sound through a Qt audio sink that pulls from a QIODevice. start() claims
 * the stopped state, sets up the thread on first use and queues the opening there; the sink's
 * reads then call the render callback and spread its samples over the device's channels. The
 * atomic state links the two threads: the stream sets it to running or back to stopped, and only
 * from stopped can another start go through.
 */
#include "app/kit/sound/AudioSinkOutput.h"

#include "app/kit/sound/SoundSynth.h"

#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>
#include <algorithm>
#include <vector>

namespace lumora::app {
namespace {

constexpr double bufferSeconds = 0.04;  // short, so a cue sounds soon after it is played

// Mono float when the device takes it, else its own channel count, else 16-bit samples.
QAudioFormat formatFor(const QAudioDevice& device) {
    QAudioFormat format = device.preferredFormat();
    // Without a usable rate the format is left as it is, and start() refuses it.
    if (format.sampleRate() <= 0) return format;
    format.setSampleFormat(QAudioFormat::Float);
    format.setChannelCount(1);
    if (device.isFormatSupported(format)) return format;
    format.setChannelCount(std::max(1, device.preferredFormat().channelCount()));
    if (device.isFormatSupported(format)) return format;
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

// The pull end the sink reads from: each read renders one mono buffer for the device.
class RenderDevice final : public QIODevice {
  public:
    RenderDevice(const AudioOutput::Render& render, const QAudioFormat& format)
        : render_(render), format_(format) {}

  protected:
    qint64 readData(char* data, qint64 maxSize) override {
        // Whole frames only: a request for 10 bytes at 4 bytes per frame renders 2 frames and
        // returns 8.
        const auto frames = static_cast<std::size_t>(maxSize / format_.bytesPerFrame());
        if (frames == 0) return 0;
        if (mono_.size() < frames) mono_.resize(frames);  // grows per buffer, never per sample
        float* const buffers[] = {mono_.data()};
        render_(buffers, frames);
        writeFrames(std::span<const float>(mono_.data(), frames), format_, data);
        return static_cast<qint64>(frames) * format_.bytesPerFrame();
    }
    qint64 writeData(const char*, qint64) override { return -1; }

  private:
    // A reference to the output's own callback, which must outlive this device.
    const AudioOutput::Render& render_;
    QAudioFormat format_;
    std::vector<float> mono_;
};

}  // namespace

void writeFrames(std::span<const float> mono, const QAudioFormat& format, char* data) {
    const auto channels = static_cast<std::size_t>(format.channelCount());
    const bool floats = format.sampleFormat() == QAudioFormat::Float;
    for (std::size_t i = 0; i < mono.size(); ++i) {
        const float sample = mono[i] * synth::masterGain;
        for (std::size_t c = 0; c < channels; ++c) {
            if (floats) {
                // Channels are interleaved: in stereo, sample 3 lands in slots 6 and 7.
                reinterpret_cast<float*>(data)[i * channels + c] = sample;
            } else {
                // Clipped before scaling, since 1.5 would otherwise overflow 16 bits; it becomes
                // 32767, and 0.5 becomes 16383.
                reinterpret_cast<qint16*>(data)[i * channels + c] =
                    static_cast<qint16>(std::clamp(sample, -1.0f, 1.0f) * 32767.0f);
            }
        }
    }
}

// Made, opened and ended on the output's thread.
class AudioSinkOutput::Stream {
  public:
    explicit Stream(AudioSinkOutput& owner) : owner_(owner) {}
    ~Stream() { close(); }

    void open() {
        // A retry comes through here too, so what the previous attempt left is ended first.
        close();
        sink_ = std::make_unique<QAudioSink>(owner_.device_, owner_.format_);
        // The size is in bytes: 48000 Hz gives 1920 frames, or 7680 bytes in mono float.
        sink_->setBufferSize(static_cast<qsizetype>(owner_.format_.sampleRate() * bufferSeconds) *
                             owner_.format_.bytesPerFrame());
        source_ = std::make_unique<RenderDevice>(owner_.render_, owner_.format_);
        source_->open(QIODevice::ReadOnly);
        QObject::connect(sink_.get(), &QAudioSink::stateChanged, owner_.context_.get(),
                         [this](QAudio::State s) {
                             if (s == QAudio::StoppedState) owner_.state_ = State::stopped;
                         });
        sink_->start(source_.get());
        const bool failed =
            sink_->error() != QAudio::NoError || sink_->state() == QAudio::StoppedState;
        owner_.state_ = failed ? State::stopped : State::running;
    }

    void close() {
        if (sink_) {
            // Disconnected before stop(), whose state change would otherwise set a starting output
            // back to stopped during a reopen.
            sink_->disconnect();
            sink_->stop();
        }
        // The sink goes before the source, because it holds a plain pointer to it.
        sink_.reset();
        source_.reset();
    }

  private:
    AudioSinkOutput& owner_;
    std::unique_ptr<QAudioSink> sink_;
    std::unique_ptr<RenderDevice> source_;
};

AudioSinkOutput::AudioSinkOutput() : device_(QMediaDevices::defaultAudioOutput()) {
    if (!device_.isNull()) format_ = formatFor(device_);
    thread_.setObjectName(QStringLiteral("lumora-sound"));
}

AudioSinkOutput::~AudioSinkOutput() {
    // Must come before quit(), as the blocking call needs the thread's event loop to run it. A
    // null context means that start() never set up the thread.
    if (context_) {
        // The sink is made and ended on its own thread.
        QMetaObject::invokeMethod(
            context_.get(), [this] { stream_.reset(); }, Qt::BlockingQueuedConnection);
    }
    thread_.quit();
    thread_.wait();
}

double AudioSinkOutput::sampleRate() const {
    return device_.isNull() ? 0 : format_.sampleRate();
}

void AudioSinkOutput::start() {
    if (device_.isNull() || format_.sampleRate() <= 0 || !render_) return;
    State expected = State::stopped;
    // Of several threads calling at once only one gets past this, so the setup below needs no
    // lock.
    if (!state_.compare_exchange_strong(expected, State::starting)) return;
    if (!context_) {
        stream_ = std::make_unique<Stream>(*this);
        context_ = std::make_unique<QObject>();
        context_->moveToThread(&thread_);
        thread_.start();
    }
    // Returns before the sink is open; isRunning() already says true while starting.
    QMetaObject::invokeMethod(
        context_.get(), [this] { stream_->open(); }, Qt::QueuedConnection);
}

}  // namespace lumora::app
