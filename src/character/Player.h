/// The avatar of one player: a body, the parts that it wears, a painted face, and a state that says what it does.
///
///     m_avatar = MakeOwned<Player>(data);
///     m_avatar->LoadAsset(Bind(this, &Stage::OnAvatarLoaded));  // which tests IsLoadComplete()
///
/// The owner ticks it with `Update` and `LateUpdate`, and ends it with `Destroy`.
#pragma once

#include <map>
#include <optional>
#include <unordered_map>

#include "character/CharacterBase.h"
#include "character/PlayerData.h"
#include "character/costume/CostumesAnimData.h"
#include "character/face/FacialGroupType.h"
#include "character/states/PlayerStateType.h"
#include "engine/base/OrderedMap.h"

class AnimAssetBundleItem;
class EffectAssetBundleItem;
namespace Engine {
class ClipPlayer;
class ClipState;
class SkinnedMeshRenderer;
class SpringCollider;
struct NearViewNote;
class Template;
class Texture;
}  // namespace Engine
namespace Common {
struct FollowPace;
}

namespace Modules {

class CharacterFace;
class CharacterVehicle;
class CostumeBase;
class DanceAnimData;
class FacePainter;
class Pet;
class PlayerActionCard;
class PlayerState;
class PlayerStateCtrl;
struct SceneActionData;

class Player final : public CharacterBase {
public:
    using Slot = ItemCoustum_2rdType;
    using Costumes = OrderedMap<Slot, std::shared_ptr<CostumeBase>>;

    /// Leaves the skin's pictures as they are painted.
    static constexpr Color DefaultSkinColor = Color::FromBytes(150, 150, 150);
    static constexpr std::string_view BlockColorName = "_SkinColor";
    static constexpr std::string_view SkinTextureName = "_MainTex";
    static constexpr std::string_view SkinAlphaTextureName = "_ChannlTex";
    static constexpr std::string_view BipName = "Bip001";
    static constexpr std::string_view BipHeadName = "Bip001 Head";
    static constexpr float DefaultMoveSpeed = 2;
    static constexpr float DefaultRunSpeed = 4;
    /// The material of the body's skin, which socks repaint.
    static std::string_view SkinSmrName(SexType sex) { return sex == SexType::Boy ? "b_body_000" : "g_body_000"; }

    // ---- Life: Player.cpp

    explicit Player(PlayerData data);
    ~Player() override;

    /// `callback` runs once the body stands in its body parts, or when it turns out that there is no body to load.
    void LoadAsset(Action<> callback = {}) override;
    void Update() override;
    void LateUpdate() override;
    /// What `Update` and `LateUpdate` read, asked for ahead of them in two steps, the second once what the first asked
    /// for has come: the avatar's own fields, then what they point to, each elsewhere in memory.
    void FetchForSteps() const;
    void FetchPartsForSteps() const;
    void Destroy() override;

    bool IsLoadComplete() const { return m_isLoadComplete; }
    SexType PlayerSex() const { return m_createData.sex; }
    const PlayerData& CreateData() const { return m_createData; }
    /// The body parts that later outfit changes start from. The parts loaded at construction stay, so a changed part
    /// is then put on as an ordinary item.
    void SetDefaultCloths(std::vector<uint16_t> repaintIds) { m_createData.defaultCloths = std::move(repaintIds); }

    // ---- Bones and anchors: PlayerSkeleton.cpp

    Handle<Node> GetBone(const std::string& name) const;
    void AddBone(const std::string& name, Node& bone);
    void RemoveBone(const std::string& name);
    /// The head, on which name plates hang.
    Handle<Node> Bip001() const;
    /// On the ground under the hips.
    Handle<Node> FootTrans();
    /// Above the head.
    Handle<Node> TopTrans();
    Handle<Node> PlayerShadow() const { return m_playerShadow; }
    const std::vector<Handle<SpringCollider>>& BoneColliderList() const { return m_colliderList; }

    // ---- Clips: PlayerAnimation.cpp

