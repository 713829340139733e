/// The server's list of published versions, a line for each: "version,folder[,size of its file list]".
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

class VersionListHelper {
public:
    struct VersionOne {
        std::string m_strVersion;
        std::string m_strPath;
        int32_t m_nSize = 0;
    };

    /// Also records the highest version in `GameConfig`. Damaged and repeated lines are logged and skipped.
    void LoadFromStr(std::string_view text);

    /// The version texts, in the list's order.
    const std::vector<std::string>& ListVersions() const { return m_versions; }

    std::optional<std::string> GetPathByNum(int32_t version) const;
    std::optional<std::string> GetPathByStr(const std::string& version) const;
    int32_t GetSizeByStr(const std::string& version) const;

private:
    std::vector<std::string> m_versions;
    std::map<std::string, VersionOne> m_dicLine2v;
    std::map<int32_t, VersionOne> m_dicNum2v;
};
