/// Choosing a pet for a workshop place: what the place makes and how long it takes, the player's pets with what each
/// is doing, and for the chosen one what the job gives and costs. It sends the job to an own workshop, or a helper to
/// a friend's.
#pragma once

#include <vector>

#include "character/pet/ClientPetData.h"
#include "ui/window/OpenedWith.h"

namespace Engine {
class Label;
class ProgressBar;
class Sprite;
}  // namespace Engine
namespace Common {
class TextureCtrl;
class UI_LabelCountDown;
struct Item_t_sprite_workshop;
}  // namespace Common
namespace Modules::Event {
struct PetWorkBeginResEventArgs;
}

namespace Modules::UI {

class UI_Cell_PetWork final : public Component {
    REFLECTED(UI_Cell_PetWork, Component)

    class IHandler {
    public:
        virtual ~IHandler() = default;
        virtual void OnChoosePet(const Client::ClientPetDataPtr& data) = 0;
    };

    void Show(const Client::ClientPetDataPtr& data, uint8_t chooseID, IHandler* h);
    void RefreshChoose(uint8_t chooseID);
    void RefreshWorkState(uint8_t id);
    void Hide();
    /// The face of a mood that is `current` of `most`: 0 for none, up to 4 from nine tenths.
    static int MoodFace(uint16_t current, uint16_t most);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void ShowMood();
    /// Whether the pet works, counting down then.
    bool ShowWorking();
    void ShowIdle();

    Client::ClientPetDataPtr petData;
    IHandler* handler = nullptr;

    Bound<TextureCtrl> txIcon;
    Bound<Label> lblName, lblLevel, lblState;
    std::vector<Bound<Sprite>> starsArray;
    Bound<Node> objChoose;
    Bound<Sprite> spMood;
    Bound<UI_LabelCountDown> timeCD;
    FIELDS(txIcon, lblName, lblLevel, lblState, starsArray, objChoose, spMood, timeCD)
};

class UI_PetWorkChoose;

/// What the window is opened for: a place, its kind, the friend whose it is (0 for the player's own), and what its
/// opener does as it closes.
struct PetWorkChooseData {
    uint8_t workID = 0;
    uint8_t workType = 0;
    uint32_t friendID = 0;
    Action<uint8_t> onHideEvent;
};

class UI_PetWorkChoose final : public OpenedWith<PetWorkChooseData>, public UI_Cell_PetWork::IHandler {
    REFLECTED(UI_PetWorkChoose, OpenedWith<PetWorkChooseData>)

    /// A close this soon after showing is the touch that opened the window.
    static constexpr double kCloseGuardSeconds = 0.2;

    using ShowUIData = PetWorkChooseData;

    static void CreateUI(uint8_t workID, uint8_t type, Action<uint8_t> onHide, uint32_t friendID);

    void OnHideWnd() override;
    void OnChoosePet(const Client::ClientPetDataPtr& data) override;

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;
    void OnShow(const PetWorkChooseData* data) override;
    void OnDestroy() override;

    void RefreshChooseInfo();
    bool IsPlaceFree() const;
    void OnClickWork();
    void OnClickClose();
    void OnPressWorkSkill(Node& node, bool pressed);
    void OnWorkBeginRes(const Event::PetWorkBeginResEventArgs& event);
    uint32_t OutputCount() const;

    std::vector<Handle<UI_Cell_PetWork>> cellList;
    Client::ClientPetDataPtr choosePet;
    bool isAssist = false;
    double showTime = 0;
    uint32_t friendID = 0;
    const Item_t_sprite_workshop* workConfig = nullptr;
    Action<uint8_t> onHide;

    Bound<Node> BtnClose, btnWork, gridPet, petCellPrefab, chooseRoot, skillDesRoot, petPanelRoot;
    Bound<TextureCtrl> txOutput;
    Bound<Label> lblWorkTime, lblRewardCount, lblMoodCount, lblMoodChange, lblSkillDes, labGainsDes, labTips;
    Bound<ProgressBar> barMood;
    Bound<Sprite> spWorkSkill, spSkill;
    FIELDS(isAssist, friendID, BtnClose, btnWork, gridPet, petCellPrefab, chooseRoot, skillDesRoot, petPanelRoot,
           txOutput, lblWorkTime, lblRewardCount, lblMoodCount, lblMoodChange, lblSkillDes, labGainsDes, labTips,
           barMood, spWorkSkill, spSkill)
};

}  // namespace Modules::UI
