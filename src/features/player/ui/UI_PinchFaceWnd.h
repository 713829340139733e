/// Changing an existing role's face: presets, paints and face sliders on a model in the current outfit. Saving pays
/// liquid for each moved slider and brushes for each paint the role does not own.
#pragma once

#include <memory>

#include "commons/player/EditedLook.h"
#include "features/player/ui/UI_EditFaceCtrl.h"
#include "ui/window/OpenedWith.h"

namespace Common {
class TextureCtrl;
}

namespace Modules {
class UIPlayer;
}

namespace Modules::UI {

class UICharacterTextureCtrl;

class UI_PinchFaceWnd final : public OpenedWith<std::string>, public IFaceEditorHost {
    REFLECTED(UI_PinchFaceWnd, OpenedWith<std::string>)

    /// 255 stands for the outfit worn now.
    static void CreateWnd(uint8_t clothGroupsId = 255);

    /// Only the face parts, in the same order.
    static PartMap RemoveSurplusBody(const PartMap& body);
    /// The brushes for the paints that the bag holds none of and the role does not wear already.
    static uint64_t GetModeItemPrice(const PartMap& body);

    void OnShow(const std::string* group) override;
    void OnHideWnd() override;

    PartMap& CurrBodyData() override;
    const std::shared_ptr<FaceMap>& CurrFaceData() const override;
    /// 0 for none.
    uint32_t CurrSelectPreinstall() const override;
    void set_CurrSelectPreinstall(uint32_t presetId) override;
    Handle<UIPlayer> CurCharacter() const override;
    bool EditsExistingRole() const override;
    uint32_t SliderPrice() const override;
    void PutOnPreset() override;
    void OnLookEdited() override;

    /// Liquid for each moved slider, brushes for each face paint that the bag holds none of, and the button's caption.
    void ShowFacePrice();
    void ShowItemPrice();
    void ShowBuyState();

    uint32_t changeFaceCount = 0;
    uint32_t changeBodyCount = 0;

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;

    void InitDefaultData();
    void LoadModel();
    void OnBuyNowClick();
    void OnRestClick();
    /// Leads back to the task window when that opened this one.
    void OnBackClick();
    void OnChangeFaceInfoRes();

    Handle<UIPlayer> mSelfCharacter;
    PartMap body;
    std::shared_ptr<FaceMap> face = std::make_shared<FaceMap>();
    uint32_t currSelectPreinstall = 0;
    uint8_t clothGroupsId = 255;
    /// Of the face's close-up, in degrees: the layout frames the face as the role creation does, in a taller picture.
    float closeUpFieldOfView = 10;

    Bound<TextureCtrl> txBg;
    Bound<UI_EditFaceCtrl> pinchFaceCtrl;
    Bound<UICharacterTextureCtrl> characterCtrl;
    Bound<Node> btnBack, btnRest, btnBuyNow;
    Bound<Label> labBuy, labItemPrice, labFacePrice;
    FIELDS(txBg, pinchFaceCtrl, characterCtrl, btnBack, btnRest, btnBuyNow, labBuy, labItemPrice, labFacePrice,
           closeUpFieldOfView)
};

}  // namespace Modules::UI
