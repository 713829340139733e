/// Recipes: the cards, where recipes are browsed and unlocked once with an unlock item, and the synthesis, where an
/// unlocked recipe turns materials and a price into its product as many times as the player chooses. Each has a page
/// of ordinary recipes and one of the activity's, which is open only between the pet rules' two dates.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Routine.h"
#include "features/pet/PetData.h"
#include "ui/window/UIPanelBase.h"

namespace Engine {
class Label;
class ScrollView;
class Sprite;
class TextInput;
}  // namespace Engine
namespace Common {
class EffectCtrl;
class TextureCtrl;
class UICenterGrid;
class UIWrapContentEyHelper;
class UI_LabelCountDown;
class UI_TagManager;
}  // namespace Common
namespace Modules::Event {
struct GotoSynthesisUIEventArgs;
struct PetFormulaSynthetizeResEventArgs;
struct PetUnlockFormulaResEventArgs;
}  // namespace Modules::Event

namespace Modules::UI {

/// The rules of the recipe pages that a test would check without the windows.
struct PetRecipeRules {
    static constexpr uint32_t kMostTimes = 999;
    /// What the maximum button may set when the materials allow.
    static constexpr uint32_t kMostTimesAtOnce = 9999;

    /// The activity's recipes are open strictly between the pet rules' dates.
    static bool ActivityRuns();
    /// Whole seconds until the activity's end; 0 outside it.
    static double SecondsToActivityEnd();
    /// A typed count: 1 for what is no count or 0, at most `kMostTimes`.
    static uint32_t ParseCount(const std::string& text);
    /// The most syntheses that the owned materials allow, at least 1.
    static uint32_t MaxTimes(const std::vector<std::pair<uint32_t, uint32_t>>& ownedAndPerSynthesis);
    /// The price of that many syntheses, which may pass what 32 bits hold.
    static uint64_t PriceOf(uint32_t pricePerSynthesis, uint32_t times);
    /// "owned/needed", red while too few.
    static std::string NeedText(uint32_t owned, uint64_t needed);
};

/// A product or a material of a recipe. A material of a locked recipe hides behind a placeholder.
class UI_Cell_PetFormulaItem final : public Component {
    REFLECTED(UI_Cell_PetFormulaItem, Component)

    /// The product.
    void Show(const ItemInfo& item);
    /// A material.
    void Show(const ItemInfo& item, bool unlocked);
    void Hide();
    void SetSynthesisCount(uint32_t times);

    bool CanSynthesis = true;
    uint32_t MaxMaterialCount = 0;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnClickShowItemInfo();
    void ShowIcon();

    bool unlock = false;
    std::optional<ItemInfo> itemInfo;

    Bound<Sprite> unknownSp;
    Bound<TextureCtrl> txIcon;
    Bound<Node> itemRoot;
    Handle<Label> lblCount, lblNeedCount;
    FIELDS(CanSynthesis, MaxMaterialCount, unlock, unknownSp, txIcon, itemRoot, lblCount, lblNeedCount)
};

using FormulaItemCells = std::vector<Bound<UI_Cell_PetFormulaItem>>;

/// One recipe card.
class UI_Cell_PetRecipe final : public Component {
    REFLECTED(UI_Cell_PetRecipe, Component)

    class IHandler {
    public:
        virtual ~IHandler() = default;
        virtual void UnlockRecipeCard(uint8_t formulaID) = 0;
    };

    void Show(const Client::ClientPetFormula& recipe, IHandler* h);
    void Hide();
    void RefreshUnlockUI(uint8_t unlockedID);
    uint8_t FormulaID() const;

private:
    void OnCreate() override;
    void OnClickSynthesis();
    void OnClickUnlock();
    void ShowUnlockState();

    IHandler* handler = nullptr;
    const Client::ClientPetFormula* data = nullptr;
    uint32_t unlockCount = 0;

    Bound<Node> btnSynthesis, btnUnlock, lockRoot;
    Bound<Sprite> spLine;
    Bound<UI_Cell_PetFormulaItem> synthesisItem;
    FormulaItemCells materialsItem;
    Bound<Label> lblConsumeCount, lblName;
    Bound<TextureCtrl> unlockItemIcon;
    FIELDS(unlockCount, btnSynthesis, btnUnlock, lockRoot, spLine, synthesisItem, materialsItem, lblConsumeCount,
           lblName, unlockItemIcon)
};

class UI_PetRecipeCard final : public Component, public UI_Cell_PetRecipe::IHandler {
    REFLECTED(UI_PetRecipeCard, Component)

    void Show();
    void Hide();
    void UnlockRecipeCard(uint8_t formulaID) override;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnTagChooseHandle(int tab);
    void RefreshRecipeCell();
    void OnInitCellItem(UI_Cell_PetRecipe& cell, int index);
    void OnBuyMaterialItemFinish();
    void OnUnlockFormulaRes(const Event::PetUnlockFormulaResEventArgs& event);
    void ShowMaterialCount();

