/*
 * Groups the chat rows by type and, within a type, by index, and serves lookups from that cached
 * grouping.
 */
#include "data/tables/Config_t_chat.h"

#include "engine/base/Log.h"

namespace Common {

const Config_t_chat::KindIndex& Config_t_chat::Dic() const {
    return m_dic.Get([this] { return CheckConfig(); });
}

Found<const Item_t_chat> Config_t_chat::GetConfig(uint32_t id, ChatPropShowType type) const {
    const auto kind = Dic().find(type);
    // An unknown type gives null without adding an empty entry, which operator[] would do.
    return kind == Dic().end() ? nullptr : kind->second.Find(id);
}

Found<const RowList<Item_t_chat>> Config_t_chat::GetConfigByType(ChatPropShowType type) const {
    const auto kind = Dic().find(type);
    return kind == Dic().end() ? nullptr : &kind->second.Rows();
}

Config_t_chat::KindIndex Config_t_chat::CheckConfig() const {
    KindIndex kinds;
    for (const Row& row : Array()) {
        // Index 3 may occur once in every type; only a repeat within one type is logged.
        if (kinds[row.f_Type].Add(row.f_Index, row)) continue;
        Engine::Log::Error("Config_t_chat CheckConfig, duplicate index {} of type {}", row.f_Index,
                           static_cast<int>(row.f_Type));
    }
    return kinds;
}

}  // namespace Common
