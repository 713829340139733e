#include "character/CrowdPosing.h"
#include "character/Player.h"
#include "core/effects/FollowPosition.h"
#include "core/module/DanceRound.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/SpringChain.h"
#include "engine/base/FetchAhead.h"
#include "engine/base/Service.h"
#include "engine/render/Graphics.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Time.h"
#include "resources/loaders/AnimationLoaders.h"

namespace Modules {
namespace {

/// The frames between the moves of the name plate of an avatar that no view is near, so that one that a view comes
/// upon is never far from its plate.
constexpr uint64_t kUnseenPlateInterval = 8;

}  // namespace

Handle<ClipPlayer> Player::FaceAnimation() const {
    if (!m_faceSMR) return nullptr;
    return m_faceSMR->GetNode().GetOrAddComponent<ClipPlayer>();
}

bool Player::HasAnim(std::string_view name) const {
    return m_charAnim && m_charAnim->HasClip(name);
}

void Player::AnimationAddClip(const AnimAssetBundleItem& item) {
    if (m_charAnim && item.AnimClip && !HasAnim(item.Name)) m_charAnim->AddClip(item.AnimClip, item.Name);

    if (!item.EmotionClip) return;
    const Handle<ClipPlayer> faceAnim = FaceAnimation();
    if (!faceAnim || faceAnim->HasClip(item.EmotionName)) return;
    faceAnim->AddClip(item.EmotionClip, item.EmotionName);
    m_emotionNameDic[item.Name] = item.EmotionName;
}

// In a crowd most avatars are out of sight. Their clips' clocks run on, so each is in step as it comes into view, and
// the views count what lies just outside them as seen, so that it is posed before it shows. Of those in sight, the
// ones that show small pose less often. A dance's cameras cut from shot to shot, and a cut would show a dancer who kept
// still for a frame, or a far one who had, so dancers pose in every frame.
void Player::PoseWhileSeen() {
    CrowdPosing& crowd = Service<CrowdPosing>();
    if (m_posePhase == 0) m_posePhase = crowd.NextPhase();
    // The avatar's skins share its bones, and so, near enough, its bounds: the first in sight tells its size. The
    // clothes are looked through only when one of them was near a view: most of a crowd is out of sight, and each
    // renderer lies elsewhere in memory.
    const auto nearView = [](const Handle<SkinnedMeshRenderer>& mesh) { return mesh && mesh->IsNearView(); };
    const SkinnedMeshRenderer* inSight = nearView(m_faceSMR) ? m_faceSMR.Get() : nullptr;
    if (!inSight && m_costumesNearView->IsNearView()) {
        const auto costume = std::ranges::find_if(m_costumeSmrList, nearView);
        if (costume != m_costumeSmrList.end()) inSight = costume->Get();
    }
    const bool dances = IsInDance();
    const bool seen = dances || inSight;
    const float share = inSight ? inSight->ShareOfView() : 1;
    // Where nothing is drawn, nothing can be told of sizes, and every avatar poses in every frame.
    const uint64_t interval = dances || !Graphics::AreFramesViewed() ? 1 : seen ? crowd.Interval(share) : 0;
    const bool posesNow = interval > 0 && (Time::Frame() + m_posePhase) % interval == 0;
    if (posesNow != std::exchange(m_isPosing, posesNow)) SetPosing(posesNow);
    // The plate moves with the pose of one that a view shows small, by a pixel or two at a time as its limbs do.
    m_platePace->isDue = posesNow || (interval == 0 && (Time::Frame() + m_posePhase) % kUnseenPlateInterval == 0);

    // Hair and skirts hang still on an avatar that poses least often, and swing again, from rest, once it poses in
    // every frame: in between they go on as they were, so that one at the edge of a rate neither stops nor starts every
    // step.
    const bool swings = interval == 1 || (m_isSwinging && interval > 0 && interval < CrowdPosing::kFarInterval);
    if (swings == std::exchange(m_isSwinging, swings) || !ModelRoot()) return;
    for (const auto& component : ModelRoot()->Components()) {
        if (auto* spring = dynamic_cast<SpringChain*>(component.get())) spring->SetPosing(swings);
    }
}

void Player::FetchForSteps() const {
    for (const void* field : {static_cast<const void*>(&m_posePhase), static_cast<const void*>(&m_faceSMR),
                              static_cast<const void*>(&m_costumesNearView), static_cast<const void*>(&m_stateCtrl),
                              static_cast<const void*>(&m_wornVehicle)}) {
        FetchAhead(field, 1);
    }
}

void Player::FetchPartsForSteps() const {
    m_faceSMR.FetchAhead();
    FetchAhead(m_costumesNearView.get(), sizeof(NearViewNote));
    FetchAhead(m_platePace.get(), 1, FetchFor::Writing);
    FetchAhead(m_stateCtrl.get(), 1);
}

// Far avatars switch between posing and not in most frames, so the face's player is looked for only when the face is
// another.
void Player::SetPosing(bool posing) {
    if (m_charAnim) m_charAnim->SetPosing(posing);
    if (!m_faceSMR) return;
    if (!m_faceAnimation || &m_faceAnimation->GetNode() != &m_faceSMR->GetNode()) {
        m_faceAnimation = m_faceSMR->GetNode().GetComponent<ClipPlayer>();
    }
    if (m_faceAnimation) m_faceAnimation->SetPosing(posing);
}

AnimAssetBundleItem& Player::RegisterAnim(const std::string& name) {
    const auto animFolder = BySex(PlayerSex(), AnimAssetBundleHelp::SubFolder_Boy, AnimAssetBundleHelp::SubFolder_Girl);
    m_animationAssets[name] = MakeOwned<AnimAssetBundleItem>(animFolder, name);
    return *m_animationAssets[name];
}

void Player::PrepareAnim(const std::string& name, Action<> callback) {
    const auto onLoaded = Bind(this, [this, name, callback] {
        if (!m_charAnim) return;
        AnimationAddClip(*m_animationAssets.at(name));
        callback();
    });
    if (!m_animationAssets.contains(name)) return RegisterAnim(name).Load(onLoaded, Decoding());

    AnimAssetBundleItem& asset = *m_animationAssets.at(name);
    if (asset.IsLoadComplete()) return callback();
    // Until the model is there, the completion belongs to the first load.
    if (callback && HasModel()) asset.ChangeCallback(onLoaded);
}

void Player::LoadAnimWithBody(const std::string& name) {
    if (!m_animationAssets.contains(name)) RegisterAnim(name);
}

std::shared_ptr<ClipState> Player::CharacterCrossAnim(const std::string& name, float fadeLength) {
    if (!HasAnim(name)) return m_currentAnimState;

    m_currentAnimState = m_charAnim->CrossFade(name, fadeLength == 0 ? ClipPlayer::kDefaultFade : fadeLength);
    const auto emotion = m_emotionNameDic.find(name);
    OnPlayAnimCallback(emotion == m_emotionNameDic.end() ? std::string() : emotion->second);
    return m_currentAnimState;
}

}  // namespace Modules
