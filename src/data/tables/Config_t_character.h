/// The default body of each sex. Its parts are repaint ids, 0 for none.
#pragma once

#include "data/Table.h"
#include "types/SexType.h"

namespace Common {

// Holds a body's model and part ids, and finds the body for a girl or a boy. GetClothList gathers
// the part columns into one list, while Girl and Boy both go through LastOf.
struct Item_t_character {
    uint32_t f_ItemID = 0;
    std::string f_Model;
    SexType f_Gender{};
    uint16_t f_Hair = 0;
    uint16_t f_Clothes = 0;
    uint16_t f_Trousers = 0;
    uint16_t f_Shoes = 0;
    uint16_t f_skin = 0;
    uint16_t f_face = 0;
    uint16_t f_Hands = 0;
    uint16_t f_Eye = 0;
    uint16_t f_Eyeblow = 0;
    uint16_t f_Lip = 0;
    FIELDS(f_ItemID, f_Model, f_Gender, f_Hair, f_Clothes, f_Trousers, f_Shoes, f_skin, f_face, f_Hands, f_Eye,
           f_Eyeblow, f_Lip)

    const std::vector<uint16_t>& GetClothList() const;

private:
    // GetClothList returns a reference into this member, so the row must outlive its use.
    Cached<std::vector<uint16_t>> m_clothList;
};

class Config_t_character : public Table<Config_t_character, Item_t_character, &Item_t_character::f_Gender> {
public:
    Found<const Row> Girl() const { return LastOf(SexType::Girl); }
    Found<const Row> Boy() const { return LastOf(SexType::Boy); }

private:
    // Where several rows share a sex the last one wins; with none the result is null.
    Found<const Row> LastOf(SexType sex) const;
};

}  // namespace Common
