/*
 * Runs a draw from the button press to the prize window. A press checks the player's items and
 * sends the request; the reels wait until StartRoll is called with the prizes and the outcome's
 * level. BeginRoll picks the symbols, raises the mask and starts the reels in turn, each reel
 * moves itself in OnUpdate and reports its stop through onRollingFinish, and the last report
 * starts ShowReward. The normal end and an early close both go through EndStaging, where isStaging
 * makes the clean-up happen once per draw.
 */
#include "features/club/ui/UI_DanceClubArcadeCtrl.h"

#include "commons/items/ClientItem.h"
#include "commons/items/ui/UI_ItemRewardWnd.h"
#include "commons/items/ui/UI_RewardPreviewWnd.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/CommonFunc.h"
#include "core/utility/ConvertExcel.h"
#include "core/utility/Text.h"
#include "data/tables/Config_t_dance_troupe_pet.h"
#include "engine/base/Random.h"
#include "engine/scene/Time.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/pointer/Listener.h"
#include "engine/ui/tweens/Tweens.h"
#include "features/club/ClientDanceClub.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/widgets/EffectCtrl.h"
#include "ui/window/UICoroutine.h"

namespace Modules::UI {
namespace {

constexpr int kReels = 3;
constexpr int kGrandPrize = 3, kTwoAlike = 2, kAllDifferent = 1;
// Seconds between the starts of neighbouring reels.
constexpr double kReelStartGap = 0.2;
/// Seconds between the reels' stop and the prizes.
constexpr double kGrandPause = 2, kPause = 1;
constexpr uint32_t kTenDraws = 10;

}  // namespace

// ---- A tile

REFLECT(UI_CellLuckyDrawTile);

std::string UI_CellLuckyDrawTile::SpriteName() const {
    PATCHABLE(UI_CellLuckyDrawTile::SpriteName);
    return std::string(spriteTile->SpriteName());
}

void UI_CellLuckyDrawTile::SetSprite(const std::string& name) {
    PATCHABLE(UI_CellLuckyDrawTile::SetSprite, name);
    spriteTile->SetSpriteName(name);
}

// ---- A reel

REFLECT(UI_CellLuckyDrawLine);

// The order is the cycle that a reel runs through, and a position in it is what stopType and the
// machine's results refer to.
const std::array<std::string, 3>& UI_CellLuckyDrawLine::ItemImageName() {
    PATCHABLE_STATIC(UI_CellLuckyDrawLine::ItemImageName);
    static const std::array<std::string, 3> symbols{"s_luck_draw1", "s_luck_draw2", "s_luck_draw3"};
    return symbols;
}

void UI_CellLuckyDrawLine::OnFirstFrame() {
    PATCHABLE(UI_CellLuckyDrawLine::OnFirstFrame);
    rollCount = 3;
    originPosUp = tileUp->cachedTransform().LocalPosition();
    originPosDown = tileDown->cachedTransform().LocalPosition();
    hasOrigins = true;
    LotteryItemTypeCount = static_cast<int>(ItemImageName().size());
}

void UI_CellLuckyDrawLine::Rolling(int stopType, int count) {
    PATCHABLE(UI_CellLuckyDrawLine::Rolling, stopType, count);
    // Without the rest positions, Wrap would put both tiles at height 0.
    if (!hasOrigins) OnFirstFrame();
    rollingCountTarget = stopType;
    rollSpeed = maxRollSpeed;
    rollingCount = 0;
    rollCount = static_cast<float>(count);
    isRolling = true;
}

std::string UI_CellLuckyDrawLine::ShownSymbol() const {
    PATCHABLE(UI_CellLuckyDrawLine::ShownSymbol);
    return tileDown->SpriteName();
}

void UI_CellLuckyDrawLine::OnUpdate() {
    PATCHABLE(UI_CellLuckyDrawLine::OnUpdate);
    if (!isRolling) return;
    // At speed 10 and a frame of 0.02 seconds, the tiles go down 10 * 0.02 * 250 = 50 layout
    // units.
    const float step = rollSpeed * Time::Delta() * kUnitsPerWorldUnit;
    for (UI_CellLuckyDrawTile* tile : {tileUp.Get(), tileDown.Get()}) {
        Vec3 position = tile->cachedTransform().LocalPosition();
        position.y -= step;
        tile->cachedTransform().SetLocalPosition(position);
    }
    // One wrap a frame at most, however far the tiles went.
    if (tileUp->cachedTransform().LocalPosition().y <= originPosDown.y) Wrap();
    // The symbol's index is added to the full turns as extra wraps: 5 turns and symbol 2 give 5 *
    // 3 + 2 = 17 wraps, and 17 % 3 is 2 again. Wrap relies on this same sum for its slowing.
    const int wraps = static_cast<int>(rollCount) * LotteryItemTypeCount + rollingCountTarget;
    if (rollingCount < wraps) return;
    // Cleared before the call, so that a handler which starts the reel again is not undone.
    isRolling = false;
    // A copy is called, since the call may replace the reel's action.
    if (const Action<> finish = onRollingFinish) finish();
}

// Puts both tiles back at their rest heights and passes the symbols down one place, which looks
// like endless movement. Any distance beyond the rest height is dropped.
void UI_CellLuckyDrawLine::Wrap() {
    PATCHABLE(UI_CellLuckyDrawLine::Wrap);
    Node& up = tileUp->cachedTransform();
    Node& down = tileDown->cachedTransform();
    const Vec3 upAt = up.LocalPosition(), downAt = down.LocalPosition();
    down.SetLocalPosition({downAt.x, originPosDown.y, downAt.z});
    up.SetLocalPosition({upAt.x, originPosUp.y, upAt.z});
    ++rollingCount;
    // The lower tile must take the upper one's symbol before that is replaced. The upper tile is
    // set one wrap ahead: wrap 16 gives it symbol 17 % 3 = 2, and wrap 17 brings that symbol down.
    tileDown->SetSprite(tileUp->SpriteName());
    tileUp->SetSprite(ItemImageName()[static_cast<size_t>((rollingCount + 1) % LotteryItemTypeCount)]);
    const int wraps = static_cast<int>(rollCount) * LotteryItemTypeCount + rollingCountTarget;
    // Over 17 wraps each one takes about 0.56 off the speed, from 10 down to 0.4 at the last. The
    // test prevents a division by zero when no wraps were asked for.
    if (wraps > 0) rollSpeed += (minRollSpeed - maxRollSpeed) / static_cast<float>(wraps);
}

// Leaves onRollingFinish uncalled, so that EndStaging can halt the reels without starting another
// ShowReward.
void UI_CellLuckyDrawLine::StopAt(int stopType) {
    PATCHABLE(UI_CellLuckyDrawLine::StopAt, stopType);
    isRolling = false;
    if (!hasOrigins) return;
    tileDown->cachedTransform().SetLocalPosition(originPosDown);
    tileUp->cachedTransform().SetLocalPosition(originPosUp);
    tileDown->SetSprite(ItemImageName()[static_cast<size_t>(stopType % LotteryItemTypeCount)]);
}

// ---- The machine

REFLECT(UI_DanceClubArcadeCtrl);

// With the permutation {2, 0, 1}, level 3 gives 2, 2, 2, level 2 with odd reel 1 gives 2, 0, 2,
// and level 1 gives 2, 0, 1. A level outside these also gives three alike. The clamp keeps the odd
// reel inside the array, and a permutation that is too short reads as symbol 0.
std::array<int, 3> UI_DanceClubArcadeCtrl::ResultOf(uint8_t rollType, const std::vector<int>& permutation,
                                                    int oddReel) {
    PATCHABLE_STATIC(UI_DanceClubArcadeCtrl::ResultOf, rollType, permutation, oddReel);
    const auto symbol = [&](size_t i) { return i < permutation.size() ? permutation[i] : 0; };
    std::array<int, 3> result{symbol(0), symbol(0), symbol(0)};
    if (rollType == kTwoAlike) result[static_cast<size_t>(std::clamp(oddReel, 0, kReels - 1))] = symbol(1);
    if (rollType == kAllDifferent) {
        result[1] = symbol(1);
        result[2] = symbol(2);
    }
    return result;
}

void UI_DanceClubArcadeCtrl::InitUI() {
    PATCHABLE(UI_DanceClubArcadeCtrl::InitUI);
    DanceClubPanelBase::InitUI();
    WhenClicked(btnOne, Bind(this, &UI_DanceClubArcadeCtrl::OnOneClick));
    WhenClicked(btnTen, Bind(this, &UI_DanceClubArcadeCtrl::OnTenClick));
    WhenClicked(btnPreview, Bind(this, &UI_DanceClubArcadeCtrl::OnPreviewClick));
    for (const Handle<UI_CellLuckyDrawLine>& line : lines) {
        // Assigned rather than added, so running InitUI again does not make a reel report twice.
        if (line) line->onRollingFinish = Bind(this, &UI_DanceClubArcadeCtrl::OnRollingFinish);
    }
    // Emptied first, so that a pet level without a config or a price leaves no price from before;
    // Draw then does nothing.
    info.reset();
    const auto pet = Config_t_dance_troupe_pet::Instance()->GetConfig(Clients().CDanceClub().PetLevel());
    if (pet) {
        const std::vector<ItemInfo> price = Utility::ConvertExcel::ParseRewards(pet->f_DivinationItem);
        if (!price.empty()) info = price.front();
    }
    if (info) {
        const std::string icon = Utility::Text::GetCurrencyIconNameByCommonAtlas(info->m_nItemID);
        spriteOneCurrency->SetSpriteName(icon);
        spriteTenCurrency->SetSpriteName(icon);
        labOnePrice->SetText(std::to_string(info->m_nCount));
        // Widened before multiplying: 500 million times ten does not fit in 32 bits.
        labTenPrice->SetText(std::to_string(uint64_t{info->m_nCount} * kTenDraws));
    }
    ts->onFinish.Add(Bind(this, &UI_DanceClubArcadeCtrl::OnFinished));
    effectObj = effectCtrl->Show("Wutuan_niudan", "Icon_UI/", true, true);
    rewardEffect = effectObj ? effectObj->Find("Wutuan_niudan/guang") : nullptr;
    playEffect = effectObj ? effectObj->Find("Wutuan_niudan/Play") : nullptr;
    if (rewardEffect) rewardEffect->SetActive(false);
    if (playEffect) playEffect->SetActive(false);
}

void UI_DanceClubArcadeCtrl::CloseUI() {
    PATCHABLE(UI_DanceClubArcadeCtrl::CloseUI);
    DanceClubPanelBase::CloseUI();
    // The reels stop turning once the window is gone, and a staging left running would keep the mask up for good.
    if (isStaging) EndStaging();
    effectCtrl->Clear();
    effectObj = rewardEffect = playEffect = nullptr;
}

void UI_DanceClubArcadeCtrl::OnOneClick() {
    PATCHABLE(UI_DanceClubArcadeCtrl::OnOneClick);
    Draw(1, EDanceTroupeDrawEggType::EDanceTroupeDrawEggType_Once);
}

void UI_DanceClubArcadeCtrl::OnTenClick() {
    PATCHABLE(UI_DanceClubArcadeCtrl::OnTenClick);
    Draw(kTenDraws, EDanceTroupeDrawEggType::EDanceTroupeDrawEggType_Ten);
}

void UI_DanceClubArcadeCtrl::Draw(uint32_t times, EDanceTroupeDrawEggType type) {
    PATCHABLE(UI_DanceClubArcadeCtrl::Draw, times, type);
    if (!info) return;
    // Exactly the price is enough: at 3 items a draw, ten draws pass with 30 and are refused with
    // 29.
    if (Clients().CItem().GetItemAllCount(info->m_nItemID) < uint64_t{info->m_nCount} * times) {
        return UIMessageMgr::ShowMessageTips(Localize("您的道具不足!"));
    }
    ts->PlayForward();
    Clients().CDanceClub().SendLuckDraw(type);
}

void UI_DanceClubArcadeCtrl::OnFinished() {
    // The test keeps the end of the reverse run from starting another one.
    PATCHABLE(UI_DanceClubArcadeCtrl::OnFinished);
    // A press swells the machine, which then shrinks back.
    if (ts->Factor() >= 1) ts->PlayReverse();
}

void UI_DanceClubArcadeCtrl::OnPreviewClick() {
    PATCHABLE(UI_DanceClubArcadeCtrl::OnPreviewClick);
    UI_RewardPreviewWnd::CreateWnd(Clients().CDanceClub().LuckDrawPreview());
}

void UI_DanceClubArcadeCtrl::StartRoll(std::vector<ItemInfo> rewardList, uint8_t rollType) {
    PATCHABLE(UI_DanceClubArcadeCtrl::StartRoll, rewardList, rollType);
    // The handle is kept so that EndStaging can stop the routine before it starts further reels.
    staging = ::Modules::StartRoutine(UICoroutine::uiCoroutine(), BeginRoll(std::move(rewardList), rollType));
}

// The prizes come by value because the routine outlives the call that started it. They move into
// the member before the first wait, so an early close can still show them.
Routine UI_DanceClubArcadeCtrl::BeginRoll(std::vector<ItemInfo> rewardList, uint8_t rollType) {
    PATCHABLE_ROUTINE(UI_DanceClubArcadeCtrl::BeginRoll, rewardList, rollType);
    _rewardList = std::move(rewardList);
    isStaging = true;
    UIMessageMgr::ShowMsgEmptyMask(true);
    Random& random = Random::Shared();
    const std::vector<int> permutation = Utility::CommonFunc::GetRandomSequence(kReels);
    RollType = rollType;
    resultList = ResultOf(rollType, permutation, random.Range(0, kReels));
    if (playEffect) playEffect->SetActive(true);
    // The count and its target are set before any reel starts, since OnRollingFinish compares
    // them.
    rollingCount = 0;
    maxRollingCount = static_cast<int>(lines.size());
    const int turns = random.Range(5, 10);
    for (size_t i = 0; i < lines.size(); ++i) {
        // One more turn for each reel makes them stop in order, whatever their symbols: with 6
        // turns, a first reel on symbol 2 makes 20 wraps and a second on symbol 0 makes 21.
        if (lines[i]) lines[i]->Rolling(resultList[i % resultList.size()], turns + static_cast<int>(i));
        co_await Seconds(kReelStartGap);
    }
}

void UI_DanceClubArcadeCtrl::OnRollingFinish() {
    PATCHABLE(UI_DanceClubArcadeCtrl::OnRollingFinish);
    // Reels that stop before the last one just add to the count.
    if (++rollingCount < maxRollingCount) return;
    if (rewardEffect) rewardEffect->SetActive(RollType == kGrandPrize);
    // The handle now refers to the pause, so closing the window during it ends that too.
    staging = ::Modules::StartRoutine(UICoroutine::uiCoroutine(), ShowReward());
}

Routine UI_DanceClubArcadeCtrl::ShowReward() {
    PATCHABLE_ROUTINE(UI_DanceClubArcadeCtrl::ShowReward);
    co_await Seconds(RollType == kGrandPrize ? kGrandPause : kPause);
    EndStaging();
}

void UI_DanceClubArcadeCtrl::EndStaging() {
    PATCHABLE(UI_DanceClubArcadeCtrl::EndStaging);
    // The flag is swapped at the start, so a second call changes nothing.
    if (!std::exchange(isStaging, false)) return;
    // Stopped before the reels are, or BeginRoll could start another one afterwards.
    staging.Stop();
    for (size_t i = 0; i < lines.size(); ++i) {
        // After a normal run no reel is still turning; this matters when the window closes midway.
        if (lines[i] && lines[i]->IsRolling()) lines[i]->StopAt(resultList[i % resultList.size()]);
    }
    if (playEffect) playEffect->SetActive(false);
    if (rewardEffect) rewardEffect->SetActive(false);
    UIMessageMgr::ShowMsgEmptyMask(false);
    UI_ItemRewardWnd::CreateWnd(std::exchange(_rewardList, {}));
}

// True from the start of BeginRoll until EndStaging, so it covers the pause after the reels have
// stopped.
bool UI_DanceClubArcadeCtrl::IsStaging() const {
    SCRIPT_CALLABLE(UI_DanceClubArcadeCtrl::IsStaging);
    return isStaging;
}

bool UI_CellLuckyDrawLine::IsRolling() const {
    SCRIPT_CALLABLE(UI_CellLuckyDrawLine::IsRolling);
    return isRolling;
}

Node& UI_CellLuckyDrawTile::cachedTransform() {
    PATCHABLE(UI_CellLuckyDrawTile::cachedTransform);
    return GetNode();
}

}  // namespace Modules::UI
