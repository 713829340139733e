/// The window of the key-channel mode: the note space with its four keys, the keys' hit and hold effects, and the
/// places where judgements pop up. It stays open beside the HUD for the whole round.
#pragma once

#include <map>

#include "dance/vos/VOSNoteController.h"
#include "engine/render/Camera.h"
#include "engine/ui/Picture.h"
#include "resources/loaders/UILoaders.h"
#include "ui/window/UIPanelBase.h"

namespace Modules::Event {
struct ChangeShowtimeStateEventArgs;
struct OnVosShowUIEventArgs;
}  // namespace Modules::Event

namespace Modules::UI {

class UI_VOS_Skin;

class UI_DanceVOS final : public UIPanelBase {
    REFLECTED(UI_DanceVOS, UIPanelBase)

    UI_DanceVOS();
    ~UI_DanceVOS() override;

    void OnShowWnd(const UIWndData& data) override;
    void OnHideWnd() override;

    Handle<Node> NoteRoot() const;
    /// The player's key row has been shown; without one the round cannot be played.
    bool HasSkin() const;

    // For the note controller. Channels are 1 to 4.
    void OnCreateRankFx(VOSNoteManager& pool);
    void SetHitFxShow(int channel, bool isCrit);
    void SetPressFxShow(int channel, bool isCrit, bool isClose);
    void ShowRankEffect(int channel, eNoteJudgeLevel level);

private:
    void Listen(Listening& on) override;
    void OnUpdate() override;

    void InitFx();
    void LoadSkin(uint16_t skinID);
    void OnSkinLoaded();
    /// Under the keys, as far apart as they are, and shown with them.
    void PlaceLanes();
    void ShowLanes(bool isShown);
    void OnChangeShowTimeState(const ChangeShowtimeStateEventArgs& event);
    void OnVosShow(const OnVosShowUIEventArgs& event);
    /// The keyboard plays the keys as fingers would: a key pressed while another is held slides onto it, and an arrow
    /// swipes the held keys.
    void ReadKeyboard();
    const std::vector<Handle<Node>>* FindList(int channel);

    /// Draws the note layer into `rtt`, which `noteTexture` shows; the texture's size in pixels is the picture's.
    void TakeNoteTexture();
    void ReleaseNoteTexture();

    Bound<Camera> noteCamera;
    Bound<Picture> noteTexture;
    Bound<Node> skinRoot;
    Bound<Node> noteRoot;
    Bound<Node> screenEffectRoot;
    FIELDS(noteCamera, noteTexture, skinRoot, noteRoot, screenEffectRoot)

    Handle<VOSNoteManager> notePool;
    std::shared_ptr<RenderTexture> rtt;
    Handle<UI_VOS_Skin> uiSkin;
    Owned<UITemplateAssetBundleItem> skinAsset;
    Handle<Node> skinObj;
    uint16_t m_skinID = 0;
    bool m_isShown = false;
    /// By channel - 1: "Single_Boom", "Single_Boom_Crit", "Long_Boom", "Long_Boom_Crit".
    std::map<int, std::vector<Handle<Node>>> boomfixDic;
    Vec3 rankPos{0};
};

}  // namespace Modules::UI