    Handle<ClipPlayer> CharacterAim() const { return m_charAnim; }
    Handle<ClipPlayer> FaceAnimation() const;
    void AnimationAddClip(const AnimAssetBundleItem& item);
    /// `callback` also runs when the clip cannot be loaded. Of those who wait for one clip, only the last is called.
    void PrepareAnim(const std::string& name, Action<> callback = {});
    /// Before `LoadAsset`: the clip loads with the body, instead of in the frame that first plays it.
    void LoadAnimWithBody(const std::string& name);
    bool HasAnim(std::string_view name) const;
    /// A `fadeLength` of 0 is the default fade. Without such a clip nothing changes, and the last state is given.
    std::shared_ptr<ClipState> CharacterCrossAnim(const std::string& name, float fadeLength = 0);
    const std::shared_ptr<ClipState>& CurrentAnimState() const { return m_currentAnimState; }

    /// Hears the face clip that goes with each body clip that starts; the name is empty when there is none.
    Action<const std::string&> OnPlayAnimCallback;

    // ---- States: PlayerStates.cpp. Until the avatar has loaded, these do nothing.

    PlayerStateCtrl* StateCtrl() const { return m_stateCtrl.get(); }
    PlayerStateType CurrentStateType() const;

    void PlayIdleAnim();
    void PlayOnlyIdleAnim();
    void PlayDanceAnim(std::shared_ptr<const DanceAnimData> animConfig, float animTime, float bpm, Action<> callback);
    void PlayCustomDanceShow(std::vector<std::string> names, float speed, bool isLoop, float offsetBeginTime,
                             Action<> finishCallback);
    void ChangeCustomDanceShowAnimSpeed(float speed);
    void PlayOnceHoldAnim(const std::string& animName);
    void PlayOnceOptionalAnimState(const std::string& animName);
    void PlayCatchEggState(Handle<ClipPlayer> eggAnim, bool isGetEgg, int eggType, Action<> finishCallback);
    void PlayFishingState(bool isAuto, Handle<Node> point);
    void PlayPullRodStartAnim();
    void PlayPullRodEndAnim();
    void PlayLeftOrRightPullRodAnim(bool isLeft);
    /// `finishMove` runs when the walk ends, however it does; a new target for the same walk drops it uncalled.
    void Move(const Vec3& target, Action<> finishMove = {});
    void Stop();

    // ---- What is worn: PlayerCostumes.cpp

    /// Each item goes on as it finishes loading, unless a later request has taken its place. One that cannot be loaded
    /// leaves the body parts in its place. Before the avatar has loaded, these four change what it will put on.
    void LoadAndPutOnCostume(const std::vector<uint32_t>& items);
    /// Body parts do not come off; they return to whatever an item leaves bare.
    void PutOffOneCostume(Slot type);
    void PutOffAllCostume();
    /// Changes only what differs. Body parts other than the avatar's own are worn like items, under the `items`.
    void ChangeAllCostume(const std::vector<uint16_t>& repaintIds, const std::vector<uint32_t>& items);
    bool IsDefaultCloth(Slot type, uint32_t itemID) const;
    bool IsLoadingCostumes() const { return !m_loadCostumeList.empty(); }
    const Costumes& CurrentCostumeDic() const { return m_currentCostumeDic; }
    /// The vehicle that was last asked for, which may still be loading; null for none. Not to be kept.
    CharacterVehicle* CurrentVehicle() const;
    /// The vehicle that the avatar sits on now, loaded and mounted; null while it is off it or has none.
    CharacterVehicle* RiddenVehicle() const;
    /// The parts keep this up to date, and give each of these renderers the note below.
    std::vector<Handle<SkinnedMeshRenderer>>& CostumeSmrList() { return m_costumeSmrList; }
    /// Whether any of the clothes' renderers was near a view.
    const std::shared_ptr<NearViewNote>& CostumesNearView() const { return m_costumesNearView; }
    /// For its name plate: due in the frames in which it poses, and now and then while no view is near it.
    const std::shared_ptr<Common::FollowPace>& PlatePace() const { return m_platePace; }
    /// Whether its clips pose it in this frame.
    bool IsPosing() const { return m_isPosing; }

    /// Runs whenever requested parts have finished loading and gone on.
    Action<> OnCostumesLoaded;

    // ---- Skin, effects and face: PlayerLooks.cpp

