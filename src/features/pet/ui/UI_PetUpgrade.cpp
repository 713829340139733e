/*
 * Shows one pet's level, experience and skills and sends its level-up requests. Show stores the
 * pet and RefreshLevelUpBtn works out which state it is in: full star, waiting for a breakthrough,
 * or able to buy levels. The last state fills two prices and four flags, which PaintButtons turns
 * into colours and the click handlers read before sending anything. A level changes only through
 * the answer in OnLevelUpRes, and a change of coins goes through OnRefreshPetCoin. The preview
 * model and the input mask outlive single calls, so Hide, HideAndClear and OnDestroy have to take
 * them down.
 */
#include "features/pet/ui/UI_PetUpgrade.h"

#include "character/pet/ClientPetData.h"
#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerCurrencies.h"
#include "core/audio/AudioManager.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Text.h"
#include "data/tables/Config_t_sprite_breakthrouth.h"
#include "data/tables/Config_t_sprite_level.h"
#include "engine/base/Log.h"
#include "engine/text/Localization.h"
#include "engine/text/Markup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/pointer/Listener.h"
#include "features/pet/ClientPet.h"
#include "features/pet/PetEvents.h"
#include "features/pet/ui/PetPreviews.h"
#include "features/pet/ui/UIPetTextureCtrl.h"
#include "features/pet/ui/UI_PetCultivate.h"
#include "resources/loaders/ModelLoaders.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/widgets/EffectCtrl.h"
#include "ui/widgets/UI_TagManager.h"
#include "ui/window/UICoroutine.h"

