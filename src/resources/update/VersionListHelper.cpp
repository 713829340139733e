#include "resources/update/VersionListHelper.h"

#include "core/GameConfig.h"
#include "core/utility/Strings.h"
#include "engine/base/Log.h"
#include "resources/update/VersionUtil.h"

using namespace VersionUtil;

void VersionListHelper::LoadFromStr(std::string_view text) {
    *this = {};
    int32_t highest = 0;
    for (const std::string_view line : SplitLines(text)) {
        const auto parts = Common::Split(line, ',');
        const int32_t number = TransVersion_Str2Num(parts[0]);
        if (parts.size() < 2 || number == kNoVersion || m_dicNum2v.contains(number)) {
            Engine::Log::Error("VersionListHelper LoadFromStr, line skipped : {}", line);
            continue;
        }
        const int32_t size = parts.size() > 2 ? Common::ParseOrZero<int32_t>(parts[2]) : 0;
        const VersionOne version{std::string(parts[0]), std::string(parts[1]), size};
        m_versions.push_back(version.m_strVersion);
        m_dicLine2v[version.m_strVersion] = version;
        m_dicNum2v[number] = version;
        highest = std::max(highest, number);
    }
    GameConfig::set_MaxAssetVersion(TransVersion_Num2Str(highest));
}

std::optional<std::string> VersionListHelper::GetPathByNum(int32_t version) const {
    const auto found = m_dicNum2v.find(version);
    return found == m_dicNum2v.end() ? std::nullopt : std::optional(found->second.m_strPath);
}

std::optional<std::string> VersionListHelper::GetPathByStr(const std::string& version) const {
    const auto found = m_dicLine2v.find(version);
    return found == m_dicLine2v.end() ? std::nullopt : std::optional(found->second.m_strPath);
}

int32_t VersionListHelper::GetSizeByStr(const std::string& version) const {
    const auto found = m_dicLine2v.find(version);
    return found == m_dicLine2v.end() ? 0 : found->second.m_nSize;
}
