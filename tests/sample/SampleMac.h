// A sample Mac-like home and system root for running the application in test mode: installed
// applications, caches and logs of applications present and gone, developer-tool junk,
// installers in Downloads, large files nobody opened for a long time, launch jobs (working and
// broken) and the two privacy databases, so that every section has something to find.
//
// It is written into `<folder>/home` and `<folder>/root`, the layout test mode reads
// (`--sandbox <folder>`), with the settings of an application whose onboarding is done. The
// folder is marked as a sample; only a marked folder is ever replaced.
#pragma once

#include <string>

namespace lumora::testing {

// What a sample holds: everything, or all but the large files (about 360 MB of reserved blocks),
// for the tests that never look at them and run many samples at once.
enum class SampleContents { everything, withoutLargeFiles };

// Writes the sample into `folder`, which must be absent, empty or an earlier sample (then it is
// replaced). False, with the reason in `error`, when it cannot (a full disk among others).
bool writeSampleMac(const std::string& folder, std::string& error,
                    SampleContents contents = SampleContents::everything);

}  // namespace lumora::testing