namespace Modules::UI {
namespace {

const Color kRed = Color::FromBytes(255, 80, 80);
constexpr double kExpTipsSeconds = 1;

// The one test behind both currency flags, so the full refresh and the coin refresh judge a price
// alike.
bool Holds(CurrencyType type, uint32_t price) {
    return Clients().CPlayer().Currencies().CheckCurrencyEnough(type, price);
}

}  // namespace

REFLECT(UI_PetUpgrade);

void UI_PetUpgrade::OnCreate() {
    PATCHABLE(UI_PetUpgrade::OnCreate);
    tagManager->onChooseHandle.Add(Bind(this, &UI_PetUpgrade::OnTagChooseHandle));
    WhenClicked(btnUpgrade, Bind(this, &UI_PetUpgrade::OnClickBtnUpgrade));
    WhenClicked(btnAutoUpgrade, Bind(this, &UI_PetUpgrade::OnClickBtnAutoUpgrade));
}

void UI_PetUpgrade::OnDestroy() {
    PATCHABLE(UI_PetUpgrade::OnDestroy);
    // The mask is raised through UIMessageMgr and is not part of this panel, so it would stay up
    // and block input after the panel is gone.
    LowerMask();
    // DestroyPetModel dereferences the control, so it may run only while the control still exists.
    if (petTxCtrl) DestroyPetModel();
    if (expFullEffect) expFullEffect->Clear();
    if (expTips) expTips->Clear();
    expTipsObj = nullptr;
}

void UI_PetUpgrade::Show(std::shared_ptr<Client::ClientPetData> shown) {
    PATCHABLE(UI_PetUpgrade::Show, shown);
    // The frame effect is created on the first show and reused afterwards. It starts switched off,
    // since only the missing-experience flash turns it on.
    if (!expTipsObj)
        expTipsObj = expTips->Show("JingLing_JingYanTiao_Kuang", EffectAssetBundleHelp::Subfolder_UI_Icon, false, true);
    if (expTipsObj) expTipsObj->SetActive(false);
    root->SetActive(true);
    choosePet = std::move(shown);
    // With no pet the panel is still made visible, but its contents are left untouched and the
    // click handlers do nothing.
    if (!choosePet) return;
    lblName->SetText(Literal(choosePet->Name()));
    ShowStars(starsArray, choosePet->CurrentStar);
    RefreshLevelUpBtn();
    const Item_t_sprite& row = choosePet->ConfigData();
    workSkillSp->SetSpriteName(Client::ClientPetData::GetWorkSkillSpName(row.f_WorkShopSkillType));
    clothSkillSp->SetSpriteName(Client::ClientPetData::GetClothSkillSpName(static_cast<uint8_t>(row.f_ClothSkillType)));
    lblClothSkillDec->SetText(PetRules::ClothSkillDes(*choosePet));
    lblWorkSkillDec->SetText(PetRules::WorkSkillDes(*choosePet));
    lblPetStory->SetText(row.f_Story());
    m_previewRoutine = UICoroutine::uiCoroutine().StartRoutine(IEShowPetModel());
}

Routine UI_PetUpgrade::IEShowPetModel() {
    PATCHABLE_ROUTINE(UI_PetUpgrade::IEShowPetModel);
    // An existing model is kept, since Hide does not destroy it. To show a different pet, the old
    // model has to be destroyed before Show, through HideAndClear or DestroyPetModel.
    if (!choosePet || pet) co_return;
    ShowPetPreview(choosePet, *petTxCtrl, pet);
    while (!pet) co_await NextFrame();
}

void UI_PetUpgrade::RefreshLevelUpBtn() {
    PATCHABLE(UI_PetUpgrade::RefreshLevelUpBtn);
    // Switched off at the start and on again only if the experience suffices, so the glow does not
    // survive a level-up that used it up.
    if (expFullEffectObj) expFullEffectObj->SetActive(false);
    if (!choosePet) return;
    lblLevel->SetText(Utility::Text::FormatLv(choosePet->Level));
    const auto breakRow =
        Config_t_sprite_breakthrouth::Instance()->GetPetBreakConfig(choosePet->ID(), choosePet->CurrentStar);
    // All three areas are cleared first; after that at most one of them is turned on, depending on
    // how far the method gets.
    fullStarTips->SetActive(false);
    breakTips->SetActive(false);
    upgradeBtnRoot->SetActive(false);
    // No breakthrough row for the current star is taken as the last star: the bar is full and
    // there is nothing left to buy.
    if (!breakRow) {
        fullStarTips->SetActive(true);
        expBar->SetValue(1);
        lblExp->SetText("Max");
        return;
    }
    const Item_t_sprite& sprite = choosePet->ConfigData();
    const auto levelRow = Config_t_sprite_level::Instance()->GetLevel(sprite.f_LevelType, choosePet->Level);
    if (!levelRow) return Log::Warning("pet {}: no row for level {}", choosePet->ID(), choosePet->Level);
    upgradeCurrency = static_cast<CurrencyType>(levelRow->f_CurrencyType);
    const auto next = levelRow->NextLevelData;
    if (next) {
        // The experience needed is stored on the row of the next level, not of the current one,
        // and so is the price further down.
        const bool paid = choosePet->CurrentExp >= next->f_Exp;
        lblExp->SetText(ExpText(choosePet->CurrentExp, next->f_Exp));
        if (paid) ShowExpEffect();
        // A requirement of 0 would divide by zero, so it counts as a full bar. Otherwise the casts
        // keep the fraction: 30 of 120 gives 0.25.
        expBar->SetValue(
            next->f_Exp == 0 ? 1 : static_cast<float>(choosePet->CurrentExp) / static_cast<float>(next->f_Exp));
    } else {
        expBar->SetValue(1);
        lblExp->SetText("Max");
    }
    // Checked before the missing next row, so a pet at the cap is told to break through even where
    // the level table ends. With a cap of 10, level 10 stops here and level 9 goes on to the
    // prices.
    if (choosePet->Level >= breakRow->f_BreakthroughLv) return breakTips->SetActive(true);
    // The track ends below the star's cap: there is no level to buy.
    if (!next) return;

    upgradeBtnRoot->SetActive(true);
    const std::string icon = Utility::Text::GetCurrencyIconNameByCurrencyType(upgradeCurrency);
    oneCurrencySp->SetSpriteName(icon);
    autoCurrencySp->SetSpriteName(icon);
    oneUpgradePrice = next->f_ConsumeValue;
    lblOnePrice->SetText(std::to_string(oneUpgradePrice));
    // The flags are cleared together so that no answer from the previous level or pet is left
    // over.
    enoughOneExp = enoughAutoExp = enoughOneCurrecy = enoughAutoCurrency = false;
    // Without the experience for even one level, the automatic upgrade has no total of its own and
    // shows the single price. The experience flags stay false, so both buttons turn black while
    // the prices still tell whether the coins suffice.
    if (choosePet->CurrentExp < next->f_Exp) {
        autoUpgradePrice = oneUpgradePrice;
        lblAutoPrice->SetText(lblOnePrice->Text());
        enoughOneCurrecy = enoughAutoCurrency = Holds(upgradeCurrency, oneUpgradePrice);
    } else {
        enoughOneExp = enoughAutoExp = true;
        enoughOneCurrecy = Holds(upgradeCurrency, oneUpgradePrice);
        // Asks for the price from the current level towards the star's cap, with the experience
        // held. The currency flag then covers that whole sum, so one level can be affordable while
        // the automatic upgrade is not.
        autoUpgradePrice = Config_t_sprite_level::Instance()->GetUpgradePrice(
            sprite.f_LevelType, choosePet->Level, breakRow->f_BreakthroughLv, choosePet->CurrentExp);
        lblAutoPrice->SetText(std::to_string(autoUpgradePrice));
        enoughAutoCurrency = Holds(upgradeCurrency, autoUpgradePrice);
    }
    PaintButtons();
}

// A price turns red for missing coins alone, while a button goes black if either coins or
// experience are missing. Enough coins but too little experience gives white prices on black
// buttons. The colour does not disable a button; a click then explains what is missing.
void UI_PetUpgrade::PaintButtons() {
    PATCHABLE(UI_PetUpgrade::PaintButtons);
    lblOnePrice->SetColor(enoughOneCurrecy ? Color::kWhite : kRed);
    lblAutoPrice->SetColor(enoughAutoCurrency ? Color::kWhite : kRed);
    btnUpgrade->SetColor(enoughOneExp && enoughOneCurrecy ? Color::kWhite : Color::kBlack);
    btnAutoUpgrade->SetColor(enoughAutoExp && enoughAutoCurrency ? Color::kWhite : Color::kBlack);
}

void UI_PetUpgrade::ShowExpEffect() {
    PATCHABLE(UI_PetUpgrade::ShowExpEffect);
    // Loaded when a pet first has enough experience, then only switched on and off.
    if (!expFullEffectObj)
        expFullEffectObj =
            expFullEffect->Show("JingLing_JingYanTiao", EffectAssetBundleHelp::Subfolder_UI_Icon, false, true);
    if (expFullEffectObj) expFullEffectObj->SetActive(true);
}

void UI_PetUpgrade::OnClickBtnUpgrade() {
    PATCHABLE(UI_PetUpgrade::OnClickBtnUpgrade);
    if (!choosePet) return;
    // Experience is tested before coins, so if both are missing the player hears about the
    // experience and sees the bar flash.
    if (!enoughOneExp) {
        m_tipsRoutine = UICoroutine::uiCoroutine().StartRoutine(IEShowPetExpTips());
        return UIMessageMgr::ShowMessageTips(Localize("当前幻宠经验不足，可以通过孵化获得相同幻宠增加经验哦"));
    }
    if (!enoughOneCurrecy) return UIMessageMgr::ShowMessageTips(Localize("幻宠币不足，无法升级"));
    // The last argument tells the two buttons apart: false asks for one level, true for the
    // automatic upgrade. Nothing changes on the panel until the answer arrives.
    Clients().CPet().SendMsgPetLevelUp(choosePet->ID(), false);
}

void UI_PetUpgrade::OnClickBtnAutoUpgrade() {
    PATCHABLE(UI_PetUpgrade::OnClickBtnAutoUpgrade);
    if (!choosePet) return;
    if (!enoughAutoExp) {
        m_tipsRoutine = UICoroutine::uiCoroutine().StartRoutine(IEShowPetExpTips());
        return UIMessageMgr::ShowMessageTips(Localize("当前幻宠经验不足，可以通过孵化获得相同幻宠增加经验哦"));
    }
    if (!enoughAutoCurrency) return UIMessageMgr::ShowMessageTips(Localize("幻宠币不足，无法升级"));
    Clients().CPet().SendMsgPetLevelUp(choosePet->ID(), true);
}

// The flash blocks input while it plays; whatever ends it, the panel hiding or going, lowers the mask again.
Routine UI_PetUpgrade::IEShowPetExpTips() {
    PATCHABLE_ROUTINE(UI_PetUpgrade::IEShowPetExpTips);
    // m_maskUp remembers that this panel raised the mask, so raising and lowering stay paired even
    // if the routine is stopped halfway.
    if (!m_maskUp) UIMessageMgr::ShowMsgEmptyMask(true);
    m_maskUp = true;
    co_await NextFrame();
    if (expTipsObj) expTipsObj->SetActive(true);
    co_await Seconds(kExpTipsSeconds);
    if (expTipsObj) expTipsObj->SetActive(false);
    LowerMask();
}

void UI_PetUpgrade::LowerMask() {
    PATCHABLE(UI_PetUpgrade::LowerMask);
    // Reads and clears the flag in one step. The routine, Hide and OnDestroy may all call this,
    // and only the first call after a raise reaches the mask.
    if (std::exchange(m_maskUp, false)) UIMessageMgr::ShowMsgEmptyMask(false);
}

void UI_PetUpgrade::OnLevelUpRes(const Event::PetLevelUpResEventArgs& event) {
    PATCHABLE(UI_PetUpgrade::OnLevelUpRes, event);
    // An answer for another pet, or one that comes after Hide has dropped the pet, must not touch
    // the display.
    if (!choosePet || event.PetID != choosePet->ID()) return;
    AudioManager::Instance().OnPlayUIButtonSound("get_reward");
    // Both this and the message below read the level from choosePet and not from the event, so the
    // pet's data has to be updated before the event is raised.
    RefreshLevelUpBtn();
    UIMessageMgr::ShowMessageTips(Utility::Text::Format(Localize("已升至{0}级"), choosePet->Level));
}

// Coins spent elsewhere can make a price unaffordable again, so each flag is worked out anew, both ways.
void UI_PetUpgrade::OnRefreshPetCoin() {
    PATCHABLE(UI_PetUpgrade::OnRefreshPetCoin);
    if (!choosePet) return;
    // Only the currency flags are redone, against the prices from the last full refresh; coins
    // have no effect on the experience flags.
    enoughOneCurrecy = Holds(upgradeCurrency, oneUpgradePrice);
    enoughAutoCurrency = Holds(upgradeCurrency, autoUpgradePrice);
    PaintButtons();
}

void UI_PetUpgrade::OnBreakRes(const Event::PetBreakthroughResEventArgs& event) {
    PATCHABLE(UI_PetUpgrade::OnBreakRes, event);
    // With the old model gone, the next Show builds a new one; as long as pet is set,
    // IEShowPetModel would keep the old one.
    DestroyPetModel();
}

void UI_PetUpgrade::DestroyPetModel() {
    PATCHABLE(UI_PetUpgrade::DestroyPetModel);
    // Stopped first, as the routine waits on the very pet that is taken down in the next step.
    m_previewRoutine.Stop();
    DestroyPetPreview(*petTxCtrl, pet);
}

void UI_PetUpgrade::OnTagChooseHandle(int index) {
    PATCHABLE(UI_PetUpgrade::OnTagChooseHandle, index);
}

void UI_PetUpgrade::Hide() {
    PATCHABLE(UI_PetUpgrade::Hide);
    // A stopped routine never reaches its own closing steps, so the mask and the frame effect are
    // taken down here.
    m_tipsRoutine.Stop();
    LowerMask();
    if (expTipsObj) expTipsObj->SetActive(false);
    root->SetActive(false);
    choosePet = nullptr;
}

// Hide alone keeps the preview model for the next Show of the same pet; this also frees it. Hide
// comes first, so the panel is out of sight before its model goes.
void UI_PetUpgrade::HideAndClear() {
    PATCHABLE(UI_PetUpgrade::HideAndClear);
    Hide();
    DestroyPetModel();
}

}  // namespace Modules::UI
