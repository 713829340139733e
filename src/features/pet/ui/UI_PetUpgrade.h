/// The level-up tab of the ascension window: the pet's experience against its next level and the cap of its star,
/// the price of one level and of every level that the experience already reaches, and the two buttons that buy them.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "core/Game.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "types/CurrencyType.h"

namespace Engine {
class Label;
class ProgressBar;
class Sprite;
}  // namespace Engine
namespace Common {
class EffectCtrl;
class UI_TagManager;
}  // namespace Common
namespace Modules {
class UIPet;
}
namespace Modules::Client {
class ClientPetData;
}
namespace Modules::Event {
struct PetBreakthroughResEventArgs;
struct PetLevelUpResEventArgs;
}  // namespace Modules::Event

namespace Modules::UI {

class UIPetTextureCtrl;

class UI_PetUpgrade final : public Component {
    REFLECTED(UI_PetUpgrade, Component)

    void Show(std::shared_ptr<Client::ClientPetData> pet);
    void Hide();
    void HideAndClear();
    void RefreshLevelUpBtn();
    void OnLevelUpRes(const Event::PetLevelUpResEventArgs& event);
    void OnRefreshPetCoin();
    void OnBreakRes(const Event::PetBreakthroughResEventArgs& event);

private:
    void OnCreate() override;
    void OnDestroy() override;

    void ShowExpEffect();
    void DestroyPetModel();
    Routine IEShowPetModel();
    Routine IEShowPetExpTips();
    void LowerMask();
    void OnClickBtnUpgrade();
    void OnClickBtnAutoUpgrade();
    void OnTagChooseHandle(int index);
    void PaintButtons();

    Bound<Node> root, breakTips, fullStarTips, upgradeBtnRoot;
    Bound<Sprite> btnUpgrade, btnAutoUpgrade;
    Bound<UI_TagManager> tagManager;
    Bound<Label> lblName, lblLevel, lblExp;
    Bound<ProgressBar> expBar;
    std::vector<Bound<Sprite>> starsArray;
    Bound<Sprite> workSkillSp, clothSkillSp, oneCurrencySp, autoCurrencySp;
    Bound<Label> lblWorkSkillDec, lblClothSkillDec, lblPetStory, lblOnePrice, lblAutoPrice;
    Bound<UIPetTextureCtrl> petTxCtrl;
    Bound<EffectCtrl> expFullEffect, expTips;
    FIELDS(root, breakTips, fullStarTips, upgradeBtnRoot, btnUpgrade, btnAutoUpgrade, tagManager, lblName, lblLevel,
           lblExp, expBar, starsArray, workSkillSp, clothSkillSp, oneCurrencySp, autoCurrencySp, lblWorkSkillDec,
           lblClothSkillDec, lblPetStory, lblOnePrice, lblAutoPrice, petTxCtrl, expFullEffect, expTips)

    Handle<UIPet> pet;
    Handle<Node> expFullEffectObj, expTipsObj;
    std::shared_ptr<Client::ClientPetData> choosePet;
    bool enoughOneExp = false, enoughAutoExp = false;
    bool enoughOneCurrecy = false, enoughAutoCurrency = false;
    uint32_t oneUpgradePrice = 0, autoUpgradePrice = 0;
    CurrencyType upgradeCurrency = CurrencyType::CurrencyType_PetCoin;
    /// The empty mask of the experience flash is up; it comes down however the flash ends.
    bool m_maskUp = false;
    RoutineHandle m_previewRoutine, m_tipsRoutine;
};

}  // namespace Modules::UI
