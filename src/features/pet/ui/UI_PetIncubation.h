/// Hatching eggs: the kinds of egg the player has in a sliding list that centres one, the chosen egg's possible
/// results, of which one may be made likelier with a boost for each egg, and buttons that open one egg or ten. The
/// results show after an opening effect, or at once when the player skips it, in the egg reward window.
#pragma once

#include <vector>

#include "engine/scene/Routine.h"
#include "features/pet/PetData.h"
#include "ui/window/UIPanelBase.h"

namespace Engine {
class Label;
class Picture;
class ScrollView;
class Centering;
class Sprite;
class Toggle;
}  // namespace Engine
namespace Common {
class EffectCtrl;
class TextureCtrl;
struct Item_t_item;
struct Item_t_sprite_egg;
}  // namespace Common
namespace Modules::Event {
struct PetOpenEggsEventArgs;
}

namespace Modules::UI {

/// One possible result of the chosen egg. Turned on, it is the result that the boost makes likelier.
class UI_Cell_IncreaseChance final : public Component {
    REFLECTED(UI_Cell_IncreaseChance, Component)

    class IHandler {
    public:
        virtual ~IHandler() = default;
        /// −1 for none.
        virtual void OnChooseChance(int32_t index) = 0;
    };

    void Show(int32_t index, const ItemInfo& item, IHandler* h);
    void Hide();
    /// Turns the cell off without telling its handler.
    void TurnOff();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnChooseToggleChange();

    IHandler* handler = nullptr;
    int32_t cellIndex = 0;
    bool isChoose = false;

    Bound<TextureCtrl> txIcon;
    Bound<Toggle> chooseToggle;
    FIELDS(cellIndex, isChoose, txIcon, chooseToggle)
};

/// One kind of egg in the sliding list.
class UI_Cell_Egg final : public Component {
    REFLECTED(UI_Cell_Egg, Component)

    void Show(const Item_t_sprite_egg& egg);
    void Hide();
    const Item_t_sprite_egg* EggConfig() const;

private:
    void OnDestroy() override;

    const Item_t_sprite_egg* eggConfig = nullptr;

    Bound<TextureCtrl> txIcon;
    FIELDS(txIcon)
};

class UI_PetIncubation final : public UIPanelBase, public UI_Cell_IncreaseChance::IHandler {
    REFLECTED(UI_PetIncubation, UIPanelBase)

    static void Create();
    /// The index that an opening sends for the chosen result: 0 without one, or when the boosts do not reach for
    /// `eggs` eggs, which the opening then says.
    static uint8_t UpIndexFor(int32_t chosen, uint32_t ownedBoosts, uint32_t boostsPerEgg, uint32_t eggs);

    void OnShowWnd(const UIWndData& data) override;
    void OnReadShow() override;
    void OnHideWnd() override;
    void OnChooseChance(int32_t index) override;

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;
    void OnDestroy() override;

    void OnClickOpenOneEgg();
    void OnClickOpenTenEggs();
    void OnSkipToggleChange();
    void OnEggPanelDragStarted();
    void OnEggFinished();
    void ShowChance(const Item_t_sprite_egg& egg);
    void ShowEggs();
    void CheckOpenTips();
    void SetOpenTips();
    void OpenEgg(uint8_t openType);
    void OnOpenEggRes(const Event::PetOpenEggsEventArgs& event);
    Routine PlayOpenEggEffect(std::vector<Client::OpenEggRewardData> results);
    void ShowRewardUI(const std::vector<Client::OpenEggRewardData>& results);
    void ShowCounts();
    void ClearUpIcons();

    /// The open buttons' sprites, without a chosen result and with one.
    static constexpr const char* openEggName1 = "btn_open_egg1";
    static constexpr const char* openEggName2 = "btn_open_egg2";
    /// Lives as long as the program: the player's choice to skip the opening effect.
    static inline bool bSkip = false;

    std::vector<Handle<UI_Cell_IncreaseChance>> listChance;
    std::vector<Handle<UI_Cell_Egg>> listEggs;
    std::vector<const Item_t_sprite_egg*> eggConfigList;
    int32_t chooseChanceIndex = -1;
    uint32_t chooseEggId = 0;
    ItemInfo upLevelItem;
    const Item_t_item* upLevelItemConfig = nullptr;
    Handle<Centering> eggCenter;
    bool isOpenTips = false;
    Handle<Node> openEgg1EffectObj, openEgg2EffectObj;
    RoutineHandle m_opening;

    Bound<Node> noEggs, haveEggs, btnHelp, chancePrefab, eggPrefab, openEgg1, openEgg2, upTips;
    Bound<Sprite> btnOpenOne, btnOpenTen;
    Bound<Node> gridChance, gridEggs;
    Bound<Toggle> skipToggle;
    Bound<ScrollView> sViewEgg, chanceView;
    Bound<Label> lblOwnCount, lblConsumeCount, lblChooseEggName, lblChooseEggCount;
    Bound<TextureCtrl> txUpLevelItemIcon1, txUpLevelItemIcon2;
    Bound<EffectCtrl> openEgg1Effect, openEgg2Effect;
    FIELDS(chooseChanceIndex, chooseEggId, isOpenTips, noEggs, haveEggs, btnHelp, chancePrefab, eggPrefab, openEgg1,
           openEgg2, upTips, btnOpenOne, btnOpenTen, gridChance, gridEggs, skipToggle, sViewEgg, chanceView,
           lblOwnCount, lblConsumeCount, lblChooseEggName, lblChooseEggCount, txUpLevelItemIcon1, txUpLevelItemIcon2,
           openEgg1Effect, openEgg2Effect)
};

}  // namespace Modules::UI
