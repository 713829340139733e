/// Where an account without a role makes one, in three pages: sex, face, then body and name.
/// The window owns the look and a preview of each sex; its two editors work on those.
#pragma once

#include "character/PlayerData.h"
#include "commons/player/EditedLook.h"
#include "features/player/ui/UI_EditFaceCtrl.h"
#include "ui/window/UIPanelBase.h"

namespace Common {
class TextureCtrl;
}
namespace Modules {
class UIPlayer;
}
namespace Modules::Event {
struct CreateRoleResEventArgs;
}

namespace Modules::UI {

class UICharacterTextureCtrl;
class UI_EditBodyCtrl;

class UI_CreateRoleWnd final : public UIPanelBase, public IFaceEditorHost {
    REFLECTED(UI_CreateRoleWnd, UIPanelBase)

    enum class EditType { Role = 1, Face, Body };

    void OnShowWnd(const UIWndData& wndData) override;
    void OnHideWnd() override;

    SexType CurrSexType() const;
    Handle<UIPlayer> CurCharacter() const override;
    /// The defaults of the current sex.
    const PlayerData& Data() const;
    PartMap& CurrBodyData() override;
    /// Shared with the sliders.
    const std::shared_ptr<FaceMap>& CurrFaceData() const override;
    /// 0 for none.
    uint32_t CurrSelectPreinstall() const override;
    void set_CurrSelectPreinstall(uint32_t presetId) override;
    bool EditsExistingRole() const override;
    uint32_t SliderPrice() const override;
    void PutOnPreset() override;
    void OnLookEdited() override;

    /// Puts the items on the current preview, and with `isRestFace` gives it the face map's values too.
    void RestModel(const std::vector<uint32_t>& costumes, bool isRestFace);

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;

    void TakeDefaultLook();
    void LoadCharacterModel(SexType sex, Handle<UIPlayer>& preview, Picture& portrait);
    void DestroyCharacterModels();

    void OnSexTagManagerChooseHandle(SexType sex);
    void OnNextStepClick();
    void OnLastStepClick();
    void ShowCurrentTypeItem();
    void CloseInOnFace();
    void UpdateBtnState();
    /// Gives the face back the sex's default values and face parts; the rest of the body stays.
    void OnRestFaceClick();
    void CreateRoleRes(const CreateRoleResEventArgs& event);

    Bound<TextureCtrl> txBg;
    Bound<TextureCtrl> setSexBg;
    Bound<UICharacterTextureCtrl> characterCtrl;
    Bound<Node> btnNext;
    Bound<Node> btnLastStep;
    Bound<Node> btnBoy;
    Bound<Node> btnGirl;
    /// The previews, on the buttons that choose them.
    Bound<Picture> txBoy;
    Bound<Picture> txGirl;
    Bound<Node> roleRoot;
    Bound<Node> roleBottom;
    Bound<UI_EditFaceCtrl> editFaceCtrl;
    Bound<UI_EditBodyCtrl> editBodyCtrl;
    Bound<Node> btnRestFace;
    /// In degrees. It suits the face page's close-up to the size of the avatars' heads.
    float closeUpFieldOfView = 10;
    SexType currSexType = SexType::Girl;
    uint32_t currSelectPreinstall = 0;
    FIELDS(txBg, setSexBg, characterCtrl, btnNext, btnLastStep, btnBoy, btnGirl, txBoy, txGirl, roleRoot, roleBottom,
           editFaceCtrl, editBodyCtrl, btnRestFace, closeUpFieldOfView, currSexType, currSelectPreinstall)

    EditType currEditType = EditType::Role;
    PlayerData data;
    PartMap body;
    std::shared_ptr<FaceMap> face = std::make_shared<FaceMap>();
    Handle<UIPlayer> mSelfCharacter;   ///< The girl.
    Handle<UIPlayer> mOtherCharacter;  ///< The boy.
};

}  // namespace Modules::UI
