/// The kinds of family relation, and what the two sides call each other.
#pragma once

#include "data/Table.h"
#include "types/SexType.h"

namespace Common {

struct Item_t_kinfolk_relation {
    uint8_t f_RelationType = 0;
    std::string f_RelationName_old;
    SexType f_SenderSex{};
    std::string f_SenderCall_old;
    SexType f_ReceiverSex{};
    std::string f_ReceiverCall_old;
    /// Followed by the relation's level.
    std::string f_IconName;
    FIELDS(f_RelationType, f_RelationName_old, f_SenderSex, f_SenderCall_old, f_ReceiverSex, f_ReceiverCall_old,
           f_IconName)

    std::string f_RelationName() const { return Localized(f_RelationName_old); }
    std::string f_SenderCall() const { return Localized(f_SenderCall_old); }
    std::string f_ReceiverCall() const { return Localized(f_ReceiverCall_old); }
};

class Config_t_kinfolk_relation
    : public KeyedTable<Config_t_kinfolk_relation, &Item_t_kinfolk_relation::f_RelationType> {
public:
    static constexpr uint8_t kCouple = 1;

    /// The relations that one player may offer another. Couples come about by confession, so that one is left out.
    RowList<Row> GetKinfolkRelation(SexType sendSex, SexType receiverSex) const {
        return ConfigDic().Where([=](const Row& row) {
            return row.f_RelationType != kCouple && Suits(row.f_SenderSex, sendSex) &&
                   Suits(row.f_ReceiverSex, receiverSex);
        });
    }
};

}  // namespace Common
