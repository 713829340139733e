/*
 * Reads numbered settings as judgement windows or as a level. Each getter passes its setting id
 * through Required, which turns a missing setting into a log entry and empty text, and keeps the
 * parsed result in its own Cached member.
 */
#include "data/tables/Config_t_system_config.h"

#include "data/Cells.h"
#include "engine/base/Log.h"

namespace Common {

namespace {

// These are the f_id values of rows in the table, so they must change together with the data.
constexpr uint32_t kBubbleJudgeRange = 1;
constexpr uint32_t kVosJudgeRange = 2;
constexpr uint32_t kAuJudgeRange = 3;
constexpr uint32_t kTrackJudgeRange = 4;
constexpr uint32_t kVipLevelAntiKick = 162;

}  // namespace

const std::vector<float>& Config_t_system_config::BubbleJudgeRange() const {
    // The message prefix says that the judgement values of bubble mode are misconfigured; the
    // other three getters name their own modes in the same way.
    return m_bubbleJudgeRange.Get([this] { return ParseJudgeRange(kBubbleJudgeRange, "泡泡模式判定值配置错误:"); });
}

const std::vector<float>& Config_t_system_config::VOSJudgeRange() const {
    return m_vosJudgeRange.Get([this] { return ParseJudgeRange(kVosJudgeRange, "VOS模式判定值配置错误:"); });
}

const std::vector<float>& Config_t_system_config::AuJudgeRange() const {
    return m_auJudgeRange.Get([this] { return ParseJudgeRange(kAuJudgeRange, "劲舞模式判定值配置错误:"); });
}

const std::vector<float>& Config_t_system_config::TrackJudgeRange() const {
    return m_trackJudgeRange.Get([this] { return ParseJudgeRange(kTrackJudgeRange, "轨迹模式判定值配置错误:"); });
}

uint32_t Config_t_system_config::VipLevelAntiKick() const {
    return m_vipLevelAntiKick.Get([this] {
        // Text that yields no number counts as level 0.
        return Cells::Number<uint32_t>(Required(kVipLevelAntiKick), "t_system_config anti-kick level").value_or(0);
    });
}

// The view points at the text inside the row and copies nothing, so it is valid only while that
// row exists unchanged.
std::string_view Config_t_system_config::Required(uint32_t id) const {
    if (const auto setting = GetConfig(id)) return setting->f_value;
    Engine::Log::Error("Config_t_system_config Required, there is no setting {}", id);
    return {};
}

std::vector<float> Config_t_system_config::ParseJudgeRange(uint32_t id, std::string_view errorPrefix) const {
    return Cells::NumbersUntilMalformed<float>(Required(id), errorPrefix);
}

}  // namespace Common
