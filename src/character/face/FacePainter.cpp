/*
 * Collects the pictures and places of the face parts, then draws them over the base face into a
 * texture that avatars with the same look share. Setting a part changes only the stored data;
 * `ApplyParts` copies that data to the material and into a look, and `Paint` adds the skin colour
 * and searches the shared list for that look. On a miss it blits a new texture and lists it. The
 * list holds faces weakly, so the avatars decide how long each one lasts.
 */
#include "character/face/FacePainter.h"

#include <bit>
#include <map>

#include "character/GeneralCharacterData.h"
#include "character/Player.h"
#include "core/utility/Format.h"
#include "data/tables/Config_t_face.h"
#include "engine/base/Service.h"
#include "engine/render/Graphics.h"

namespace Modules {
namespace {

constexpr int kFaceSize = 512;

// The shader numbers its parts from 1, and places them on a face of 1024 units.
constexpr std::string_view PartTex = "_Part{0}_Tex";
constexpr std::string_view PartOffset = "_Part{0}_Offset";
constexpr std::string_view PartRotScale = "_Part{0}_RotScale";
const Vec2 kCentre{512, 512};
const Vec3 kUnturnedFullSize{0, 1, 1};
constexpr float kEyebrowTravel = 60;

}  // namespace

struct FacePainter::Faces {
    struct Painted {
        // Weak, so that being listed does not keep a face alive.
        std::weak_ptr<RenderTexture> picture;
        // Keeps the pictures that the look names by address from being freed, and their addresses from being reused,
        // while the face is listed.
        std::array<std::shared_ptr<Texture>, kPartCount> parts;
    };

    /// Holds the borrowed texture of a face that avatars hold, and delists the face when the last of them lets go.
    class LetGo {
    public:
        LetGo(std::weak_ptr<Faces> faces, Look look, std::shared_ptr<RenderTexture> borrowed)
            : m_faces(std::move(faces)), m_look(look), m_borrowed(std::move(borrowed)) {}

        // Runs as the deleter when the last avatar drops the face, by which time the weak picture
        // in its entry has expired. An entry whose picture is still alive belongs to a newer face
        // of the same look and stays. If the list itself has gone, only the texture is given back.
        void operator()(RenderTexture*) {
            if (const auto faces = m_faces.lock()) {
                const auto found = faces->painted.find(m_look);
                if (found != faces->painted.end() && found->second.picture.expired()) faces->painted.erase(found);
            }
            // A deleter lives on in the control block while weak pointers remain, so the texture
            // is released here rather than with the deleter.
            m_borrowed.reset();
        }

    private:
        std::weak_ptr<Faces> m_faces;
        Look m_look;
        std::shared_ptr<RenderTexture> m_borrowed;
    };

    static const std::shared_ptr<Faces>& Instance() { return Engine::Service<Holder>().faces; }

