/// An emitter of small textured quads. An effect is a node with one or more of them.
#pragma once

#include "engine/base/Random.h"
#include "engine/reflect/Enum.h"
#include "engine/render/Renderer.h"

namespace Engine {

/// Where particles start. They fly outwards, except from a box, where they fly up. Discs and rings lie in the x-y
/// plane.
NAMED_ENUM(EmitterShape, int, Sphere, Disc, Ring, Box);

/// `Motion` faces the camera with the texture's x along the way that it flies. `Ground` lies in the node's x-z plane.
NAMED_ENUM(ParticleFacing, int, Camera, Motion, Ground);

struct ParticleBurst {
    float time = 0;
    int count = 1;
    FIELDS(time, count)
};

/// Lengths are in the node's units, so an effect in a window is measured in interface pixels. A `Vec2` of a single
/// quantity is a range to draw from. The "over life" lists are spread evenly from birth to death, and multiply.
/// It starts afresh whenever it is enabled.
class ParticleSystem : public Renderer {
    REFLECTED(ParticleSystem, Renderer)

    void Submit(DrawList& list) override;

    /// Starts over, without the particles that are left.
    void Play();
    /// Makes room for all the particles that it may have, which playing otherwise does the first time.
    void ReserveParticles();
    /// Emits no more, and lets the rest live out their time.
    void Stop() { m_emitting = false; }
    bool IsPlaying() const { return m_emitting || !m_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(m_particles.size()); }
    void Advance(float seconds);

    float delay = 0;
    float duration = 1;
    bool loop = true;
    bool prewarm = false;  ///< Starts as if it had been running for a while.
    float rate = 0;        ///< Particles a second.
    std::vector<ParticleBurst> bursts;
    int maxParticles = 200;

    EmitterShape shape = EmitterShape::Sphere;
    Vec3 extent{0};  ///< Half the shape's size.
    Vec3 offset{0};
    Vec3 tilt{0};              ///< Turns the shape and its directions.
    float spread = 0;          ///< From 0 to 1, how far directions stray from the shape's.
    bool leaveBehind = false;  ///< Particles stay where they are in the world when the node moves.

    Vec2 lifetime{1};
    Vec2 speed{0};
    Vec3 gravity{0};
    float drag = 0;   ///< The rate at which speed dies away, a second.
    float orbit = 0;  ///< Degrees a second about the shape's z.

    Vec2 size{1};
    float aspect = 1;  ///< Width over height.
    Vec2 angle{0};
    Vec2 spin{0};
    ParticleFacing facing = ParticleFacing::Camera;
    std::vector<Color> colors;  ///< Each particle gets one of them.
    std::vector<float> sizeOverLife;
    std::vector<float> alphaOverLife;

    FIELDS(delay, duration, loop, prewarm, rate, bursts, maxParticles, shape, extent, offset, tilt, spread, leaveBehind,
           lifetime, speed, gravity, drag, orbit, size, aspect, angle, spin, facing, colors, sizeOverLife,
           alphaOverLife)

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Color color;
        float size;
        float angle;
        float spin;
        float lifetime;
        float age = 0;
    };

    void Move(float seconds);
    void StayBehind();
    int CountDue(float seconds);
    void Emit();
    std::pair<Vec3, Vec3> PickPlaceAndDirection();
    Vec3 PickDirection();
    float Pick(Vec2 range) { return m_random.Range(range.x, range.y); }
    void AddQuad(const Particle& particle, const Mat4& toWorld, const Mat4& cameraToWorld);

    std::vector<Particle> m_particles;
    Random m_random{0};
    bool m_emitting = false;
    float m_time = 0;  ///< Into the current cycle; negative during the delay.
    float m_owedParticles = 0;
    std::optional<Mat4> m_lastToWorld;
    Mesh m_mesh;
};

}  // namespace Engine
