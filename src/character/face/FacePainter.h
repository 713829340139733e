/// Paints one avatar's face: the base face of its sex in its skin colour, under the pictures of its face parts.
#pragma once

#include <array>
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
    /// False while the base face has not loaded, or while `IsReading`.
    bool Paint(const Color& skinColor);
    /// Has the device let go of the pictures that it paints from, for a face that is painted again only when it is
    /// changed; the next `Paint` waits until they have been read again, on another thread, rather than hold up a frame.
    void LetGoOfPictures();
    /// Whether a picture that it paints from is being read again, which this starts for any that the device has let go
    /// of; `Paint` paints once none is.
    bool IsReading() const;
    const std::optional<Color>& PaintedColor() const { return m_paintedColor; }
    const std::shared_ptr<RenderTexture>& Picture() const { return m_faceRT; }

private:
    enum Index { EyeIndex, EyeBrowIndex, LipIndex, FaceIndex, kPartCount };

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
    std::shared_ptr<RenderTexture> m_faceRT;
    std::array<FaceData, kPartCount> m_faceDataArray;
    Vec2 m_eyeBrowOffset{0};
    std::optional<Color> m_paintedColor;
};

}  // namespace Modules
