/// What the download folder holds, against the journal of what the updater installed there.
#pragma once

#include <string_view>

namespace InstalledFiles {

/// When the installed copy of `localPath` is not the file that the journal lists, of that length and MD5, takes it
/// out of the journal, so that the next update downloads it again. Tells whether it did.
bool ForgetIfDamaged(std::string_view localPath);

}  // namespace InstalledFiles
