/*
 * Lets the player change the face of their own role and pay for the change. InitDefaultData copies
 * the role's paints into `body` and its face values into `face`; edits touch those working copies
 * and the model, and the price labels follow through OnLookEdited. Paints are paid for in brushes
 * and moved sliders in liquid. OnBuyNowClick checks both costs and sends the look, and the role's
 * own data changes only in OnChangeFaceInfoRes, so leaving early loses the edit and nothing else.
 */
#include "features/player/ui/UI_PinchFaceWnd.h"

#include <limits>

#include "character/Player.h"
#include "character/preview/ShowModelData.h"
#include "character/preview/UIPlayer.h"
#include "character/preview/UIPlayerManager.h"
#include "commons/items/ClothGroupsView.h"
#include "commons/items/ItemsView.h"
#include "commons/mall/MallView.h"
#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerProfile.h"
#include "commons/player/PlayerEvents.h"
#include "core/event/IEventModule.h"
#include "core/module/AppInterface.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Utility.h"
#include "data/tables/Config_t_character_repaint.h"
#include "data/tables/Config_t_consume.h"
#include "data/tables/Config_t_equip.h"
#include "data/tables/Config_t_item.h"
#include "data/tables/Config_t_popular_config.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/pointer/Listener.h"
#include "ui/UIModule.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/widgets/UICharacterTextureCtrl.h"
#include "ui/window/Listening.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {
namespace {

uint32_t LiquidPerSlider() {
    return Config_t_popular_config::Instance()->First().f_RepaintFaceCost;
}

uint32_t Held(eConsumeItemType kind) {
    return ItemsView::CountOf(Config_t_consume::Instance()->GetConsumeItemID(kind));
}

/// A paint is paid for with brushes unless the bag holds it or the role already wears it: the server charges
/// nothing for a paint that the role keeps.
bool CostsBrushes(const Item_t_character_repaint& row) {
    if (ItemsView::CountOf(row.f_ItemID) > 0) return false;
    const auto role = Clients().CPlayer().RoleInfo();
    // With no role data loaded, a paint that is not in the bag counts as one to pay for.
    return !role || std::ranges::count(role->RoleClothData, row.f_ID) == 0;
}

}  // namespace

WINDOW(UI_PinchFaceWnd, ui_pinch_face);

// The group travels as text because the window's opening argument is a string; OnShow turns it
// back into a number.
void UI_PinchFaceWnd::CreateWnd(uint8_t groupId) {
    PATCHABLE_STATIC(UI_PinchFaceWnd::CreateWnd, groupId);
    UIManager::Show<UI_PinchFaceWnd>(std::to_string(groupId));
}

// `body` is filled with every part the role has, so it goes through this filter before it is
// priced, sent or put on the model.
PartMap UI_PinchFaceWnd::RemoveSurplusBody(const PartMap& parts) {
    PATCHABLE_STATIC(UI_PinchFaceWnd::RemoveSurplusBody, parts);
    PartMap faceParts;
    for (const auto& [part, repaintId] : parts) {
        if (IsFacePart(part)) faceParts[part] = repaintId;
    }
    return faceParts;
}

// A paint without a table row adds nothing. The sum is 64 bits wide so that it cannot wrap before
// OnBuyNowClick compares it with the 16-bit limit.
uint64_t UI_PinchFaceWnd::GetModeItemPrice(const PartMap& parts) {
    PATCHABLE_STATIC(UI_PinchFaceWnd::GetModeItemPrice, parts);
    uint64_t price = 0;
    for (const auto& [part, repaintId] : parts) {
        const auto row = Config_t_character_repaint::Instance()->GetConfigById(repaintId);
        if (row && CostsBrushes(*row)) price += row->f_Price;
    }
    return price;
}

// Hands out the working copy itself: a write through this reference changes what is priced and
// sent.
PartMap& UI_PinchFaceWnd::CurrBodyData() {
    SCRIPT_CALLABLE(UI_PinchFaceWnd::CurrBodyData);
    return body;
}

