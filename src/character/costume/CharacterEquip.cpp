/*
 * Hangs an accessory at the bone and offset that the table gives for its slot and sex. Without a
 * table row it goes on the model root, and with an empty bone name on FootTrans, in both cases
 * without the table's offsets.
 */
#include "character/costume/CharacterEquip.h"

#include "character/Player.h"
#include "data/tables/Config_t_equip_put_pos.h"
#include "engine/base/Log.h"

namespace Modules {

Handle<Node> CharacterEquip::OnPutOn(Player& owner) {
    const auto place = Config_t_equip_put_pos::Instance()->GetConfig(ItemType());
    if (!place) {
        Log::Warning("Item {} has nowhere to hang: t_equip_put_pos has no row for {}", ItemID(), EnumName(ItemType()));
        return Build(owner.ModelRoot());
    }

    const std::string& boneName = BySex(Sex(), place->f_BoneName_Boy, place->f_BoneName_Girl);
    if (boneName.empty()) return Build(owner.FootTrans());

    const Handle<Node> bone = owner.GetBone(boneName);
    // An unknown bone still leaves the accessory worn: it goes on the model root, with the table's
    // position and rotation applied there.
    if (!bone) Log::Warning("Item {} has nowhere to hang: the avatar has no bone \"{}\"", ItemID(), boneName);
    Node& accessory = Build(bone ? bone : owner.ModelRoot());
    accessory.SetLocalPosition(BySex(Sex(), place->BoyPos, place->GirlPos));
    accessory.SetLocalEuler(BySex(Sex(), place->BoyRotate, place->GirlRotate));
    return accessory;
}

void CharacterEquip::ChangeCostumesEffectState() {
    if (IsPutOn() && CostumeObj()) CostumeObj()->SetActive(!Owner()->IsHideEffect());
}

}  // namespace Modules
