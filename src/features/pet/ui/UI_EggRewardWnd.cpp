/*
 * Shows egg results in two stages: first what hatched, then what it turned into. OnShow resets the
 * cells and fills them, OnReadShow starts PlayChange, and that routine plays the change effects,
 * has the cells show their gains and at last brings up the close button. Each cell keeps its own
 * result between the stages, and a cell without one takes no part in the second. A single result
 * is moved to the middle of the grid instead of its first place.
 */
#include "features/pet/ui/UI_EggRewardWnd.h"

#include "commons/items/ClientItemData.h"
#include "core/audio/AudioManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Text.h"
#include "data/tables/Config_t_item.h"
#include "data/tables/Config_t_sprite.h"
#include "data/tables/Config_t_sprite_const.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Grid.h"
#include "engine/ui/pointer/Listener.h"
#include "features/pet/ui/PetWorkParts.h"
#include "ui/widgets/EffectCtrl.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {
namespace {

using Client::EggRewardType;
using namespace PetWork;

// Seconds up to the effects, then from the effects to the gains, so the cells change about 1
// second after the routine's first frame.
constexpr double kEffectDelay = 0.3, kChangeDelay = 0.7;

/// The middle of the grid's full cells, where a single result stands alone.
Vec3 MiddleOf(const Grid& grid, size_t cells) {
    // With 5 cells a line and 10 cells of 100 by 120 there are 2 lines, and the middle is (200,
    // -60), measured from the first cell. A maxPerLine below 1 means one line of all cells; no
    // cells give the origin.
    const size_t perLine = grid.maxPerLine < 1 ? cells : std::min<size_t>(grid.maxPerLine, cells);
    const size_t lines = perLine == 0 ? 0 : (cells + perLine - 1) / perLine;
    return {float(perLine == 0 ? 0 : perLine - 1) * grid.cellWidth / 2,
            -float(lines == 0 ? 0 : lines - 1) * grid.cellHeight / 2, 0};
}

}  // namespace

// ---- A result

REFLECT(UI_Cell_PetRewardItem);

uint32_t UI_Cell_PetRewardItem::ClipCount(uint8_t petId, uint8_t star) {
    PATCHABLE_STATIC(UI_Cell_PetRewardItem::ClipCount, petId, star);
    const uint32_t perClip = Config_t_sprite_const::Instance()->First().f_OneChipToExp;
    // Rounds down: a value of 250 at 100 for each clip gives 2 clips. A clip worth 0 gives none,
    // which avoids a division by zero.
    return perClip == 0 ? 0 : Config_t_sprite::Instance()->GetPetTransitionValue(petId, star) / perClip;
}

void UI_Cell_PetRewardItem::Show(const Client::OpenEggRewardData& rewardData) {
    PATCHABLE(UI_Cell_PetRewardItem::Show, rewardData);
    // Copied because PlayChangeEffect and ShowChangeUI read it later, after the list that OnShow
    // works on is gone.
    data = rewardData;
    GetNode().SetActive(true);
    const auto item = rewardData.itemData ? rewardData.itemData->ConfigData() : nullptr;
    if (item) txIcon->Show(item->f_IconName, kItemIconFolder);
    lblName->SetText(item ? item->f_Name() : "");
    newObj->SetActive(false);
    // Both gain labels start hidden, though one may get its text below; ShowChangeUI reveals it at
    // the second stage.
    lblExp->GetNode().SetActive(false);
    lblClip->GetNode().SetActive(false);
    ShowItemQuality(rewardData.itemData ? rewardData.itemData->ItemQuality() : EItemQuality::Quality_None);
    // Whatever the names of these fields, the result's pet id and star are read from them.
    const auto petId = static_cast<uint8_t>(rewardData.geneData.gene2rdType);
    const auto star = static_cast<uint8_t>(rewardData.geneData.perAddExp);
    SetStarValue(rewardData.geneData.perAddExp);
    switch (rewardData.rewardType) {
        case EggRewardType::EPetNew: newObj->SetActive(true); break;
        // A breakthrough starts at count stars and moves to perAddExp stars in ShowChangeUI: with
        // 2 and 3 the strip grows from 70 to 105 units.
        case EggRewardType::EPetBreak: SetStarValue(rewardData.count); break;
        case EggRewardType::EPetClip: lblClip->SetText(Utility::Text::Format("x{0}", ClipCount(petId, star))); break;
        case EggRewardType::EPetExp:
            lblExp->SetText(
                Utility::Text::Format("exp+{0}", Config_t_sprite::Instance()->GetPetTransitionValue(petId, star)));
            break;
        default: break;
    }
    if (boomEffectObj) boomEffectObj->SetActive(false);
}

