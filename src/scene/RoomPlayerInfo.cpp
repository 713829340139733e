/*
 * Fills the avatar's build data from the record's present sex, model items, clothes and face
 * values.
 */
#include "scene/RoomPlayerInfo.h"

#include "character/PlayerData.h"

namespace Common {

Modules::PlayerData RoomPlayerInfo::GetCharacterPlayerData() const {
    return {.sex = m_nSex,
            .defaultCloths = m_listModelItems,
            .putonCloths = m_listClothes,
            .defaultFacialValues = m_listFaceData};
}

}  // namespace Common
