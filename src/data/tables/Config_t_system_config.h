/// Numbered settings, the judgement windows of the dance modes among them.
#pragma once

#include <string_view>

#include "data/Table.h"

namespace Common {

struct Item_t_system_config {
    uint32_t f_id = 0;
    std::string f_value;
    std::string f_des_old;
    std::string f_des2_old;
    std::string f_ClassName;
    std::string f_ClassNameType;
    FIELDS(f_id, f_value, f_des_old, f_des2_old, f_ClassName, f_ClassNameType)

    std::string f_des() const { return Localized(f_des_old); }
    std::string f_des2() const { return Localized(f_des2_old); }
};

class Config_t_system_config : public KeyedTable<Config_t_system_config, &Item_t_system_config::f_id> {
public:
    /// Edges in milliseconds around the perfect moment. The key-channel and track modes judge by these too.
    const std::vector<float>& BubbleJudgeRange() const;
    const std::vector<float>& VOSJudgeRange() const;
    /// Edges in beats around the perfect moment.
    const std::vector<float>& AuJudgeRange() const;
    const std::vector<float>& TrackJudgeRange() const;
    uint32_t VipLevelAntiKick() const;

private:
    /// Logs a setting that is missing, and reads it as empty.
    std::string_view Required(uint32_t id) const;
    std::vector<float> ParseJudgeRange(uint32_t id, std::string_view errorPrefix) const;

    Cached<std::vector<float>> m_bubbleJudgeRange;
    Cached<std::vector<float>> m_vosJudgeRange;
    Cached<std::vector<float>> m_auJudgeRange;
    Cached<std::vector<float>> m_trackJudgeRange;
    Cached<uint32_t> m_vipLevelAntiKick;
};

}  // namespace Common
