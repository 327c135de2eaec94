// Broken login items: launch agents and daemons whose property list is still installed but
// whose program is gone.
//
// Reads the user's launch agents, then the system's launch agents and launch daemons (those two
// need the helper to remove). Passes over other files than "*.plist", excluded paths, lists that
// do not read as a dictionary (only regular files below the property-list cap are read), jobs
// labelled as the operating system's, and jobs the rules (launch-job scope) keep or call system.
// Each job whose program is missing is one entry titled with its label (the file's name without
// extension when it has no string "Label"), sized at least 1 byte; a labelled job is unloaded
// before its file is removed.
#pragma once

#include "engine/junk/JunkScanner.h"

namespace lumora::engine {

class BrokenLoginItemsScanner final : public JunkScanner {
  public:
    explicit BrokenLoginItemsScanner(JunkCategoryID category = JunkCategoryID::brokenLoginItems)
        : category_(category) {}

    JunkCategoryID category() const override { return category_; }
    JunkCategory scan(const ScanEnvironment& env, std::stop_token stop,
                      const TaskContext& context) const override;

  private:
    JunkCategoryID category_;
};

}  // namespace lumora::engine
