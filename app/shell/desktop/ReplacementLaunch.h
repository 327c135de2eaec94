// A relaunch that leaves no gap on screen: the running instance starts the new one beside itself
// and keeps its window until the new instance's window has drawn its first frame.
//
// The two meet over a connected socket pair. The starting side hands one end to the new process
// alone (open across that one exec, its number in LUMORA_READY_FD) and keeps the other; the new
// instance sends one byte once its first frame is drawn and closes its end. One byte: shown. The
// end closing without one (the new process ended, or gave up before a frame): not shown.
// No clock decides anything.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace lumora::app {

inline constexpr char replacementReadyVariable[] = "LUMORA_READY_FD";

// The starting side: starts `program` detached with `arguments`; `answered` runs once on the GUI
// thread with whether the new instance showed its window. False, and no answer, when it could
// not be started. GUI thread only.
bool launchReplacement(const std::string& program, const std::vector<std::string>& arguments,
                       std::function<void(bool shown)> answered);

// The new instance's side. Takes the descriptor out of the environment at start-up, before any
// child is started, and keeps it from the children this process starts; none when this process
// was not started as a replacement.
std::optional<int> takeReplacementReady();
// Says that the window has been drawn, and closes the descriptor.
void tellReplacementShown(int descriptor);

}  // namespace lumora::app