void UI_Cell_PetRewardItem::ShowItemQuality(EItemQuality quality) {
    PATCHABLE(UI_Cell_PetRewardItem::ShowItemQuality, quality);
    // A cell used again for an item without quality shows no border left from the earlier one.
    if (quality == EItemQuality::Quality_None) return effectCtrl->GetNode().SetActive(false);
    effectCtrl->GetNode().SetActive(true);
    // The border is made once and kept until Hide; its S and A textures are descendants that are
    // only switched on and off.
    if (!effectObj) {
        effectObj = effectCtrl->Show("Item_border_Z", kEffectFolder, true, true);
        if (effectObj) {
            effect_S = effectObj->FindDescendant("S_Texture");
            effect_A = effectObj->FindDescendant("A_Texture");
        }
    }
    // Other qualities keep the border and leave both textures as they are.
    if (quality != EItemQuality::Quality_S && quality != EItemQuality::Quality_A) return;
    if (effect_S) effect_S->SetActive(quality == EItemQuality::Quality_S);
    if (effect_A) effect_A->SetActive(quality == EItemQuality::Quality_A);
}

void UI_Cell_PetRewardItem::SetStarValue(int32_t star) {
    PATCHABLE(UI_Cell_PetRewardItem::SetStarValue, star);
    spStar->GetNode().SetActive(true);
    // Stars are shown by the strip's width: 3 give 105 units, and a negative number gives 0 rather
    // than a negative width.
    spStar->SetWidth(static_cast<float>(std::max(star, 0)) * kStarWidth);
}

void UI_Cell_PetRewardItem::PlayChangeEffect() {
    PATCHABLE(UI_Cell_PetRewardItem::PlayChangeEffect);
    // A cell without a result has nothing to play, which lets the window call this for its whole
    // list. A new pet is already marked in Show and has no change to come.
    if (!data || data->rewardType == EggRewardType::EPetNew) return;
    if (!boomEffectObj) boomEffectObj = boomEffect->Show("JingLing_ChouJiang_Nx", kEffectFolder, false, true);
    if (boomEffectObj) boomEffectObj->SetActive(true);
}

void UI_Cell_PetRewardItem::ShowChangeUI() {
    PATCHABLE(UI_Cell_PetRewardItem::ShowChangeUI);
    if (!data) return;
    switch (data->rewardType) {
        case EggRewardType::EPetBreak: SetStarValue(data->geneData.perAddExp); break;
        case EggRewardType::EPetClip:
            spStar->GetNode().SetActive(false);
            lblClip->GetNode().SetActive(true);
            // Without an item row for the clips, the icon and name of what hatched stay beside the
            // clip count.
            if (const auto clip =
                    Config_t_item::Instance()->GetConfig(Config_t_sprite_const::Instance()->First().f_PetClipID)) {
                txIcon->Show(clip->f_IconName, kItemIconFolder);
                lblName->SetText(clip->f_Name());
            }
            break;
        case EggRewardType::EPetExp:
            spStar->GetNode().SetActive(false);
            lblExp->GetNode().SetActive(true);
            break;
        default: break;
    }
}

void UI_Cell_PetRewardItem::Hide() {
    PATCHABLE(UI_Cell_PetRewardItem::Hide);
    txIcon->Clear();
    // From here on the delayed calls of PlayChange pass this cell by.
    data.reset();
    GetNode().SetActive(false);
    if (boomEffectObj) boomEffectObj->Destroy();
    // Forgotten together with the border that the holder clears, so that the next use makes them again.
    boomEffectObj = {};
    effectObj = effect_S = effect_A = {};
    boomEffect->Clear();
    effectCtrl->Clear();
}

