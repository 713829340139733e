/*
 * Shows the show-time banner, the stage light and the closing words of a dance, with their sounds.
 * `Init` makes two hidden node trees from their templates and preloads the sounds, so that later
 * calls need only switch nodes on and off. The banner and the words are children of `fontObj`,
 * which starts under the scene's root and is moved onto the HUD by `SetUIEffect`, called ahead of
 * whatever is shown. Show time stays up until it is switched off, whereas the timed words hide
 * themselves.
 */
#include "dance/stage/DanceEffectController.h"

#include <algorithm>
#include <array>

#include "core/audio/AudioManager.h"
#include "core/event/IEventModule.h"
#include "core/utility/CameraLayer.h"
#include "core/utility/SceneObjectExtensionMethods.h"
#include "dance/DanceEvents.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "resources/LoadTogether.h"
#include "resources/loaders/AudioLoaders.h"
#include "resources/loaders/ModelLoaders.h"
#include "ui/widgets/EffectCtrl.h"
#include "ui/widgets/NodeBehaviours.h"
#include "ui/window/UIManager.h"

namespace Modules {
namespace {

constexpr float kFontSeconds = 2;

using FontType = ShowDanceFontEventArgs::eDanceFontType;

/// The words that a dance shows for a while, with their sounds.
struct TimedFont {
    FontType type;
    std::string_view node;
    std::string sound;
};

const std::array<TimedFont, 4> kTimedFonts{{
    {FontType::AllPerfect, "ALL_PERFECT", "result_allperfect"},
    {FontType::AllCombo, "ALL_Combo", "result_allcombo"},
    {FontType::Complete, "COMPLETE", "result_complete"},
    {FontType::SuperChallenge, "Super_Challenge", "superchallenge"},
}};

const std::string kShowTimeSound = "showtime";

Handle<Node> InstantiateHidden(const EffectAssetBundleItem& effect, Handle<Node> parent) {
    if (!effect.Template) return nullptr;
    Node& node = InstantiateInactive(effect.Template->Root(), parent);
    node.ResetLocalPlacement();
    return node;
}

/// An effect that is shown plays from its start.
void Restart(Handle<Node> effect, bool show) {
    if (!effect) return;
    // Switched off first even when it is to be shown: an effect that is still active would
    // otherwise see no change and run on from where it was.
    effect->SetActive(false);
    effect->SetActive(show);
}

}  // namespace

DanceEffectController::DanceEffectController() {
    // Subscribed from construction, so a font event may arrive before `Init` has made the nodes.
    // `fontObj` is then empty, `Font` gives null and `Restart` ignores it, which leaves just the
    // sound.
    Events().Subscribe(Bind(this, &DanceEffectController::OnShowDanceFont));
}

DanceEffectController::~DanceEffectController() = default;

Routine DanceEffectController::Init(Handle<Node> root) {
    stLightEff = MakeOwned<EffectAssetBundleItem>(EffectAssetBundleHelp::Subfolder_Dance, "ShowTime_Light");
    fontEffect = MakeOwned<EffectAssetBundleItem>(EffectAssetBundleHelp::Subfolder_UI_Dance, "UIFX_DanceFont");
    co_await Loaded({stLightEff.get(), fontEffect.get()});

    stLightObj = InstantiateHidden(*stLightEff, root);
    if (stLightObj) stLightObj->SetLayerOfTree(Utility::CameraLayer::Default);
    fontObj = InstantiateHidden(*fontEffect, root);
    const std::vector<Handle<AudioAssetBundleItem>> sounds = PrepareFonts();
    // Show time first plays them in the song.
    for (const Handle<Node>& effect : {stLightObj, fontObj}) {
        if (!effect) continue;
        // Both trees are still inactive here, so the search has to include inactive nodes to reach
        // their particle systems.
        effect->ForEachComponentInTree<ParticleSystem>(Node::Inactive::Include,
                                                       [](ParticleSystem& particles) { particles.ReserveParticles(); });
    }
    // A sound that the cache lets go of before it has loaded is not waited for: the song would load it again.
    co_await Until([&sounds] {
        return std::ranges::all_of(sounds, [](const auto& sound) { return !sound || sound->IsLoadComplete(); });
    });
}

// What a font needs to be shown is made and loaded here, so that showing one in the song takes no memory. The round's
// loading waits for the sounds, which therefore decode on other threads.
std::vector<Handle<AudioAssetBundleItem>> DanceEffectController::PrepareFonts() {
    AudioManager& audio = AudioManager::Instance();
    std::vector<Handle<AudioAssetBundleItem>> sounds;
    const auto preload = [&](const std::string& name) {
        audio.PreLoadAudio(AudioAsseBundletHelp::SubFolder_Effect, name, {},
                           Unowned([&sounds](AudioAssetBundleItem& item) { sounds.emplace_back(item); }),
                           AssetDecoding::OffTheFrame);
    };
    preload(kShowTimeSound);
    for (const TimedFont& each : kTimedFonts) {
        preload(each.sound);
        // A word that the prefab lacks goes without a timer, but its sound is already requested
        // and still plays when the event comes.
        const Handle<Node> font = Font(each.node);
        if (!font) continue;
        auto& autoHide = font->GetOrAddComponent<AutoHideObj>();
        autoHide.lifeTime = kFontSeconds;
        // Hides the node and keeps it, so that `Font` finds it again the next time.
        autoHide.finishCallback = [](Node& node) { node.SetActive(false); };
    }
    return sounds;
}

void DanceEffectController::SetUIEffect() {
    // Being active marks `fontObj` as already on the HUD: `Init` leaves it inactive, and nothing
    // but the end of this method switches it on. Without a HUD it stays inactive, and the next
    // call tries again.
    if (!fontObj || fontObj->IsActiveSelf()) return;
    const Handle<UI::UIPanelBase> hud = UI::UIManager::GetUIWnd(UI::UIFlag::ui_dance);
    if (!hud) return Log::Error("ShowTimeCtrl not find UI_Dance!");

    // Done before the root is switched on, or children left active in the prefab would all appear
    // at once.
    for (Node* font : fontObj->Children()) font->SetActive(false);
    fontObj->SetParent(hud->GetNode());
    fontObj->ResetLocalPlacement();
    fontObj->SetLayerOfTree(hud->GetNode().Layer());
    fontObj->ForEachComponentInTree<Common::UIParticlesEffectAutoSort>(
        Node::Inactive::Include, [](Common::UIParticlesEffectAutoSort& sorter) { sorter.Reserve(); });
    fontObj->SetActive(true);
}

Handle<Node> DanceEffectController::Font(std::string_view name) const {
    return fontObj ? fontObj->Find(name) : nullptr;
}

void DanceEffectController::OnChangeShowTimeState(bool isOn) {
    SetUIEffect();
    // The banner gets no timer from `PrepareFonts`, so it stays until this runs with false, when
    // `Restart` leaves both effects hidden.
    Restart(Font("ShowTime"), isOn);
    Restart(stLightObj, isOn);
    if (isOn) AudioManager::Instance().PlayAudio(kShowTimeSound, AudioChannel::Effect);
    m_isInShowTime = isOn;
}

void DanceEffectController::OnShowDanceFont(const ShowDanceFontEventArgs& event) {
    // A type outside the table is ignored, without a sound or a move to the HUD.
    const auto font = std::ranges::find(kTimedFonts, event.FontType, &TimedFont::type);
    if (font == kTimedFonts.end()) return;

    SetUIEffect();
    AudioManager::Instance().PlayAudio(font->sound, AudioChannel::Effect);
    Restart(Font(font->node), true);
}

void DanceEffectController::Destroy() {
    Retire();
    // `fontObj` may hang under the HUD by now and no longer under the root given to `Init`, so it
    // is destroyed through its own handle. The nodes go before the template assets that they were
    // made from.
    if (stLightObj) stLightObj->Destroy();
    if (fontObj) fontObj->Destroy();
    stLightEff.reset();
    fontEffect.reset();
}

}  // namespace Modules