    const Color& SkinColor() const { return m_skinColor; }
    void ChangeSkinColor(const Color& color);
    std::shared_ptr<Texture> SkinTexture() const;
    std::shared_ptr<Texture> SkinAlphaTexture() const;
    /// Null brings back the default skin.
    void ChangeSkinTexture(std::shared_ptr<Texture> texture, std::shared_ptr<Texture> channelTexture);
    bool IsHideEffect() const { return m_isHideEffect; }
    void ChangeCostumesEffectState(bool isHide);

    /// Whether the item is a face without details, which has no picture.
    static bool IsFaceBase(uint32_t itemID);
    Handle<SkinnedMeshRenderer> FaceSMR() const { return m_faceSMR; }
    void PutOnFace(const CharacterFace& part);
    void PutOffFace(const CharacterFace& part);
    /// The face is only painted when it has eyes, eyebrows and lips.
    bool NeedRedraw() const;
    void DrawFace();
    void ChangeFaceColor();
    /// For a face that stays as it is painted for a while: the device lets go of what it was painted from, which a
    /// later change reads again, on another thread, before the face is painted anew.
    void LetGoOfFacePictures();

    /// The avatar's own value of a slider, normally from 0 to 1.
    float GetDefaultFacialValue(FacialGroupType group) const;
    /// From 0 to 100.
    void SetFacialValue(FacialGroupType group, uint8_t value);
    /// Shows the avatar's own value again.
    void ResetFacialValue(FacialGroupType group);
    void ResetAllFacialValue();

    // ---- The animations that items bring: PlayerCostumeAnims.cpp

    /// Of two items that offer an animation, the one whose slot has the smaller number plays it. Slots without a
    /// number give way to all others.
    static const std::map<Slot, int>& CostumesSortType();
    /// Whether an item in the slot `change` wins an animation from one in `origin`.
    static bool CompareCostumesAnimType(Slot origin, Slot change);
    bool IsUsingCostumesAnim(CostumesAnimType kind) const;
    /// Null when no item offers the kind. Not to be kept.
    const CostumesAnimData* GetCostumesAnimData(CostumesAnimType kind) const;

    // These two choose afresh, and refresh the three below.
    const std::string& GetIdleAnimName();
    const std::string& GetMoveAnimName();
    const std::string& IdleAnimName() const { return m_idleAnimName; }
    const std::string& MoveAnimName() const { return m_moveAnimName; }
    float MoveSpeed() const { return m_moveSpeed; }
    /// The rest animation; empty when there is none.
    std::string GetRandomXiuxianAnimName() const;
    /// Whether a preview may show off, which it leaves to a vehicle's entrance.
    bool IsPlayPrimpAmin() const;

    /// Makes the entrance once the vehicle is there. Without an item that has one, `onFinished` is not called.
    void PlayEnterCostumesAnim(Action<> onFinished = {});
    void StopEnterCostumesAnim();
    uint32_t GetPlayEnterCostumesAnimID() const;
    bool IsPlayingEnterEffect() const { return m_isPlayingEnterEffect; }

    bool IsOpenCostumesAnim = true;
    /// Tells the idle and walking states to ask for their animation again. They clear it.
    bool NeedCheckAnim = false;

    // ---- Action cards and the pet's skill: PlayerCards.cpp

    /// Starts the card once its animations have loaded. `partner` is empty for a card played alone.
    void PlayActionCard(std::shared_ptr<PlayerActionCard> card, Handle<Player> partner = {},
                        std::shared_ptr<SceneActionData> data = {});
    void EndActionCard();
    /// Forgets the card and its prop, and gets back on the vehicle.
    void ClearActionCard();
    const std::shared_ptr<PlayerActionCard>& ActionCard() const { return m_actionCard; }
    /// True from `PlayActionCard` until the card's clips have loaded and it has begun, or could not.
    bool IsLoadingActionCard() const { return m_loadingCard != nullptr; }
    const std::shared_ptr<SceneActionData>& ActionData() const { return m_actionData; }
    Handle<Player> ActionCardPartner() const { return m_actionCardPartner; }
    /// True for the avatar that started the card.
    bool ActionAsker() const { return m_actionAsker; }

    /// The pet takes the avatar's place.
    void UsePetAvaterSkill(Pet& pet);
    void CancelPetAvaterSkill();

