#pragma once
// Writes every interface sound cue, rendered by the synthesiser at 48 kHz and played at the
// master gain, to a WAV file (16-bit mono PCM) named after the cue in `folder`, for listening to
// them off-line.
#include <QString>

namespace lumora::gallery {

// False, with a message on stderr, when the folder or a file cannot be written.
bool writeSoundCues(const QString& folder);

}  // namespace lumora::gallery
