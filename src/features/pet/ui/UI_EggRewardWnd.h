/// What hatched: one cell for each result, which first shows the pet that came out and then, after its change effect,
/// what the player gained of it: a new pet, a star more, experience, or clips.
#pragma once

#include <vector>

#include "engine/scene/Routine.h"
#include "features/pet/PetData.h"
#include "ui/window/OpenedWith.h"

namespace Engine {
class Label;
class Sprite;
}  // namespace Engine
namespace Common {
class EffectCtrl;
class TextureCtrl;
}  // namespace Common

namespace Modules::UI {

class UI_Cell_PetRewardItem final : public Component {
    REFLECTED(UI_Cell_PetRewardItem, Component)

    /// The strip's width for each star, in units.
    static constexpr float kStarWidth = 35;

    void Show(const Client::OpenEggRewardData& rewardData);
    void PlayChangeEffect();
    void ShowChangeUI();
    void ShowItemQuality(EItemQuality quality);
    void SetStarValue(int32_t star);
    void Hide();
    /// Clips for a duplicate of a full-star pet: its same-star experience over the experience of one clip.
    static uint32_t ClipCount(uint8_t petId, uint8_t star);

private:
    void OnDestroy() override;

    std::optional<Client::OpenEggRewardData> data;
    Handle<Node> effectObj, effect_S, effect_A, boomEffectObj;

    Bound<EffectCtrl> effectCtrl, boomEffect;
    Bound<TextureCtrl> txIcon;
    Bound<Node> newObj;
    Bound<Label> lblExp, lblClip;
    /// What hatched, by its item's name; the clips' once they are what was gained.
    Bound<Label> lblName;
    Bound<Sprite> spStar;
    FIELDS(effectCtrl, boomEffect, txIcon, newObj, lblExp, lblClip, lblName, spStar)
};

class UI_EggRewardWnd final : public OpenedWith<std::vector<Client::OpenEggRewardData>> {
    REFLECTED(UI_EggRewardWnd, OpenedWith<std::vector<Client::OpenEggRewardData>>)

    static void CreateUI(const std::vector<Client::OpenEggRewardData>& results);

    void OnReadShow() override;
    void OnHideWnd() override;

private:
    void InitWndOnAwake() override;
    void OnShow(const std::vector<Client::OpenEggRewardData>* results) override;
    Routine PlayChange();
    void PlaceSingle();

    std::vector<Handle<UI_Cell_PetRewardItem>> cellList;
    bool single = false;
    RoutineHandle m_change;

    Bound<Node> btnClose, cellRoot;
    FIELDS(btnClose, cellRoot)
};

}  // namespace Modules::UI
