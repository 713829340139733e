/// The player's pets in a list, and the chosen one's name, level, experience, mood, stars and skills beside its
/// preview: carrying it, renaming it, raising its mood with toys, and the way on to its level-ups and stars.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Game.h"
#include "ui/window/UIPanelBase.h"

namespace Engine {
class Grid;
class Label;
class ProgressBar;
class Sprite;
}  // namespace Engine
namespace Common {
class TextureCtrl;
}
namespace Modules {
class UIPet;
}
namespace Modules::Client {
class ClientPetData;
}
namespace Modules::Event {
struct PetCarryResEventArgs;
struct PetRenameResEventArgs;
struct PetUseMoodItemResEventArgs;
}  // namespace Modules::Event

namespace Modules::UI {

class UIPetTextureCtrl;

/// What the pet windows read of a pet's level track and stars.
class PetRules {
public:
    /// The experience that the next level needs; none at the end of the pet's track.
    static std::optional<uint32_t> NextLevelExp(const Client::ClientPetData& pet);
    /// The experience already pays for the next level; the star's level cap is not looked at.
    static bool CanLevelUp(const Client::ClientPetData& pet);
    /// The skill descriptions, with the work skill's item and the bonus of the pet's star.
    static std::string WorkSkillDes(const Client::ClientPetData& pet);
    static std::string ClothSkillDes(const Client::ClientPetData& pet);
};

class UI_Cell_PetCultivate final : public Component {
    REFLECTED(UI_Cell_PetCultivate, Component)

    class IHandler {
    public:
        virtual ~IHandler() = default;
        virtual void OnChoosePet(const std::shared_ptr<Client::ClientPetData>& pet) = 0;
    };

    void Show(std::shared_ptr<Client::ClientPetData> data, uint16_t chooseID, IHandler* owner);
    void Hide();
    void RefreshChoose(uint16_t chooseID);
    void Rename(uint8_t petID);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnClickSelf();

    Bound<TextureCtrl> txIcon;
    Bound<Label> lblName, lblLevel;
    Bound<Node> objChoose, newTag, levelUpTag;
    std::vector<Bound<Sprite>> starsArray;
    FIELDS(txIcon, lblName, lblLevel, objChoose, newTag, levelUpTag, starsArray)

    std::shared_ptr<Client::ClientPetData> petData;
    IHandler* handler = nullptr;
};

class UI_Cell_PetMoodItem final : public Component {
    REFLECTED(UI_Cell_PetMoodItem, Component)

    class IHandler {
    public:
        virtual ~IHandler() = default;
        virtual void OnUseMoodItem(uint32_t itemID) = 0;
        virtual void OnBuyMoodItem(uint32_t itemID) = 0;
    };

    void Init(uint32_t id, IHandler* owner);
    /// The count owned now, and the button that suits it.
    void Show();
    void Hide();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnClickUse();
    void OnClickBuy();

    Bound<Label> lblName, lblAddValue, lblCount;
    Bound<TextureCtrl> txIcon;
    Bound<Node> btnUse, btnBuy;
    FIELDS(lblName, lblAddValue, lblCount, txIcon, btnUse, btnBuy)

    IHandler* handler = nullptr;
    uint32_t itemID = 0;
    uint32_t count = 0;
};

class UI_PetCultivate final : public UIPanelBase, public UI_Cell_PetCultivate::IHandler,
                              public UI_Cell_PetMoodItem::IHandler {
    REFLECTED(UI_PetCultivate, UIPanelBase)

    static void Create();

    UI_PetCultivate();

    /// The pet chosen last, which the ascension window shows; 0 for none. It outlives the window.
    static inline uint8_t ChooseID = 0;

    void OnShowWnd(const UIWndData& data) override;
    void OnHideWnd() override;

    void OnChoosePet(const std::shared_ptr<Client::ClientPetData>& pet) override;
    void OnUseMoodItem(uint32_t itemID) override;
    void OnBuyMoodItem(uint32_t itemID) override;

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;

    void ShowPetInfo();
    void ShowMood();
    void ShowPetModel();
    Routine IEShowPetModel();
    void DestroyPetModel();
    void RefreshMoodCells();

    void OnClickPreview();
    void OnClickCarry();
    void OnClickCancelCarry();
    void OnClickPlay();
    void OnClickClosePlayRoot();
    void OnClickLevelUp();
    void OnClickEditPetName();
    void OnPressWorkSkill(Node& node, bool pressed);
    void OnPressClothSkill(Node& node, bool pressed);
    void OnUseMoodeItemRes(const Event::PetUseMoodItemResEventArgs& event);
    void OnRenameRes(const Event::PetRenameResEventArgs& event);
    void OnCarryRes(const Event::PetCarryResEventArgs& event);
    void OnBuyMoodItemFinish();

    Bound<Node> btnPreview, btnCarry, btnCancelCarry, btnPlay, btnLevelUp, btnEditName;
    Bound<Label> lblPetName, lblLevel, lblExp, lblMoodValue;
    Bound<ProgressBar> expBar, moodBar;
    std::vector<Bound<Sprite>> starsArray;
    Bound<Sprite> workSkillSp, clothSkillSp;
    Bound<Grid> gridPet;
    Bound<UI_Cell_PetCultivate> petCellPrefab;
    Bound<Node> playRoot, closePlayMask;
    std::vector<Bound<UI_Cell_PetMoodItem>> moodItemCells;
    Bound<Node> skillDesRoot;
    Bound<Label> lblSkillDes;
    Bound<Sprite> spSkill;
    Bound<UIPetTextureCtrl> petTxCtrl;
    FIELDS(btnPreview, btnCarry, btnCancelCarry, btnPlay, btnLevelUp, btnEditName, lblPetName, lblLevel, lblExp,
           lblMoodValue, expBar, moodBar, starsArray, workSkillSp, clothSkillSp, gridPet, petCellPrefab, playRoot,
           closePlayMask, moodItemCells, skillDesRoot, lblSkillDes, spSkill, petTxCtrl)

    Handle<UIPet> pet;
    std::shared_ptr<Client::ClientPetData> choosePet;
    std::vector<Handle<UI_Cell_PetCultivate>> cellList;
    RoutineHandle m_previewRoutine;
};

}  // namespace Modules::UI
