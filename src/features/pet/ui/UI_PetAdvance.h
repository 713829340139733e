/// The advance tab of the ascension window: the pet now and one star higher, the level cap before and after (or the
/// cloth skill that the last star unlocks), what the breakthrough costs, and the breakthrough with its effects.
#pragma once

#include <memory>
#include <vector>

#include "core/Game.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "types/ItemInfo.h"

namespace Engine {
class Label;
class Sprite;
}  // namespace Engine
namespace Common {
class EffectCtrl;
class TextureCtrl;
class UICenterGrid;
}  // namespace Common
namespace Modules {
class UIPet;
}
namespace Modules::Client {
class ClientPetData;
}
namespace Modules::Event {
struct PetBreakthroughResEventArgs;
}

namespace Modules::UI {

class UIPetTextureCtrl;

/// One item that a breakthrough consumes, owned against needed; a tap shows the item.
class UI_Cell_PetBreakItem final : public Component {
    REFLECTED(UI_Cell_PetBreakItem, Component)

    void Show(const ItemInfo& item);
    void Hide();
    /// True for a cell without an item.
    bool IsEnoguht() const;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnClickShowItemInfo();

    Bound<TextureCtrl> txIcon;
    Bound<Label> lblCount;
    FIELDS(txIcon, lblCount)

    std::optional<ItemInfo> itemInfo;
    bool bEnought = false;
};

class UI_PetAdvance final : public Component {
    REFLECTED(UI_PetAdvance, Component)

    void Show(std::shared_ptr<Client::ClientPetData> pet);
    void Hide();
    void HideAndClear();
    void RefreshUI();
    void OnBreakRes(const Event::PetBreakthroughResEventArgs& event);
    void OnRefreshPetCoin();

private:
    void OnCreate() override;
    void OnDestroy() override;

    Routine IEShowPetModel(bool fullStar);
    Routine IeHideBreakSucc(ItemInfo clip);
    void DestroyPetModel();
    void LowerMask();
    void OnClickBreak();

    Bound<Node> root, btnBreak, breakRoot, fullTips, fromModelRoot, toModelRoot;
    Bound<UI_Cell_PetBreakItem> cellPrefab;
    std::vector<Bound<Node>> unlockRoot;
    Bound<UICenterGrid> centerGrid;
    std::vector<Bound<Sprite>> fromStarsArray, toStarsArray;
    Bound<Label> lblLevelFrom, lblLevelTo, lblConsumeCount;
    Bound<Sprite> spBreakCurrency, unlockSkillFrom, unlockSkillTo;
    Bound<Node> breakSuccRoot;
    std::vector<Bound<Node>> breakSuccUnlockRoot;
    Bound<Label> lblBreakSuccFrom, lblBreakSuccTo;
    Bound<Sprite> breakSuccUnlockSkillFrom, breakSuccUnlockSkillTo;
    Bound<UIPetTextureCtrl> petTxCtrlFrom, petTxCtrlTo;
    Bound<EffectCtrl> fromEffect, toEffect;
    FIELDS(root, btnBreak, breakRoot, fullTips, fromModelRoot, toModelRoot, cellPrefab, unlockRoot, centerGrid,
           fromStarsArray, toStarsArray, lblLevelFrom, lblLevelTo, lblConsumeCount, spBreakCurrency, unlockSkillFrom,
           unlockSkillTo, breakSuccRoot, breakSuccUnlockRoot, lblBreakSuccFrom, lblBreakSuccTo,
           breakSuccUnlockSkillFrom, breakSuccUnlockSkillTo, petTxCtrlFrom, petTxCtrlTo, fromEffect, toEffect)

    Handle<Node> fromEffectObj, toEffectObj;
    Handle<UIPet> petFrom, petTo;
    std::vector<Handle<UI_Cell_PetBreakItem>> cellList;
    std::shared_ptr<Client::ClientPetData> choosePet;
    /// The success sequence holds the empty mask up; it comes down however the sequence ends.
    bool m_maskUp = false;
    RoutineHandle m_previewRoutine, m_successRoutine;
};

}  // namespace Modules::UI