// InitDefaultData clears and refills this same map instead of replacing it, so a holder of the
// pointer sees the reset values.
const std::shared_ptr<FaceMap>& UI_PinchFaceWnd::CurrFaceData() const {
    SCRIPT_CALLABLE(UI_PinchFaceWnd::CurrFaceData);
    return face;
}

Handle<UIPlayer> UI_PinchFaceWnd::CurCharacter() const {
    SCRIPT_CALLABLE(UI_PinchFaceWnd::CurCharacter);
    return mSelfCharacter;
}

uint32_t UI_PinchFaceWnd::CurrSelectPreinstall() const {
    SCRIPT_CALLABLE(UI_PinchFaceWnd::CurrSelectPreinstall);
    return currSelectPreinstall;
}

void UI_PinchFaceWnd::set_CurrSelectPreinstall(uint32_t presetId) {
    PATCHABLE(UI_PinchFaceWnd::set_CurrSelectPreinstall, presetId);
    currSelectPreinstall = presetId;
}

bool UI_PinchFaceWnd::EditsExistingRole() const {
    PATCHABLE(UI_PinchFaceWnd::EditsExistingRole);
    return true;
}

uint32_t UI_PinchFaceWnd::SliderPrice() const {
    PATCHABLE(UI_PinchFaceWnd::SliderPrice);
    return LiquidPerSlider();
}

void UI_PinchFaceWnd::PutOnPreset() {
    PATCHABLE(UI_PinchFaceWnd::PutOnPreset);
    // The model wears the role's outfit: only its face changes.
    if (mSelfCharacter) mSelfCharacter->Model()->LoadAndPutOnCostume(CostumesOf(RemoveSurplusBody(body)));
}

void UI_PinchFaceWnd::OnLookEdited() {
    PATCHABLE(UI_PinchFaceWnd::OnLookEdited);
    ShowFacePrice();
    ShowItemPrice();
}

// Liquid is charged per changed slider, however far it moved: at a price of 20, three changed
// sliders show 60.
void UI_PinchFaceWnd::ShowFacePrice() {
    PATCHABLE(UI_PinchFaceWnd::ShowFacePrice);
    changeFaceCount = pinchFaceCtrl->FaceChangeCount();
    labFacePrice->SetText(std::to_string(uint64_t(changeFaceCount) * LiquidPerSlider()));
    ShowBuyState();
}

// Prices by the same rule as GetModeItemPrice, but also counts the parts to be paid for. A paint
// that is owned or already worn adds to neither, so ShowBuyState can tell a free change from a
// paid one.
void UI_PinchFaceWnd::ShowItemPrice() {
    PATCHABLE(UI_PinchFaceWnd::ShowItemPrice);
    uint64_t price = 0;
    changeBodyCount = 0;
    for (const auto& [part, repaintId] : RemoveSurplusBody(body)) {
        const auto row = Config_t_character_repaint::Instance()->GetConfigById(repaintId);
        if (!row || !CostsBrushes(*row)) continue;
        price += row->f_Price;
        ++changeBodyCount;
    }
    labItemPrice->SetText(std::to_string(price));
    ShowBuyState();
}

// Reads the counts left by ShowFacePrice and ShowItemPrice, which is why each of them calls it
// last. A look that costs nothing is offered as a save instead of a purchase.
void UI_PinchFaceWnd::ShowBuyState() {
    PATCHABLE(UI_PinchFaceWnd::ShowBuyState);
    labBuy->SetText(changeBodyCount != 0 || changeFaceCount != 0 ? Localize("购买") : Localize("保存"));
}

void UI_PinchFaceWnd::InitWndOnAwake() {
    PATCHABLE(UI_PinchFaceWnd::InitWndOnAwake);
    WhenClicked(btnBack, Bind(this, &UI_PinchFaceWnd::OnBackClick));
    WhenClicked(btnRest, Bind(this, &UI_PinchFaceWnd::OnRestClick));
    WhenClicked(btnBuyNow, Bind(this, &UI_PinchFaceWnd::OnBuyNowClick));
}

void UI_PinchFaceWnd::Listen(Listening& on) {
    PATCHABLE(UI_PinchFaceWnd::Listen, on);
    on.Event<ChangeFaceInfoResEventArgs>(Bind(this, &UI_PinchFaceWnd::OnChangeFaceInfoRes));
}