    // ---- Props and riding: PlayerProps.cpp

    /// A `name` such as "fan@Bip001_R_Hand" hangs the prop on that bone, any other on the model.
    void LoadCardAnimationItem(const std::shared_ptr<Template>& prop, std::string_view name, std::string_view animName);
    /// `loadFinished` also runs when the prop cannot be loaded, and `CardItemObj` is empty then.
    void LoadActionItem(const std::string& name, Action<> loadFinished = {});
    void DestroyCardAnimationItem();
    Handle<Node> CardItemObj() const { return m_cardItemObj; }

    void RideOnVehicle();
    void RideDownVehicle();
    /// Where a pet goes, in the avatar's space.
    Vec3 GetPetCarryPos() const;

private:
    void LoadAssetComplete() override;
    /// 0 for an unknown one.
    static uint32_t ItemOfBodyPart(uint16_t repaintId);
    void CreateBodyParts();
    void PutOnBodyParts();
    void SetUpModel();

    void MapBones(Node& bone);
    void AddBoneColliders();

    AnimAssetBundleItem& RegisterAnim(const std::string& name);
    /// Keeps the avatar still while no view shows it or nearly does, and poses it less often, and its hair and skirts
    /// not at all, while it shows small.
    void PoseWhileSeen();
    /// Of the body's clips and the face's.
    void SetPosing(bool posing);

    void InitFSM();
    void DestroyFSM();
    void ChangeState(std::unique_ptr<PlayerState> state);
    void OnStateExiteCallback(PlayerStateType type);
    void MoveWithCard(const Vec3& target);

    std::vector<uint32_t> Outfit(const std::vector<uint16_t>& repaintIds, const std::vector<uint32_t>& items) const;
    void RequestCostume(uint32_t itemID);
    bool ChangeCostumeData(Slot type, uint32_t itemID);
    bool IsWanted(Slot type, uint32_t itemID) const;
    void Unwant(Slot type);
    void WantBodyPart(Slot type);
    void WantBodyPartsInstead(Slot type);
    std::vector<Slot> BodyPartsUnder(Slot type) const;
    void OnLoadOneCostumeComplete();
    void AdmitLoadedPart(const std::shared_ptr<CostumeBase>& part);
    void PutOnOneCostume(const std::shared_ptr<CostumeBase>& part);
    void Wear(const std::shared_ptr<CostumeBase>& part);
    void WearBodyPart(Slot type);
    void Shed(Slot type);
    void TakeOffItem(Slot type);
    void TakeOffItemsWhere(const std::function<bool(const CostumeBase&)>& condition);
    void RefitSocks();
    CostumeBase* WornIn(Slot type) const;
    CharacterVehicle* WornVehicle() const;

    void SetDefaultFacialValue();
    void InitFace();
    void PaintFace();
    Routine PaintFaceOnceRead();
    /// While one lives, `PaintFace` only notes that a paint is wanted.
    class FacePaintingHold {
    public:
        explicit FacePaintingHold(Player& avatar) : m_avatar(avatar) { ++avatar.m_facePaintingHolds; }
        ~FacePaintingHold() { --m_avatar.m_facePaintingHolds; }
        FacePaintingHold(const FacePaintingHold&) = delete;
        FacePaintingHold& operator=(const FacePaintingHold&) = delete;

    private:
        Player& m_avatar;
    };
    /// The paint that holds kept back, once none is left and no face part of the change is still loading.
    void PaintHeldFace();
    void DestroyFace();

    void ChangeCostumesAnimType(uint32_t itemID, bool isPuton);
    void OfferAnim(CostumesAnimType kind, const CostumesAnimData& data);
    void WithdrawAnim(CostumesAnimType kind, uint32_t itemID);
    /// 0 for none.
    uint32_t ItemThatPlays(CostumesAnimType kind) const;
    bool IdlesWith(Slot type) const;
    Routine AwaitEntrance(Action<> onFinished);
    Routine Entrance(Action<> onFinished);
    Routine PerformEntrance(CostumesAnimData entry);
    void ReleaseEntrance();
    void ShowVehicle(bool show);
    void DestroyCostumeAnim();

