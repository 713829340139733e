/*
 * Keeps an avatar's skin, painted face and face shape, and passes changes on to the costume parts
 * that are worn. Face parts hand their pictures to `m_face`, and once the set is complete
 * `DrawFace` leads to `PaintFace`, which puts the result on `m_faceSMR`. Painting can be put off
 * by a hold, by face parts that are loading or by pictures that are still being read. `InitFace`
 * has to come before face parts are put on. Face values are stored as fractions and go to the
 * bones, except the eyebrow height, which is painted.
 */
#include "character/GeneralCharacterData.h"
#include "character/Player.h"
#include "character/costume/CharacterFace.h"
#include "character/face/FacePainter.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace Modules {
namespace {

// The items whose picture `PutOffFace` leaves in the painter, so that taking one off does not
// clear the base.
constexpr uint32_t kBaseFaces[] = {72000, 32000};

// The groups for which every avatar has a value.
constexpr int kFirstGroup = static_cast<int>(FacialGroupType::ModifyBegin) + 1;
// Both limits are groups themselves, so loops over them run up to and including this one.
constexpr int kLastGroup = static_cast<int>(FacialGroupType::ModifyEnd) - 1;

// 50 becomes 0.5. The float divisor matters: whole-number division would turn everything below 100
// into 0.
float FromPercent(uint8_t value) {
    return value / 100.0f;
}

}  // namespace

// ---- Skin and effects

void Player::ChangeSkinColor(const Color& color) {
    // The colour is stored first because the parts are told of the change without being given the
    // colour.
    m_skinColor = color;
    for (const auto& [type, part] : m_currentCostumeDic) part->ChangeSkinColor();
}

std::shared_ptr<Texture> Player::SkinTexture() const {
    return m_skinTex ? m_skinTex : GeneralCharacterData::Instance().GetDefaultSkinTexture(PlayerSex());
}

std::shared_ptr<Texture> Player::SkinAlphaTexture() const {
    return m_skinAlphaTex ? m_skinAlphaTex : GeneralCharacterData::Instance().GetDefaultSkinTexture(PlayerSex());
}

// A null `texture` brings back the shared default skin for the avatar's sex, through
// `SkinTexture`.
void Player::ChangeSkinTexture(std::shared_ptr<Texture> texture, std::shared_ptr<Texture> channelTexture) {
    m_skinTex = std::move(texture);
    m_skinAlphaTex = std::move(channelTexture);
    for (const auto& [type, part] : m_currentCostumeDic) part->ChangeSkinTexture();
}

void Player::ChangeCostumesEffectState(bool isHide) {
    m_isHideEffect = isHide;
    for (const auto& [type, part] : m_currentCostumeDic) part->ChangeCostumesEffectState();
}

// ---- The painted face

bool Player::IsFaceBase(uint32_t itemID) {
    return std::ranges::count(kBaseFaces, itemID) > 0;
}

void Player::InitFace() {
    m_face = std::make_unique<FacePainter>(PlayerSex());
}

void Player::DestroyFace() {
    // The routine uses `m_face` whenever it resumes, so it has to stop before the painter goes.
    m_faceReading.Stop();
    m_face.reset();
}

void Player::PutOnFace(const CharacterFace& part) {
    m_face->SetPart(part.ItemType(), part.ItemID(), part.Picture());
    DrawFace();
}

void Player::PutOffFace(const CharacterFace& part) {
    if (IsFaceBase(part.ItemID())) return;
    m_face->ClearPart(part.ItemType());
    // Without eyes, eyebrows or lips this paints nothing, and the face stays as it is until their successor comes.
    DrawFace();
}

bool Player::NeedRedraw() const {
    return m_face && m_face->IsComplete();
}

void Player::DrawFace() {
    if (!NeedRedraw()) return;
    m_face->ApplyParts();
    PaintFace();
}

void Player::ChangeFaceColor() {
    // Painting is skipped when the face already has the current skin colour.
    if (m_face && m_face->PaintedColor() != m_skinColor) PaintFace();
}

