/*
 * Hosts the note space of the key-channel mode and turns keyboard input into calls on the note
 * controller. Showing the window borrows a render texture for the notes and loads the player's key
 * row, and the window reports itself ready once that load has succeeded or finally failed. The
 * controller then hands over its note pool through OnCreateRankFx, which hangs the hit effects on
 * the keys. Those effects need both the row and the pool, so they cannot be made earlier. Hiding
 * undoes all of it, and the next showing loads the row afresh.
 */
#include "dance/vos/UI_DanceVOS.h"

#include <fmt/format.h>
#include "commons/player/ClientPlayer.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "dance/DanceEvents.h"
#include "dance/vos/UI_VOS_Notes.h"
#include "dance/vos/UI_VOS_Skin.h"
#include "dance/vos/VOSEvents.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"

#include "commons/player/ClientPlayerBeautify.h"
#include "engine/input/Input.h"
#include "engine/reflect/Class.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/tweens/Tweens.h"
#include "ui/widgets/EffectCtrl.h"
#include "ui/window/Listening.h"

namespace Modules::UI {
namespace {

// The order must match the Effect enum below, because InitFx stores the nodes in this order and
// the enum indexes them: LongBoom is 2, which is "Long_Boom".
constexpr std::array<const char*, 4> kEffectNames{"Single_Boom", "Single_Boom_Crit", "Long_Boom", "Long_Boom_Crit"};
enum Effect : size_t { SingleBoom, SingleBoomCrit, LongBoom, LongBoomCrit };
/// A judgement pops up this far above its key.
constexpr float kRankRise = 100;
/// Channels 1 to 4.
constexpr std::array kChannelKeys{Key::D, Key::F, Key::J, Key::K};
/// A swipe from the keyboard goes this far, which is more than a slide note needs.
constexpr float kKeySwipe = 120;
/// Of anti-aliasing, for the notes' picture.
constexpr int kNoteSamples = 2;

// Switching off first makes an effect that is still running start over; the tweens are replayed
// explicitly as well.
void Restart(Node& effect) {
    effect.SetActive(false);
    effect.SetActive(true);
    for (Tweener* tween : effect.GetComponentsInTree<Tweener>()) tween->Replay();
}

}  // namespace

WINDOW(UI_DanceVOS, ui_dance_vos);

// The round's own window keeps drawing whatever opens over it.
UI_DanceVOS::UI_DanceVOS() {
    PATCHABLE_CONSTRUCTOR(UI_DanceVOS);
    m_keepsDrawingUnderFullScreen = true;
}

// Defined here, where UI_VOS_Skin is a complete type; the header only declares it.
UI_DanceVOS::~UI_DanceVOS() = default;

void UI_DanceVOS::OnShowWnd(const UIWndData& data) {
    PATCHABLE(UI_DanceVOS::OnShowWnd, data);
    UIPanelBase::OnShowWnd(data);
    // Set before the load starts, because OnSkinLoaded gives up when it is false.
    m_isShown = true;
    TakeNoteTexture();
    if (uiSkin) return;
    // Must come before LoadSkin: if the load completed at once, a later false would overwrite the
    // true set by OnSkinLoaded.
    set_ReadyShow(false);
    LoadSkin(static_cast<uint16_t>(Clients().CPlayer().Beautify().DanceSkinID));
}

void UI_DanceVOS::TakeNoteTexture() {
    PATCHABLE(UI_DanceVOS::TakeNoteTexture);
    // Gives back a texture from an earlier showing, so that the window never holds two.
    ReleaseNoteTexture();
    // Sized in real pixels to keep the notes sharp, and at least 1 by 1. With 1.5 pixels per unit,
    // 1280 by 720 becomes 1920 by 1080, while a side of 0.2 rounds to 0 and is raised to 1.
    const Vec2 pixels = glm::max(glm::round(noteTexture->Size() * UiRoot::PixelsPerUnit()), Vec2(1));
    rtt = RenderTexture::Temporary({.width = static_cast<int>(pixels.x),
                                    .height = static_cast<int>(pixels.y),
                                    .depth = true,
                                    .samples = kNoteSamples});
    // A borrowed texture keeps the settings of its last borrower.
    rtt->filter = TextureFilter::Bilinear;
    rtt->wrap = TextureWrap::Clamp;
    noteCamera->target = rtt;
    noteTexture->SetTexture(rtt);
}

void UI_DanceVOS::ReleaseNoteTexture() {
    PATCHABLE(UI_DanceVOS::ReleaseNoteTexture);
    // The camera and the picture let go first, so neither still uses the texture when the window
    // drops its own reference.
    noteCamera->target.reset();
    noteTexture->SetTexture(nullptr);
    rtt.reset();
}

void UI_DanceVOS::LoadSkin(uint16_t skinID) {
    PATCHABLE(UI_DanceVOS::LoadSkin, skinID);
    // Remembered for OnSkinLoaded, which takes no argument but must know which skin failed.
    m_skinID = skinID;
    skinAsset = MakeOwned<UITemplateAssetBundleItem>(fmt::format("ui_vos_skin_{0}", skinID));
    skinAsset->Load(Bind(this, &UI_DanceVOS::OnSkinLoaded));
}

/// A skin that cannot be loaded gives way to the first one; without that the window opens keyless, and the round ends.
void UI_DanceVOS::OnSkinLoaded() {
    PATCHABLE(UI_DanceVOS::OnSkinLoaded);
    // The load may finish after the window was hidden. OnHideWnd has then dropped skinAsset, so
    // this return must stay ahead of its first use.
    if (!m_isShown) return;
    if (skinAsset->Template) {
        skinObj = skinAsset->Template->Instantiate(skinRoot.Get());
        uiSkin = skinObj->GetComponent<UI_VOS_Skin>();
    }
    // Both kinds of failure end up below: no template at all, or a template without a UI_VOS_Skin.
    if (uiSkin) {
        uiSkin->Show();
        PlaceLanes();
        // The lanes stay hidden until an event shows them together with the keys.
        ShowLanes(false);
        return set_ReadyShow(true);
    }
    Log::Error("Note skin {} has no key row", m_skinID);
    if (skinObj) skinObj->Destroy();
    skinObj = nullptr;
    // Falls back once at most: if skin 7 fails, 0 is tried, and if 0 fails too, the window becomes
    // ready with HasSkin() false.
    if (m_skinID != 0) return LoadSkin(0);
    set_ReadyShow(true);
}

void UI_DanceVOS::PlaceLanes() {
    PATCHABLE(UI_DanceVOS::PlaceLanes);
    for (int channel = 1; channel <= 4; ++channel) {
        const Handle<Node> lane = noteRoot->Find(fmt::format("lane{}", channel));
        if (!lane) continue;
        // A note of the column flies straight from the far end, where it is born, to its key: the lane runs from the
        // one to the other, so that the notes are seen to come down it.
        const float column = VOSDef::GetTargetX(static_cast<eVOSChannel>(channel));
        const Vec2 nearEnd{column, VOSDef::BtnPosY()};
        const Vec2 farEnd{VOSDef::Project({column, VOSDef::NoteHight() + VOSDef::BtnPosY(), VOSDef::NoteMoveZDistance()})};
        const Vec2 along = farEnd - nearEnd;
        const Vec2 middle = (farEnd + nearEnd) * 0.5f;
        lane->SetLocalPosition({middle.x, middle.y, lane->LocalPosition().z});
        // Turns the lane's upward axis onto the line between its ends. From (-300, -200) to (0,
        // 200), along is (300, 400): the middle is (-150, 0), the angle about -36.9 degrees,
        // leaning right, and the length 500.
        lane->SetLocalEuler({0, 0, glm::degrees(std::atan2(-along.x, along.y))});
        if (const Handle<Sprite> sprite = lane->GetComponent<Sprite>()) sprite->SetHeight(glm::length(along));
    }
}

void UI_DanceVOS::ShowLanes(bool isShown) {
    PATCHABLE(UI_DanceVOS::ShowLanes, isShown);
    for (int channel = 1; channel <= 4; ++channel) {
        if (const Handle<Node> lane = noteRoot->Find(fmt::format("lane{}", channel))) lane->SetActive(isShown);
    }
}

bool UI_DanceVOS::HasSkin() const {
    PATCHABLE(UI_DanceVOS::HasSkin);
    return static_cast<bool>(uiSkin);
}

void UI_DanceVOS::OnHideWnd() {
    PATCHABLE(UI_DanceVOS::OnHideWnd);
    UIPanelBase::OnHideWnd();
    m_isShown = false;
    // The effects are children of the keys and go with the row, so the handles to them are cleared
    // first.
    boomfixDic.clear();
    notePool = nullptr;
    if (skinObj) skinObj->Destroy();
    skinObj = nullptr;
    // Must be emptied, since OnShowWnd takes a set uiSkin to mean that the row is already there.
    uiSkin = nullptr;
    // Released after the object made from its template has been destroyed.
    skinAsset.reset();
    ReleaseNoteTexture();
}

// The full-screen handling of other windows is not this one's.
void UI_DanceVOS::Listen(Listening& on) {
    PATCHABLE(UI_DanceVOS::Listen, on);
    on.Event(Bind(this, &UI_DanceVOS::OnChangeShowTimeState));
    on.Event(Bind(this, &UI_DanceVOS::OnVosShow));
}

Handle<Node> UI_DanceVOS::NoteRoot() const {
    PATCHABLE(UI_DanceVOS::NoteRoot);
    return noteRoot.Get();
}

void UI_DanceVOS::OnCreateRankFx(VOSNoteManager& pool) {
    PATCHABLE(UI_DanceVOS::OnCreateRankFx, pool);
    // Stored before InitFx, which takes the effect template from it.
    notePool = pool;
    if (uiSkin) {
        // The row's atlas loads as the window shows, after the row was made.
        const auto face = uiSkin->Buttons().empty() ? nullptr : uiSkin->Buttons().front()->GetComponent<Sprite>();
        if (!uiSkin->skinAtlas && face) uiSkin->skinAtlas = face->GetAtlas();
        pool.SetSkin(uiSkin->skinID, uiSkin->skinAtlas);
    }
    InitFx();
}

void UI_DanceVOS::InitFx() {
    PATCHABLE(UI_DanceVOS::InitFx);
    boomfixDic.clear();
    if (!uiSkin || !notePool || !notePool->templates.channelEffect) return;
    int k = 0;
    for (const Handle<Node>& button : uiSkin->Buttons()) {
        Node& effect = Instantiate(*notePool->templates.channelEffect, button);
        // Drawn by the interface's camera, in order with the key.
        effect.SetLayerOfTree(button->Layer());
        effect.AddComponent<UIParticlesEffectAutoSort>();
        effect.SetActive(true);
        // Keys count from 0 in the order of the buttons, so channel 1 is found under 0.
        std::vector<Handle<Node>>& list = boomfixDic[k++];
        // A name that is not found still takes its slot, or the later effects would move to wrong
        // indices. Hence the null checks wherever a slot is used.
        for (const char* name : kEffectNames) list.push_back(effect.Find(name));
    }
    for (auto& [channel, list] : boomfixDic) {
        for (const Handle<Node>& effect : list) {
            if (effect) effect->SetActive(false);
        }
    }
}

// Null for a channel without effects, such as before InitFx has run. A list that is returned has
// all four slots, so callers index it without checking its size.
const std::vector<Handle<Node>>* UI_DanceVOS::FindList(int channel) {
    PATCHABLE(UI_DanceVOS::FindList, channel);
    const auto found = boomfixDic.find(channel - 1);
    return found == boomfixDic.end() ? nullptr : &found->second;
}

void UI_DanceVOS::SetHitFxShow(int channel, bool isCrit) {
    PATCHABLE(UI_DanceVOS::SetHitFxShow, channel, isCrit);
    const auto* list = FindList(channel);
    if (!list) return;
    // Restarted rather than just activated, so that quick hits on one key each show their own
    // burst.
    if (const Handle<Node>& effect = (*list)[isCrit ? SingleBoomCrit : SingleBoom]) Restart(*effect);
}

void UI_DanceVOS::SetPressFxShow(int channel, bool isCrit, bool isClose) {
    PATCHABLE(UI_DanceVOS::SetPressFxShow, channel, isCrit, isClose);
    const auto* list = FindList(channel);
    if (!list) return;
    if (isClose) {
        // Closing ends both hold effects whatever isCrit says, as the note may have started with
        // either.
        for (const size_t index : {LongBoom, LongBoomCrit}) {
            if ((*list)[index]) (*list)[index]->SetActive(false);
        }
        return;
    }
    const Handle<Node>& effect = (*list)[isCrit ? LongBoomCrit : LongBoom];
    // An effect that is already on is left running, so repeated calls during one hold do not
    // disturb it.
    if (effect && !effect->IsActiveSelf()) effect->SetActive(true);
}

void UI_DanceVOS::ShowRankEffect(int channel, eNoteJudgeLevel level) {
    PATCHABLE(UI_DanceVOS::ShowRankEffect, channel, level);
    // Checked before the subtraction below: channel 0 would otherwise wrap round to a huge
    // unsigned index.
    if (channel < 1 || channel > 4 || !uiSkin) return;
    const size_t index = static_cast<size_t>(channel - 1);
    if (index >= uiSkin->Buttons().size()) return;
    const Node& button = *uiSkin->Buttons()[index];
    rankPos = button.LocalPosition() + Vec3(0, kRankRise, 0);
    // The raised position is relative to the key's parent, so the parent converts it. A key at
    // (-150, -300) gives (-150, -200) before the conversion.
    const Vec3 position = button.Parent() ? button.Parent()->ToWorld(rankPos) : rankPos;
    Events().FireNow(this, DanceRankeEffectEventArgs::Create(level, position, Handle<Node>()));
}

void UI_DanceVOS::OnChangeShowTimeState(const ChangeShowtimeStateEventArgs& event) {
    PATCHABLE(UI_DanceVOS::OnChangeShowTimeState, event);
    // Showtime and the keys exclude each other, hence the negation.
    if (uiSkin) uiSkin->Open(!event.IsOpen);
    ShowLanes(!event.IsOpen);
    if (event.IsOpen) return;
    // Reached when showtime closes: effects left on from before it are switched off, so that the
    // keys return without them.
    for (auto& [channel, list] : boomfixDic) {
        for (const Handle<Node>& effect : list) {
            if (effect) effect->SetActive(false);
        }
    }
}

void UI_DanceVOS::OnVosShow(const OnVosShowUIEventArgs& event) {
    PATCHABLE(UI_DanceVOS::OnVosShow, event);
    if (uiSkin) uiSkin->Open(event.IsShow);
    ShowLanes(event.IsShow);
}

void UI_DanceVOS::OnUpdate() {
    PATCHABLE(UI_DanceVOS::OnUpdate);
    ReadKeyboard();
}

void UI_DanceVOS::ReadKeyboard() {
    PATCHABLE(UI_DanceVOS::ReadKeyboard);
    const auto controller = VOSNoteController::Instance();
    // Without a controller there is nobody to play for, and the keys are ignored.
    if (!controller) return;
    const Input& input = Input::Current();
    // The finger leaves the other keys that it holds: they stay pressed, but are no longer under it.
    const auto slideFromHeld = [&](size_t onto) {
        bool isSlide = false;
        for (size_t i = 0; i < kChannelKeys.size(); ++i) {
            // Keys that go down together are two fingers.
            if (i == onto || !input.KeyHeld(kChannelKeys[i]) || input.KeyDown(kChannelKeys[i])) continue;
            controller->CheckDragOut(static_cast<int>(i) + 1);
            isSlide = true;
        }
        return isSlide;
    };
    for (size_t i = 0; i < kChannelKeys.size(); ++i) {
        const int channel = static_cast<int>(i) + 1;
        if (input.KeyDown(kChannelKeys[i])) {
            // The order follows a finger: it leaves the held keys, enters the new one, then
            // presses it. With D held and F going down, the calls are CheckDragOut(1),
            // CheckDragOver(2), CheckPress(2, true).
            if (slideFromHeld(i)) controller->CheckDragOver(channel);
            controller->CheckPress(channel, true);
        } else if (input.KeyUp(kChannelKeys[i])) {
            // Leaving comes before the release, matching the order used for a slide.
            controller->CheckDragOut(channel);
            controller->CheckPress(channel, false);
        }
    }
    // Runs after the loop above, so a key that goes down in the same frame as the arrow has
    // already been pressed. Left with D held gives CheckOnDragStart(1), then CheckOnDrag(1, {-120,
    // 0}); with several keys held, each is swiped.
    for (const auto [arrow, sign] : {std::pair(Key::Left, -1.0f), std::pair(Key::Right, 1.0f)}) {
        if (!input.KeyDown(arrow)) continue;
        for (size_t i = 0; i < kChannelKeys.size(); ++i) {
            if (!input.KeyHeld(kChannelKeys[i])) continue;
            controller->CheckOnDragStart(static_cast<int>(i) + 1);
            controller->CheckOnDrag(static_cast<int>(i) + 1, {sign * kKeySwipe, 0});
        }
    }
}

}  // namespace Modules::UI
