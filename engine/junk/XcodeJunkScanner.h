// The developer tools' junk in the user's Library: build products, device support, archives,
// preview and simulator caches, the tools' own cache, and simulators the installed tools can no
// longer run. Neither the rules nor the owner resolver are asked.
//
// Below <home>/Library/Developer/Xcode, "DerivedData", "<platform> DeviceSupport" (iOS, watchOS,
// tvOS, visionOS, macOS) and "Archives" are each one group of their visible children (Archives
// and its children gray); "UserData/Previews", ../CoreSimulator/Caches and
// <home>/Library/Caches/com.apple.dt.Xcode are single entries. The unavailable simulators whose
// device folders lie in <home>/Library/Developer/CoreSimulator/Devices form one group whose
// children are removed by the simulator tool (CleanAction::deleteSimulator), listed even at 0
// bytes. Excluded places and children, and findings of 0 bytes, are left out.
//
// The simulator source is only asked when the devices folder exists and the scan is not
// stopped; by default it runs the simulator tool (Shell::unavailableSimulators), which is
// missing on Linux, so that group never appears there.
#pragma once

#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "engine/junk/JunkScanner.h"
#include "engine/records/Simulator.h"

namespace lumora::engine {

class XcodeJunkScanner final : public JunkScanner {
  public:
    using Simulator = engine::Simulator;
    // Blocking; callable from any thread.
    using SimulatorSource = std::function<std::vector<Simulator>(std::stop_token)>;

    // The simulator tool's unavailable devices.
    XcodeJunkScanner();
    explicit XcodeJunkScanner(SimulatorSource unavailableSimulators);

    JunkCategoryID category() const override { return JunkCategoryID::xcode; }
    JunkCategory scan(const ScanEnvironment& env, std::stop_token stop,
                      const TaskContext& context) const override;

    // Blocking. The folder's visible, not excluded children measured together, each of kind
    // folder with the caution mark given, under one entry for the folder; none when the folder
    // is missing or excluded or nothing in it has a size.
    static std::optional<JunkEntry> folderGroup(const std::string& folder, const std::string& title,
                                                bool isGray, const ScanEnvironment& env,
                                                std::stop_token stop, const TaskContext& context);

  private:
    std::optional<JunkEntry> simulatorGroup(const ScanEnvironment& env, std::stop_token stop,
                                            const TaskContext& context) const;

    SimulatorSource unavailableSimulators_;
};

}  // namespace lumora::engine