    std::map<Look, Painted> painted;

private:
    // Shared, because a painted face may outlive the world.
    struct Holder {
        std::shared_ptr<Faces> faces = std::make_shared<Faces>();
    };
};

FacePainter::FacePainter(SexType sex) : m_sex(sex), m_faceShaderMat("Custom/FaceMakeup") {
    m_appliedLook.sex = sex;
}

void FacePainter::SetPart(ItemCoustum_2rdType slot, uint32_t itemID, std::shared_ptr<Texture> picture) {
    FaceData* entry = EntryOf(slot);
    if (!entry) return;

    // An item without a row is drawn at the centre, unturned and at full size.
    const auto row = Config_t_face::Instance()->GetConfig(itemID);
    *entry = {std::move(picture), row ? row->Pos : kCentre, row ? row->Rotate : kUnturnedFullSize};
}

void FacePainter::ClearPart(ItemCoustum_2rdType slot) {
    if (FaceData* entry = EntryOf(slot)) entry->tex = nullptr;
}

// Height 1 gives (0.5 - 1) * 60 = -30 and height 0 gives +30. The shift reaches the material and
// the look at the next `ApplyParts`.
void FacePainter::SetEyebrowHeight(float height) {
    m_eyeBrowOffset.y = (0.5f - Clamp01(height)) * kEyebrowTravel;
}

// The Face slot is optional and is not asked for.
bool FacePainter::IsComplete() const {
    return m_faceDataArray[EyeIndex].tex && m_faceDataArray[EyeBrowIndex].tex && m_faceDataArray[LipIndex].tex;
}

// Fills the material and the look from the same values, so that equal looks mean equal drawings.
// Each part takes five placement numbers in a row: the part at index 1 is `_Part2_Tex` in the
// shader and fills placements 5 to 9.
void FacePainter::ApplyParts() {
    using Utility::Text::Format;
    auto placement = m_appliedLook.placements.begin();
    for (int index = 0; index < kPartCount; ++index) {
        const FaceData& part = m_faceDataArray[index];
        // Only the eyebrows move with the slider; the stored offset stays as the row gave it, so
        // repeated calls do not add up.
        const Vec2 offset = index == EyeBrowIndex ? part.offset + m_eyeBrowOffset : part.offset;
        m_faceShaderMat.SetTexture(Format(PartTex, index + 1), part.tex);
        m_faceShaderMat.SetVector(Format(PartOffset, index + 1), Vec4(offset, 0, 0));
        m_faceShaderMat.SetVector(Format(PartRotScale, index + 1), Vec4(part.rotScale, 0));

        m_appliedPictures[index] = part.tex;
        m_appliedLook.pictures[index] = reinterpret_cast<uintptr_t>(part.tex.get());
        for (const float value : {offset.x, offset.y, part.rotScale.x, part.rotScale.y, part.rotScale.z})
            *placement++ = std::bit_cast<uint32_t>(value);
    }
}

bool FacePainter::Paint(const Color& skinColor) {
    const GeneralCharacterData& shared = GeneralCharacterData::Instance();
    const std::shared_ptr<Texture> baseFace = shared.GetDefaultFaceTexture(m_sex);
    if (!baseFace) return false;

    // A copy, so that the applied look keeps its skin unset and serves for the next colour too.
    Look look = m_appliedLook;
    look.skin = {std::bit_cast<uint32_t>(skinColor.r), std::bit_cast<uint32_t>(skinColor.g),
                 std::bit_cast<uint32_t>(skinColor.b), std::bit_cast<uint32_t>(skinColor.a)};
    const std::shared_ptr<Faces>& faces = Faces::Instance();
    // Searched before `IsReading`, so a face that is already painted can be shared even while its
    // source pictures are away from the device.
    const auto found = faces->painted.find(look);
    if (found != faces->painted.end()) {
        if (auto picture = found->second.picture.lock()) {
            m_picture = std::move(picture);
            m_paintedColor = skinColor;
            return true;
        }
    }
    if (IsReading()) return false;

    auto borrowed = RenderTexture::Temporary({.width = kFaceSize, .height = kFaceSize});
    // A borrowed texture keeps the settings of its last borrower.
    borrowed->filter = TextureFilter::Bilinear;
    borrowed->wrap = TextureWrap::Repeat;
    m_faceShaderMat.SetTexture(Player::SkinAlphaTextureName, shared.GetDefaultFaceAlphaTexture(m_sex));
    m_faceShaderMat.SetColor(Player::BlockColorName, skinColor);
    Graphics::Blit(*baseFace, *borrowed, m_faceShaderMat);
    // Faces are painted several at a time, as a round or a crowd comes in.
    Graphics::FinishSoftwareDrawing();

    // Taken before the call below, because the order in which arguments are evaluated is not fixed
    // and `borrowed` may already have been moved from.
    RenderTexture* const drawn = borrowed.get();
    // Replacing the old picture can run its deleter at once, which erases the old look from the
    // list before the new one is inserted.
    m_picture = std::shared_ptr<RenderTexture>(drawn, Faces::LetGo(faces, look, std::move(borrowed)));
    // Assigns as well as inserts, so an expired entry under this look is overwritten.
    faces->painted.insert_or_assign(look, Faces::Painted{m_picture, m_appliedPictures});
    m_paintedColor = skinColor;
    return true;
}

void FacePainter::LetGoOfPictures() {
    for (Texture* picture : Pictures()) {
        if (picture) picture->LetGoOfDevice();
    }
    // Shared by every face, and linked again for the next one painted.
    if (const auto shader = Shader::Find(m_faceShaderMat.ShaderName())) shader->LetGoOfDevice();
}

// Goes through all the pictures without stopping at the first that is missing, so that every read
// starts in the same call rather than one after another.
bool FacePainter::IsReading() const {
    bool isReading = false;
    for (const Texture* picture : Pictures()) {
        if (!picture || picture->IsReadyToDraw()) continue;
        picture->ReadAhead();
        isReading = true;
    }
    return isReading;
}

// The base face is at 0, its alpha at 1 and the parts from 2 on. The pointers are borrowed, so
// they hold only while their owners keep the textures.
std::array<Texture*, FacePainter::kPartCount + 2> FacePainter::Pictures() const {
    const GeneralCharacterData& shared = GeneralCharacterData::Instance();
    std::array<Texture*, kPartCount + 2> pictures{shared.GetDefaultFaceTexture(m_sex).get(),
                                                  shared.GetDefaultFaceAlphaTexture(m_sex).get()};
    for (int index = 0; index < kPartCount; ++index) pictures[2 + index] = m_faceDataArray[index].tex.get();
    return pictures;
}

// The one place that ties slots to parts; its null for other slots is what makes `SetPart` and
// `ClearPart` ignore them.
FacePainter::FaceData* FacePainter::EntryOf(ItemCoustum_2rdType slot) {
    switch (slot) {
        case ItemCoustum_2rdType::Eye: return &m_faceDataArray[EyeIndex];
        case ItemCoustum_2rdType::Eyebrow: return &m_faceDataArray[EyeBrowIndex];
        case ItemCoustum_2rdType::Lip: return &m_faceDataArray[LipIndex];
        case ItemCoustum_2rdType::Face: return &m_faceDataArray[FaceIndex];
        default: return nullptr;
    }
}

}  // namespace Modules