void UI_PinchFaceWnd::OnShow(const std::string* group) {
    PATCHABLE(UI_PinchFaceWnd::OnShow, group);
    // Text outside the byte range is clamped, so "300" becomes 255, and text that is no number
    // becomes 0. No argument gives 255.
    clothGroupsId = group ? uint8_t(std::clamp(std::atoi(group->c_str()), 0, 255)) : 255;
    // Must come before the editor is shown and the prices are worked out, since both depend on the
    // working copies.
    InitDefaultData();
    txBg->Show("UI_PinchFaceBG", "UI_BG/");
    LoadModel();
    pinchFaceCtrl->Show(Clients().CPlayer().RoleInfo()->RoleSex, *this);
    // mSelfCharacter is set by the callback in LoadModel, so it is checked before the camera moves
    // in.
    if (mSelfCharacter) mSelfCharacter->ChangeCameraFOVValueOfEditFace(closeUpFieldOfView);
    ShowFacePrice();
    ShowItemPrice();
}

void UI_PinchFaceWnd::InitDefaultData() {
    PATCHABLE(UI_PinchFaceWnd::InitDefaultData);
    // Rebuilt from the role each time, so that nothing of an abandoned edit stays.
    const Client::RoleInfoData& role = *Clients().CPlayer().RoleInfo();
    body.clear();
    face->clear();
    for (const uint16_t repaintId : role.RoleClothData) {
        const auto row = Config_t_character_repaint::Instance()->GetConfigById(repaintId);
        // Paints without a table row or an item are left out of the edit. When two share a part,
        // the later one in the role's list wins.
        if (row && Config_t_item::Instance()->GetConfig(row->f_ItemID)) body[row->f_part] = repaintId;
    }
    ConvertFacial(role.RoleFaceData, *face);
    currSelectPreinstall = 0;
}

void UI_PinchFaceWnd::LoadModel() {
    PATCHABLE(UI_PinchFaceWnd::LoadModel);
    // One model serves one opening: OnHideWnd destroys it, and a second call in between keeps the
    // one there is.
    if (mSelfCharacter) return;
    const Client::RoleInfoData& role = *Clients().CPlayer().RoleInfo();
    std::vector<uint32_t> outfit;
    for (const uint32_t itemId : ClothGroupsView::WornIn(clothGroupsId)) {
        const auto equip = Config_t_equip::Instance()->GetConfig(itemId);
        // Items with a standby or entrance action are left off the model, and RemoveVehicle then
        // takes out any vehicle.
        if (equip && !equip->f_StandbyAction && !equip->f_EnterAction) outfit.push_back(itemId);
    }
    const ShowModelData model{role.RoleSex, Utility::RemoveVehicle(outfit), role.RoleFaceData, role.RoleClothData};
    AppInterface::UIModule->PlayerManager()->ShowUIPlayer(model, Bind(this, [this](UIPlayer& shown) {
                                                              mSelfCharacter = shown;
                                                              characterCtrl->ShowPreview(shown);
                                                          }));
}

void UI_PinchFaceWnd::OnHideWnd() {
    PATCHABLE(UI_PinchFaceWnd::OnHideWnd);
    UIPanelBase::OnHideWnd();
    // The preview lets go of the model before the model is destroyed, so it never points at one
    // that is gone.
    characterCtrl->set_TargetPlayer(nullptr);
    if (mSelfCharacter) AppInterface::UIModule->PlayerManager()->DestroyUIPlayer(mSelfCharacter->Number());
    mSelfCharacter = nullptr;
    txBg->Clear();
    pinchFaceCtrl->Dispose();
}