    void BeginActionCard(const std::shared_ptr<PlayerActionCard>& card, Handle<Player> partner,
                         const std::shared_ptr<SceneActionData>& data);
    void JoinActionCard(Player& asker);
    void LeaveCardPartner();
    void HangProp(const Template& prop, Handle<Node> parent);
    void ShowBody(bool show);

    PlayerData m_createData;
    bool m_isLoadComplete = false;
    /// What the first load still waits for.
    size_t m_pendingLoads = 0;
    /// The first load has built the model, and waits for the outfit's parts.
    bool m_reportsWhenDressed = false;

    std::unordered_map<std::string, Handle<Node>> m_boneDic;
    std::vector<Handle<SpringCollider>> m_colliderList;
    Handle<Node> m_footTrans;
    Handle<Node> m_topTrans;
    Handle<Node> m_playerShadow;

    Handle<ClipPlayer> m_charAnim;
    OrderedMap<std::string, Owned<AnimAssetBundleItem>> m_animationAssets;
    std::unordered_map<std::string, std::string> m_emotionNameDic;
    std::shared_ptr<ClipState> m_currentAnimState;
    /// Which frames it poses in when it does not in every one; 0 until it first poses.
    uint64_t m_posePhase = 0;
    bool m_isPosing = true;
    bool m_isSwinging = true;
    /// The face's, once looked for.
    Handle<ClipPlayer> m_faceAnimation;

    Owned<PlayerStateCtrl> m_stateCtrl;
    /// What `m_currentCostumeDic` holds as the vehicle, if any, which every frame asks after: among a crowd, looking
    /// it up in the map read lines of every avatar's that lie elsewhere in memory.
    CharacterVehicle* m_wornVehicle = nullptr;
    Action<> m_finishMoveCallback;

    /// The body parts, which are kept while they are covered.
    Costumes m_defaultClothDic;
    /// What is on the model.
    Costumes m_currentCostumeDic;
    /// The item that each slot is meant to hold, from the moment of its request.
    OrderedMap<Slot, uint32_t> m_originCostumeDic;
    std::vector<std::shared_ptr<CostumeBase>> m_loadCostumeList;
    std::vector<Handle<SkinnedMeshRenderer>> m_costumeSmrList;
    std::shared_ptr<NearViewNote> m_costumesNearView;
    std::shared_ptr<Common::FollowPace> m_platePace;

    Color m_skinColor = DefaultSkinColor;
    std::shared_ptr<Texture> m_skinTex;
    std::shared_ptr<Texture> m_skinAlphaTex;
    bool m_isHideEffect = false;
    Handle<SkinnedMeshRenderer> m_faceSMR;
    std::unique_ptr<FacePainter> m_face;
    RoutineHandle m_faceReading;
    /// While it is set up or changes several parts at once, the face is painted once, as it is at the end, rather than
    /// at each change on the way: a paint is a draw of the whole face.
    int m_facePaintingHolds = 0;
    bool m_wantsFacePainting = false;
    std::map<FacialGroupType, float> m_defaultFacileDic;

    /// For each kind, the items that offer it in the order in which they went on.
    std::map<CostumesAnimType, std::vector<CostumesAnimData>> m_putonCostumesAnim;
    std::string m_idleAnimName = "idle";
    std::string m_moveAnimName = "zou";
    float m_moveSpeed = DefaultMoveSpeed;
    RoutineHandle m_waitingEntrance;
    bool m_isPlayingEnterEffect = false;
    Owned<EffectAssetBundleItem> m_enterEffectAsset;
    Handle<Node> m_enterEffectObj;
    Action<> m_onPlayEnterEffectEnd;

    std::shared_ptr<PlayerActionCard> m_actionCard;
    /// The card last asked for, while its clips load.
    std::shared_ptr<PlayerActionCard> m_loadingCard;
    std::shared_ptr<SceneActionData> m_actionData;
    Handle<Player> m_actionCardPartner;
    bool m_actionAsker = false;
    Handle<Node> m_cardItemObj;
    Owned<ModelAssetBundleItem> m_actionItemAsset;
    bool m_isRideOnVehicle = true;
    bool m_isUsingAvatarSkill = false;
};

}  // namespace Modules
