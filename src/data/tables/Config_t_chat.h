/// Chat decorations: stickers, emoji groups, bubbles and text colours.
#pragma once

#include "data/Table.h"
#include "types/ChatPropShowType.h"

namespace Common {

struct Item_t_chat {
    /// The number within the kind.
    uint8_t f_Index = 0;
    ChatPropShowType f_Type{};
    std::string f_Name_old;
    std::string f_Icon;
    /// A bubble's atlas, or a text colour in hex.
    std::string f_Resource;
    /// How many stickers an emoji group has.
    uint32_t f_Order = 0;
    /// A free decoration with a description is limited; one without is open to everyone.
    std::string f_Desc_old;
    /// "cost type,price"; a row read with none holds "1,0", gold and free.
    std::string f_Price;
    FIELDS(f_Index, f_Type, f_Name_old, f_Icon, f_Resource, f_Order, f_Desc_old, f_Price)

    void ParseData() {
        if (f_Price.empty()) f_Price = "1,0";
    }

    std::string f_Name() const { return Localized(f_Name_old); }
    std::string f_Desc() const { return Localized(f_Desc_old); }
};

class Config_t_chat : public Table<Config_t_chat, Item_t_chat, &Item_t_chat::f_Type, &Item_t_chat::f_Index> {
public:
    using KindIndex = std::unordered_map<ChatPropShowType, RowIndex<uint32_t, Row>>;

    const KindIndex& Dic() const;
    Found<const Row> GetConfig(uint32_t id, ChatPropShowType type) const;
    Found<const RowList<Row>> GetConfigByType(ChatPropShowType type) const;

private:
    KindIndex CheckConfig() const;

    Cached<KindIndex> m_dic;
};

}  // namespace Common