// Checks the cost limit, then liquid, then brushes, and stops at the first that fails. After a
// quick purchase it runs again from the top, so costs and holdings are counted anew. If 30 liquid
// is needed and 10 held, 20 is bought, and the next run moves on to the brushes.
void UI_PinchFaceWnd::OnBuyNowClick() {
    PATCHABLE(UI_PinchFaceWnd::OnBuyNowClick);
    const PartMap faceParts = RemoveSurplusBody(body);
    const uint64_t brushes = GetModeItemPrice(faceParts);
    const uint64_t liquid = uint64_t(pinchFaceCtrl->FaceChangeCount()) * LiquidPerSlider();
    // The request carries 16-bit costs; a larger one is refused here rather than sent as a small one.
    constexpr uint64_t kLargestCost = std::numeric_limits<uint16_t>::max();
    if (brushes > kLargestCost || liquid > kLargestCost) {
        return UIMessageMgr::ShowMessageTips(Localize("这次改动的花费太高了，请少改一些"));
    }
    // What is missing can be bought at once, after which the save is tried again.
    const auto buyMissing = [this](eConsumeItemType kind, uint64_t needed, const char* tip) {
        const uint32_t itemId = Config_t_consume::Instance()->GetConsumeItemID(kind);
        if (!MallView::Sells(itemId)) return UIMessageMgr::ShowMessageTips(Localize(tip));
        // The subtraction cannot go below zero, because this is called only when less is held than
        // needed, and the limit above keeps the result well within 32 bits.
        MallView::QuickBuy(itemId, static_cast<uint32_t>(needed - Held(kind)),
                           Bind(this, &UI_PinchFaceWnd::OnBuyNowClick));
    };
    if (Held(eConsumeItemType::Cosmetolo) < liquid)
        return buyMissing(eConsumeItemType::Cosmetolo, liquid, "您的美容液不足!");
    if (Held(eConsumeItemType::Brush) < brushes) return buyMissing(eConsumeItemType::Brush, brushes, "您的化妆刷不足!");
    std::vector<uint16_t> repaintIds;
    // All face paints are sent, including those that cost nothing, so the request describes the
    // whole face and not just the changes.
    for (const auto& [part, repaintId] : faceParts) repaintIds.push_back(repaintId);
    Clients().CPlayer().Profile().SendChangeFaceInfo(uint16_t(brushes), uint16_t(liquid), repaintIds, ValuesOf(*face));
}

void UI_PinchFaceWnd::OnChangeFaceInfoRes() {
    PATCHABLE(UI_PinchFaceWnd::OnChangeFaceInfoRes);
    Client::RoleInfoData& role = *Clients().CPlayer().RoleInfo();
    // Only the face parts were sent, so only they change; the rest of the body stays as the role has it.
    PartMap stored = PartsOf(role.RoleClothData);
    // A part without an entry in the edit keeps the role's paint. If the role has paint 11 on a
    // face part and 12 on a body part, and the edit chose 15 for the face part, the role ends with
    // 15 and 12.
    for (const auto& [part, repaintId] : RemoveSurplusBody(body)) stored[part] = repaintId;
    role.RoleClothData.clear();
    // From here on CostsBrushes finds these paints on the role and charges no brushes for them.
    for (const auto& [part, repaintId] : stored) role.RoleClothData.push_back(repaintId);
    role.RoleFaceData = ValuesOf(*face);
    UIMessageMgr::ShowMessageTips(Localize("捏脸成功!"));
    pinchFaceCtrl->OnLookReset(true);
}

void UI_PinchFaceWnd::OnBackClick() {
    PATCHABLE(UI_PinchFaceWnd::OnBackClick);
    // A window opened from the task window leads back there; from anywhere else it simply closes.
    if (PreUIID() != UIFlag::ui_task) return Close();
    UIManager::ShowUISync(UIFlag::ui_task, UIID(), true, {}, UIID());
}

void UI_PinchFaceWnd::OnRestClick() {
    PATCHABLE(UI_PinchFaceWnd::OnRestClick);
    // The working copies are restored first, because the model below is redressed from them.
    InitDefaultData();
    pinchFaceCtrl->OnLookReset(true);
    // The editor is reset even without a model; only the redressing needs one.
    if (!mSelfCharacter) return;
    const Handle<Player> model = mSelfCharacter->Model();
    for (const auto& [group, value] : *face) model->SetFacialValue(group, value);
    model->LoadAndPutOnCostume(CostumesOf(RemoveSurplusBody(body)));
}

}  // namespace Modules::UI
