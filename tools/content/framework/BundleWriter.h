/// Collects the files of one bundle and packs them into a zip that is the same, byte for byte, on every build.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace Content {

class BundleWriter {
public:
    /// `file` is the asset's name followed by the extension that picks its decoder, such as "BG_Login.png".
    BundleWriter& Add(std::string file, std::string bytes);
    /// Has the client open another bundle, such as "model/shader/toon.u", before this one.
    BundleWriter& DependOn(std::string bundle);

    const std::vector<std::string>& Dependencies() const { return m_dependencies; }
    std::string Pack() const;

private:
    std::map<std::string, std::string> m_files;
    std::vector<std::string> m_dependencies;
};

/// The client looks bundles up in lower case.
std::string BundlePath(std::string path);

}  // namespace Content
