/// A copy of the built content whose update server a test can publish newer versions on.
#pragma once

#include <map>

#include "platform/Files.h"
#include "tests/support/Folders.h"

namespace Testing {

/// The copy is made of links, so replace its files and never write into them.
class UpdateSite {
public:
    /// Contents by local path.
    using Files = std::map<std::string, std::string>;

    UpdateSite();

    /// Holds "package" and "server", as the built content does.
    const Platform::Path& Folder() const { return m_folder.Path(); }
    /// A file below the server's content folder, such as "1_0_1/ui/a.u".
    Platform::Path ContentFile(const std::string& path) const { return m_folder / "server/content/android" / path; }

    void Publish(const std::string& version, const Files& files);
    /// Publishes a file list as it stands, with none of its files.
    void PublishList(const std::string& version, const std::string& fileList);
    /// Changes members of the package information, given as a JSON object.
    void AmendInformation(const std::string& members);

private:
    TemporaryFolder m_folder;
};

}  // namespace Testing
