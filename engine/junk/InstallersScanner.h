// Installers left lying about: disk images and installer packages (".dmg", ".pkg", ".mpkg", in
// any letter case, files or package folders alike) in the home folder's Downloads and Desktop,
// or in a folder directly inside them whose name has no extension. Those directly in Downloads
// carry no caution mark; those on the Desktop or a level down do.
//
// An image attached at the moment of the scan, under exactly the path the scan found, is left
// out; the source of attached images is asked at most once per scan and not at all when the
// scan skips the consent places (both folders are such places, and the category is empty).
// Excluded items are neither listed nor entered; findings of 0 bytes are dropped.
#pragma once

#include <functional>
#include <stop_token>
#include <string>
#include <unordered_set>

#include "engine/junk/JunkScanner.h"

namespace lumora::engine {

class InstallersScanner final : public JunkScanner {
  public:
    // Blocking: the paths of the disk images attached now.
    using MountedImages = std::function<std::unordered_set<std::string>(std::stop_token)>;

    // Attached images from the system's disk-image tool (AttachedDiskImages::paths).
    InstallersScanner();
    explicit InstallersScanner(MountedImages mountedImages);

    JunkCategoryID category() const override { return JunkCategoryID::installers; }
    JunkCategory scan(const ScanEnvironment& env, std::stop_token stop,
                      const TaskContext& context) const override;

  private:
    MountedImages mountedImages_;
};

}  // namespace lumora::engine
