// Resets one listed permission: refuses what may not be reset, picks the runner for the item's
// store and hands it the short service name and the client's bundle identifier.
//
// A permission of the system's store goes only to the system runner (the privileged helper):
// without one the answer is `needsHelper`, never a reset run as the user, which could report
// success while the system's database keeps the grant. Blocking for as long as the runner takes.
#pragma once

#include <memory>

#include "engine/privacy/PrivacyItem.h"
#include "engine/privacy/TCCResetRunning.h"

namespace lumora::engine {

class PrivacyResetter {
  public:
    PrivacyResetter(std::shared_ptr<const TCCResetRunning> user,
                    std::shared_ptr<const TCCResetRunning> system = {});

    const std::shared_ptr<const TCCResetRunning>& user() const { return user_; }
    const std::shared_ptr<const TCCResetRunning>& system() const { return system_; }

    TCCResetOutcome reset(const PrivacyItem& item) const;

  private:
    std::shared_ptr<const TCCResetRunning> user_;
    std::shared_ptr<const TCCResetRunning> system_;
};

}  // namespace lumora::engine
