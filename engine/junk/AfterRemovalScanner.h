// After removal: the other files the rules know for applications that are gone.
//
// The leftovers search names the removed applications (those its findings are attributed to);
// each one's fingerprint is resolved to the existing files, and what an installed application
// shares, what the leftovers already hold and what an earlier application took are passed
// over. So is anything that still belongs to an installed application whatever the rules say:
// an item named after an installed application, maker or embedded component, one the owner
// resolver gives to an installed application or maker, the program's own, and a launch job
// whose program lies inside an installed application. Each application's measured files form
// one group under its name, even a single file; a launch agent's or daemon's property list
// with a string "Label" unloads its job before it is removed. Files that may hold documents
// are gray.
#pragma once

#include "engine/junk/JunkScanner.h"
#include "platform/CodeEntitlements.h"

namespace lumora::engine {

class AfterRemovalScanner final : public JunkScanner {
  public:
    explicit AfterRemovalScanner(
        JunkCategoryID category = JunkCategoryID::afterRemoval,
        const platform::CodeEntitlements& signatures = platform::CodeEntitlements::system())
        : category_(category), signatures_(&signatures) {}

    JunkCategoryID category() const override { return category_; }
    // `stop` ends the gathering between applications; what was kept is still measured.
    JunkCategory scan(const ScanEnvironment& env, std::stop_token stop,
                      const TaskContext& context) const override;

  private:
    JunkCategoryID category_;
    const platform::CodeEntitlements* signatures_;
};

}  // namespace lumora::engine
