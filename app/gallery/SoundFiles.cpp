/*
 * Renders each cue to float samples, wraps them in a WAV header built in memory and writes one
 * file per cue. The byte helpers append little-endian numbers, wave() uses them for the header and
 * the samples, and writeSoundCues() makes the folder, then stops at the first file that fails,
 * leaving those already written in place.
 */
#include "SoundFiles.h"

#include "app/kit/sound/SoundSynth.h"

#include <QDir>
#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <cstdio>

namespace lumora::gallery {
namespace {

constexpr double sampleRate = 48000;

void put16(QByteArray& out, quint16 value) {
    const quint16 le = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&le), 2);
}

void put32(QByteArray& out, quint32 value) {
    const quint32 le = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&le), 4);
}

// The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for
// the data header make 36, plus the samples. 100 samples give 200 data bytes and a size of 236.
QByteArray wave(const std::vector<float>& samples) {
    const auto dataBytes = static_cast<quint32>(samples.size() * 2);
    QByteArray out;
    out.append("RIFF");
    put32(out, 36 + dataBytes);
    out.append("WAVEfmt ");
    put32(out, 16);                                    // the format chunk's size
    put16(out, 1);                                     // PCM
    put16(out, 1);                                     // mono
    put32(out, static_cast<quint32>(sampleRate));      // frames per second
    put32(out, static_cast<quint32>(sampleRate) * 2);  // bytes per second
    put16(out, 2);                                     // bytes per frame
    put16(out, 16);                                    // bits per sample
    out.append("data");
    put32(out, dataBytes);
    for (float sample : samples) {
        // Clamping comes before the conversion because a float beyond the 16-bit range has no
        // defined integer value. Full scale becomes 32767 or -32767.
        const float played = std::clamp(sample * app::synth::masterGain, -1.0f, 1.0f);
        put16(out, static_cast<quint16>(static_cast<qint16>(played * 32767.0f)));
    }
    return out;
}

}  // namespace

bool writeSoundCues(const QString& folder) {
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "could not make %s\n", qPrintable(folder));
        return false;
    }
    // Drawn once, so every cue in a run is rendered with the same draw.
    const app::synth::PitchDraw draw = app::synth::systemPitchDraw();
    for (app::SoundCue cue : app::allSoundCues) {
        const std::string_view name = app::name(cue);
        const QString path = QDir(folder).filePath(
            QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())) + ".wav");
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(wave(app::synth::renderCue(cue, sampleRate, draw))) < 0) {
            std::fprintf(stderr, "could not write %s\n", qPrintable(path));
            return false;
        }
    }
    return true;
}

}  // namespace lumora::gallery