void UI_Cell_PetRewardItem::OnDestroy() {
    PATCHABLE(UI_Cell_PetRewardItem::OnDestroy);
    txIcon->Clear();
    boomEffect->Clear();
    effectCtrl->Clear();
}

// ---- The window

WINDOW(UI_EggRewardWnd, ui_egg_reward);

void UI_EggRewardWnd::CreateUI(const std::vector<Client::OpenEggRewardData>& results) {
    PATCHABLE_STATIC(UI_EggRewardWnd::CreateUI, results);
    UIManager::Show<UI_EggRewardWnd>(results);
}

void UI_EggRewardWnd::InitWndOnAwake() {
    PATCHABLE(UI_EggRewardWnd::InitWndOnAwake);
    OpenedWith::InitWndOnAwake();
    WhenClicked(btnClose, Bind(this, &UI_EggRewardWnd::Close));
    // Emptied first, so that another awake does not list the cells twice. Their order, which
    // decides where results go, is that of the node's children.
    cellList.clear();
    for (Node* child : cellRoot->Children()) {
        if (const auto cell = child->GetComponent<UI_Cell_PetRewardItem>()) cellList.push_back(cell);
    }
}

void UI_EggRewardWnd::OnShow(const std::vector<Client::OpenEggRewardData>* results) {
    PATCHABLE(UI_EggRewardWnd::OnShow, results);
    // A null pointer counts as no results: the cells stay hidden, and PlayChange still runs and
    // brings up the close button.
    const std::vector<Client::OpenEggRewardData> shown = results ? *results : std::vector<Client::OpenEggRewardData>{};
    btnClose->SetActive(false);
    // Hiding the whole list drops the data and effects of an earlier opening, also in cells that
    // this one does not fill.
    for (const auto& cell : cellList) cell->Hide();
    single = shown.size() == 1 && !cellList.empty();
    if (single) {
        cellList.front()->Show(shown.front());
        // Leaves before Reposition, which would lay the cell out in its grid place again.
        return PlaceSingle();
    }
    for (size_t k = 0; k < shown.size() && k < cellList.size(); ++k) cellList[k]->Show(shown[k]);
    cellRoot->GetComponent<Grid>()->Reposition();
}

/// The grid lays its cells out as it first shows, so a single result takes its place in the middle after that too.
void UI_EggRewardWnd::PlaceSingle() {
    PATCHABLE(UI_EggRewardWnd::PlaceSingle);
    if (single)
        cellList.front()->GetNode().SetLocalPosition(MiddleOf(*cellRoot->GetComponent<Grid>(), cellList.size()));
}

void UI_EggRewardWnd::OnReadShow() {
    PATCHABLE(UI_EggRewardWnd::OnReadShow);
    OpenedWith::OnReadShow();
    PlaceSingle();
    // The handle is kept so that OnHideWnd can end the sequence midway.
    m_change = StartRoutine(PlayChange());
}

Routine UI_EggRewardWnd::PlayChange() {
    PATCHABLE_ROUTINE(UI_EggRewardWnd::PlayChange);
    AudioManager::Instance().PlayAudio("get_reward", AudioChannel::Effect);
    co_await NextFrame();
    PlaceSingle();
    co_await Seconds(kEffectDelay);
    for (const auto& cell : cellList) cell->PlayChangeEffect();
    co_await Seconds(kChangeDelay);
    for (const auto& cell : cellList) cell->ShowChangeUI();
    // Shown last, so the window cannot be closed by this button before the gains are visible.
    btnClose->SetActive(true);
}

void UI_EggRewardWnd::OnHideWnd() {
    PATCHABLE(UI_EggRewardWnd::OnHideWnd);
    // Stopped before the window hides, so that the rest of the sequence does not change its cells
    // afterwards.
    m_change.Stop();
    OpenedWith::OnHideWnd();
}

}  // namespace Modules::UI