    bool isActivity = false;
    std::vector<const Client::ClientPetFormula*> formulaList;
    /// The list's pooled cards, as it has filled them.
    std::vector<Handle<UI_Cell_PetRecipe>> cells;
    uint32_t materialID = 0;
    uint32_t materialCount = 0;
    Handle<Node> unlockEffectObj;

    Bound<Node> root, activityLockObj;
    Bound<UI_TagManager> tagManager;
    Bound<UIWrapContentEyHelper> wrapContent;
    Bound<TextureCtrl> txIconMaterial;
    Bound<Label> lblMaterialCount;
    Bound<UI_LabelCountDown> activityCDTime;
    Bound<EffectCtrl> unlockEffect;
    FIELDS(isActivity, materialID, root, activityLockObj, tagManager, wrapContent, txIconMaterial, lblMaterialCount,
           activityCDTime, unlockEffect)
};

/// One recipe in the synthesis panel's grid.
class UI_Cell_PetFormual final : public Component {
    REFLECTED(UI_Cell_PetFormual, Component)

    class IHandler {
    public:
        virtual ~IHandler() = default;
        virtual void OnChooseFormual(uint8_t id) = 0;
    };

    void Show(const Client::ClientPetFormula& recipe, uint8_t chosenID, IHandler* h);
    void Hide();
    void RefreshChoose(uint8_t chosenID);

private:
    void OnCreate() override;

    IHandler* handler = nullptr;
    uint8_t id = 0;

    Bound<UI_Cell_PetFormulaItem> synthesisItem;
    FormulaItemCells constumeItems;
    Bound<Label> lblName;
    Bound<Sprite> bg;
    FIELDS(id, synthesisItem, constumeItems, lblName, bg)
};

class UI_PetRecipeSynthesis final : public Component, public UI_Cell_PetFormual::IHandler {
    REFLECTED(UI_PetRecipeSynthesis, Component)

    /// With a recipe's id, that recipe is chosen; with 0 the first listed.
    void Show(uint8_t formulaID);
    void Hide();
    void OnChooseFormual(uint8_t id) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnTagChooseHandle(int tab);
    void RefreshRecipeCell();
    void OnClickBtnMin();
    void OnClickBtnSubOne();
    void OnClickBtnAddOne();
    void OnClickBtnMax();
    void RefreshItemInfo();
    void RefreshMaterialUI();
    void RefreshPriceColor();
    void ReadOwnedMaterials();
    bool IsChosenUnlocked() const;
    void SetTimes(uint32_t times);
    void OnCountSubmit();
    void OnClickBtnSynthesis();
    void OnSynthetizeRes(const Event::PetFormulaSynthetizeResEventArgs& event);
    Routine ShowSynthesisReward(uint8_t formulaID, uint16_t count);

    const Client::ClientPetFormula* chooseFormula = nullptr;
    bool isActivity = false;
    std::vector<Handle<UI_Cell_PetFormual>> cellList;
    std::vector<const Client::ClientPetFormula*> formulaList;
    uint32_t currentTimes = 1;
    Handle<Node> synthesisEffectObj;

    Bound<Node> root, cellPrefab, cellGrid, btnMin, btnSubOne, btnAddOne, btnMax, btnSynthesis, btnSynthesisGrey,
        activityLockObj;
    Bound<UI_TagManager> tagManager;
    Bound<ScrollView> cellScrollView;
    Bound<UI_Cell_PetFormulaItem> synthesisItem;
    FormulaItemCells constumeItems;
    Bound<TextInput> inputSynthesisCount;
    Bound<UICenterGrid> centerGrid;
    Bound<UI_LabelCountDown> activityCDTime;
    Bound<Sprite> spSynthesisCurrency;
    Bound<Label> lblSynthesisCount;
    Bound<EffectCtrl> synthesisEffect;
    FIELDS(isActivity, currentTimes, root, cellPrefab, cellGrid, btnMin, btnSubOne, btnAddOne, btnMax, btnSynthesis,
           btnSynthesisGrey, activityLockObj, tagManager, cellScrollView, synthesisItem, constumeItems,
           inputSynthesisCount, centerGrid, activityCDTime, spSynthesisCurrency, lblSynthesisCount, synthesisEffect)
};

class UI_PetRecipe final : public UIPanelBase {
    REFLECTED(UI_PetRecipe, UIPanelBase)

    static void Create();

    void OnReadShow() override;

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;
    void OnTagChooseHandle(int tab);
    void OnShowSynthesisUI(const Event::GotoSynthesisUIEventArgs& event);

    Bound<Node> btnHelp;
    Bound<UI_TagManager> tagManager;
    Bound<UI_PetRecipeCard> recipeCard;
    Bound<UI_PetRecipeSynthesis> recipeSynthesis;
    FIELDS(btnHelp, tagManager, recipeCard, recipeSynthesis)
};

}  // namespace Modules::UI