void Player::LetGoOfFacePictures() {
    if (m_face) m_face->LetGoOfPictures();
}

// Has four outcomes: under a hold the wish is only noted; without a renderer, or with a reading
// under way, nothing happens; a successful `Paint` sets the texture at once; and if pictures are
// still being read, a routine finishes the work.
void Player::PaintFace() {
    if (m_facePaintingHolds > 0) {
        m_wantsFacePainting = true;
        return;
    }
    m_wantsFacePainting = false;
    // A face that waits for its pictures is painted as it is by the time they are in.
    if (!m_faceSMR || m_faceReading.IsRunning()) return;
    if (m_face->Paint(m_skinColor)) return m_faceSMR->properties.SetTexture(SkinTextureName, m_face->Picture());
    if (m_face->IsReading()) m_faceReading = StartRoutine(*this, PaintFaceOnceRead());
}

// Face parts that load off the frame come in over several frames; until the last is in, the face stays as it was.
void Player::PaintHeldFace() {
    // Leaving with `m_wantsFacePainting` still set hands the painting on to the call that follows
    // a later load.
    if (m_facePaintingHolds > 0 || !m_wantsFacePainting) return;
    const auto isFacePart = [](const auto& part) { return dynamic_cast<const CharacterFace*>(part.get()) != nullptr; };
    if (std::ranges::any_of(m_loadCostumeList, isFacePart)) return;
    PaintFace();
}

Routine Player::PaintFaceOnceRead() {
    bool isPainted = false;
    // Another avatar's painting may have let go of the base face again meanwhile.
    while (!isPainted && m_face->IsReading()) {
        co_await Until([this] { return !m_face->IsReading(); });
        // Takes the colour of this moment, so a change made during the wait is included.
        isPainted = m_face->Paint(m_skinColor);
    }
    // The renderer is checked again because it may have gone during the wait.
    if (isPainted && m_faceSMR) m_faceSMR->properties.SetTexture(SkinTextureName, m_face->Picture());
}

// ---- The shape of the face

void Player::SetDefaultFacialValue() {
    const GeneralCharacterData& shared = GeneralCharacterData::Instance();
    // Every group first gets the shared default, and the avatar's own values then overwrite them
    // from the first group on. Given 50 and 100, the first two groups become 0.5 and 1, and the
    // rest keep their defaults.
    for (int number = kFirstGroup; number <= kLastGroup; ++number) {
        const auto group = static_cast<FacialGroupType>(number);
        m_defaultFacileDic[group] = shared.GetDefaultFacialValue(group, PlayerSex());
    }

    int number = kFirstGroup;
    for (const uint8_t value : m_createData.defaultFacialValues) {
        m_defaultFacileDic[static_cast<FacialGroupType>(number++)] = FromPercent(value);
    }
}

float Player::GetDefaultFacialValue(FacialGroupType group) const {
    const auto found = m_defaultFacileDic.find(group);
    return found == m_defaultFacileDic.end() ? 0 : found->second;
}

void Player::SetFacialValue(FacialGroupType group, uint8_t value) {
    // Groups that `SetDefaultFacialValue` did not fill are ignored, so no new ones arise here.
    if (!m_defaultFacileDic.contains(group)) return;
    m_defaultFacileDic[group] = FromPercent(value);
    ResetFacialValue(group);
}

void Player::ResetFacialValue(FacialGroupType group) {
    if (!m_faceSMR || !m_defaultFacileDic.contains(group)) return;

    const float value = m_defaultFacileDic.at(group);
    // The eyebrow height is part of the painted picture and needs a redraw; the other groups act
    // on bones of the face.
    if (group != FacialGroupType::EyebrowUpDown)
        return GeneralCharacterData::ChangeFacialBone(*m_faceSMR, group, value);
    m_face->SetEyebrowHeight(value);
    DrawFace();
}

void Player::ResetAllFacialValue() {
    for (int number = kFirstGroup; number <= kLastGroup; ++number)
        ResetFacialValue(static_cast<FacialGroupType>(number));
}

}  // namespace Modules
