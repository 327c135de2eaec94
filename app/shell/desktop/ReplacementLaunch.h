// A relaunch that leaves no gap on screen: the running instance starts the new one beside itself
// and keeps its window until the new instance's window has drawn its first frame.
//
// The two meet over a connected socket pair. The starting side hands one end to the new process
// alone (open across that one exec and in no other process, its number in LUMORA_READY_FD) and
// keeps the other; the new instance sends one byte once its first frame is drawn and closes its
// end. One byte: shown. The end closing without one (the new process ended, or gave up before a
// frame), or no byte within the patience: not shown, and a new process still running is ended,
// so that exactly one instance goes on.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace lumora::app {

inline constexpr char replacementReadyVariable[] = "LUMORA_READY_FD";

// How long the new instance has to draw its first frame: a start on a busy machine takes a
// second or two, a new instance that has drawn nothing after this is taken for a failed one.
inline constexpr std::chrono::milliseconds replacementPatience{8000};

// The starting side: starts `program` with `arguments`; `answered` runs once on the GUI thread
// with whether the new instance showed its window within `patience`. False, and no answer, when
// it could not be started. GUI thread only.
bool launchReplacement(const std::string& program, const std::vector<std::string>& arguments,
                       std::function<void(bool shown)> answered,
                       std::chrono::milliseconds patience = replacementPatience);

// The new instance's side. Takes the descriptor out of the environment at start-up, before any
// child is started, and keeps it from the children this process starts; none when this process
// was not started as a replacement.
std::optional<int> takeReplacementReady();
// Says that the window has been drawn, and closes the descriptor.
void tellReplacementShown(int descriptor);

}  // namespace lumora::app
