/// Paints one avatar's face: the base face of its sex in its skin colour, under the pictures of its face parts.
/// Avatars whose faces would be painted alike share one picture, which lasts while any of them holds it.
#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>

#include "core/Game.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "types/ItemTypes.h"
#include "types/SexType.h"

namespace Modules {

class FacePainter {
public:
    explicit FacePainter(SexType sex);

    // Slots that are not painted on the face are ignored.
    void SetPart(ItemCoustum_2rdType slot, uint32_t itemID, std::shared_ptr<Texture> picture);
    void ClearPart(ItemCoustum_2rdType slot);
    /// From 0 to 1; at 0.5 the eyebrows stay where their row puts them.
    void SetEyebrowHeight(float height);
    /// Has eyes, eyebrows and lips.
    bool IsComplete() const;

    /// From now on `Paint` uses the parts as they are set.
    void ApplyParts();
    /// Gives `Picture` the face of the applied parts in this colour: the picture of an avatar that looks the same, or
    /// else one newly painted, so that a picture that others hold never changes. False while the base face has not
    /// loaded, or while the face has to be painted and `IsReading`.
    bool Paint(const Color& skinColor);
    /// Has the device let go of the pictures that it paints from, and of the program that paints, for a face that is
    /// painted again only when it is changed; the next `Paint` waits until they have been read again, on another
    /// thread, rather than hold up a frame, and links the program again.
    void LetGoOfPictures();
    /// Whether a picture that it paints from is being read again, which this starts for any that the device has let go
    /// of; `Paint` paints once none is.
    bool IsReading() const;
    const std::optional<Color>& PaintedColor() const { return m_paintedColor; }
    /// Null until the first `Paint`.
    const std::shared_ptr<RenderTexture>& Picture() const { return m_picture; }

private:
    enum Index { EyeIndex, EyeBrowIndex, LipIndex, FaceIndex, kPartCount };

    /// What a painted face shows: its sex, its parts' pictures, and bit for bit their places and the skin colour.
    struct Look {
        SexType sex{};
        std::array<uintptr_t, kPartCount> pictures{};
        std::array<uint32_t, kPartCount * 5> placements{};
        std::array<uint32_t, 4> skin{};

        auto operator<=>(const Look&) const = default;
    };
    /// The painted faces that avatars hold, by their looks.
    struct Faces;

    struct FaceData {
        std::shared_ptr<Texture> tex;
        Vec2 offset{0};
        Vec3 rotScale{0};
    };

    FaceData* EntryOf(ItemCoustum_2rdType slot);
    /// The parts that are set, the base face and its alpha, any of them null.
    std::array<Texture*, kPartCount + 2> Pictures() const;

    SexType m_sex;
    Material m_faceShaderMat;
    std::shared_ptr<RenderTexture> m_picture;
    std::array<FaceData, kPartCount> m_faceDataArray;
    /// As `ApplyParts` last gave them to the material, with the skin colour still unset.
    Look m_appliedLook;
    std::array<std::shared_ptr<Texture>, kPartCount> m_appliedPictures;
    Vec2 m_eyeBrowOffset{0};
    std::optional<Color> m_paintedColor;
};

}  // namespace Modules
