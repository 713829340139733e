/// The club's lucky draw: a machine of three reels on which members spend a draw item for one draw or ten. The server
/// decides the prizes and how grand the draw was; the machine only shows it, stopping its reels on symbols that fit.
#pragma once

#include <array>
#include <memory>
#include <optional>

#include "engine/base/Math.h"
#include "engine/scene/Routine.h"
#include "features/club/DanceClubTypes.h"
#include "features/club/ui/DanceClubPanelBase.h"
#include "types/ItemInfo.h"

namespace Common {
class EffectCtrl;
}

namespace Engine {
class Label;
class ScaleTween;
class Sprite;
}  // namespace Engine

namespace Modules::UI {

/// One symbol of a reel.
class UI_CellLuckyDrawTile final : public Component {
    REFLECTED(UI_CellLuckyDrawTile, Component)

    Node& cachedTransform();
    std::string SpriteName() const;
    void SetSprite(const std::string& name);

private:
    Bound<Sprite> spriteTile;
    FIELDS(spriteTile)
};

/// A reel: two tiles that run down past each other, the lower one shown, slowing in equal steps until the lower one
/// shows the symbol asked for.
class UI_CellLuckyDrawLine final : public Component {
    REFLECTED(UI_CellLuckyDrawLine, Component)

    static constexpr float maxRollSpeed = 10;
    static constexpr float minRollSpeed = 0.4f;
    /// Layout units in one world unit of the reels' speed: about one and a half tiles, so that a draw takes about
    /// six seconds from the first reel's start to the last one's stop.
    static constexpr float kUnitsPerWorldUnit = 250;
    static const std::array<std::string, 3>& ItemImageName();

    /// Stops on symbol `stopType` after `count` full turns of the symbols.
    void Rolling(int stopType, int count);
    bool IsRolling() const;
    /// Stops where it is, showing the symbol it was to stop on.
    void StopAt(int stopType);
    /// The symbol that the reel shows.
    std::string ShownSymbol() const;

    Action<> onRollingFinish;

private:
    void OnFirstFrame() override;
    void OnUpdate() override;
    void Wrap();

    Vec3 originPosUp{0};
    Vec3 originPosDown{0};
    float rollSpeed = 0;
    int rollingCount = 0;
    int rollingCountTarget = 0;
    float rollCount = 3;
    bool isRolling = false;
    int LotteryItemTypeCount = 3;
    bool hasOrigins = false;

    Bound<UI_CellLuckyDrawTile> tileUp, tileDown;
    FIELDS(rollSpeed, rollingCount, rollingCountTarget, rollCount, isRolling, LotteryItemTypeCount, tileUp, tileDown)
};

class UI_DanceClubArcadeCtrl final : public DanceClubPanelBase {
    REFLECTED(UI_DanceClubArcadeCtrl, DanceClubPanelBase)

    void InitUI() override;
    void CloseUI() override;

    /// The symbol on which each reel stops, from the outcome's level, a shuffle of the symbols and the odd reel.
    static std::array<int, 3> ResultOf(uint8_t rollType, const std::vector<int>& permutation, int oddReel);

    /// Stages the draw on the application's routines, so that it goes on if the window closes meanwhile.
    void StartRoll(std::vector<ItemInfo> rewardList, uint8_t rollType);
    Routine BeginRoll(std::vector<ItemInfo> rewardList, uint8_t rollType);
    bool IsStaging() const;

private:
    void OnOneClick();
    void OnTenClick();
    void Draw(uint32_t times, EDanceTroupeDrawEggType type);
    void OnFinished();
    void OnPreviewClick();
    void OnRollingFinish();
    Routine ShowReward();
    /// Ends the staging at once: the mask goes and the prizes show.
    void EndStaging();

    std::optional<ItemInfo> info;
    Handle<Node> effectObj, rewardEffect, playEffect;
    std::vector<ItemInfo> _rewardList;
    std::array<int, 3> resultList{};
    int rollingCount = 0;
    int maxRollingCount = 0;
    uint8_t RollType = 0;
    bool isStaging = false;
    RoutineHandle staging;

    Bound<Node> btnOne, btnTen, btnPreview;
    std::vector<Handle<UI_CellLuckyDrawLine>> lines;
    Bound<Sprite> spriteOneCurrency, spriteTenCurrency;
    Bound<Label> labOnePrice, labTenPrice;
    Bound<ScaleTween> ts;
    Bound<EffectCtrl> effectCtrl;
    FIELDS(rollingCount, maxRollingCount, RollType, isStaging, btnOne, btnTen, btnPreview, lines, spriteOneCurrency,
           spriteTenCurrency, labOnePrice, labTenPrice, ts, effectCtrl)
};

}  // namespace Modules::UI
