#include "resources/update/InstalledFiles.h"

#include "core/utility/Strings.h"
#include "engine/base/Log.h"
#include "platform/Crypto.h"
#include "resources/AssetFolders.h"
#include "resources/update/VersionFileHelper.h"
#include "resources/update/VersionUtil.h"

namespace InstalledFiles {

bool ForgetIfDamaged(std::string_view localPath) {
    VersionFileHelper journal;
    journal.LoadFromCache(AssetFolders::GetSaveFilePath(VersionUtil::CONFIG_VERSION_LOCAL));
    const VFileEx* listed = journal.GetItem(localPath);
    // A file that the journal does not know was not installed by the updater, and one that it lists as it is was
    // published so: downloading either again would mend nothing.
    if (!listed) return false;
    const Platform::Path file = AssetFolders::GetSaveFilePath(localPath);
    const auto bytes = Platform::ReadBytes(file);
    if (!bytes) return false;
    if (std::ssize(*bytes) == listed->m_nSize &&
        Platform::ToHex(Platform::Md5(*bytes)) == Common::ToLower(listed->m_strHash))
        return false;
    if (!journal.RemoveItem(localPath)) return false;
    Engine::Log::Warning("InstalledFiles, {} is damaged, and is downloaded again at the next start", localPath);
    return true;
}

}  // namespace InstalledFiles
