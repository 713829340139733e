/*
 * Simulates particles in the node's space and turns them into quads in the world's. Play resets
 * the particles and the clock; each update then runs Advance, which undoes the node's movement if
 * asked, moves the particles, removes the old ones and emits new ones. CountDue turns elapsed time
 * into a whole number of particles and keeps the fraction for later. Submit rebuilds the mesh for
 * the camera of the list.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/base/Service.h"
#include "engine/reflect/Class.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

constexpr float kPrewarmStep = 0.1f;
constexpr float kShortestCycle = 0.01f;

/// Apart from the game's random source, whose numbers must not depend on which effects are showing.
struct Seeds {
    Random random{1};
};

float OverLife(const std::vector<float>& values, float life) {
    if (values.empty()) return 1;
    // Three values span two gaps: for {0, 1, 0}, a life of 0.25 gives place 0.5 and so the value
    // 0.5. At a life of 1 the place is the last index, hence the limit on the next one.
    const float place = Clamp01(life) * (values.size() - 1);
    const auto index = static_cast<size_t>(place);
    return Lerp(values[index], values[std::min(index + 1, values.size() - 1)], place - index);
}

}  // namespace

REFLECT(ParticleSystem);

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    Play();
}

void ParticleSystem::OnUpdate() {
    Advance(Time::Delta());
}

void ParticleSystem::Play() {
    m_particles.clear();
    // When it starts rather than at an emission in the middle of the effect.
    ReserveParticles();
    m_random = Random(Service<Seeds>().random.Next());
    m_emitting = true;
    // CountDue leaves time below zero out of the rate, so no steady flow starts until the delay is
    // over.
    m_time = -delay;
    m_owedParticles = 0;
    m_lastToWorld.reset();
    if (!prewarm) return;
    // Simulates the delay and then one longest lifetime, by when the first particles make way for
    // new ones.
    for (float time = -delay; time < lifetime.y; time += kPrewarmStep) Advance(kPrewarmStep);
    m_lastToWorld.reset();
}

void ParticleSystem::ReserveParticles() {
    m_particles.reserve(static_cast<size_t>(std::max(maxParticles, 0)));
}

void ParticleSystem::Advance(float seconds) {
    // Comes before emission, since new particles are placed in the node's present space and need
    // no correction.
    if (leaveBehind) StayBehind();
    Move(seconds);
    const int due = m_emitting ? CountDue(seconds) : 0;
    // Particles over the limit are dropped, not postponed: CountDue has already taken them off
    // what is owed.
    for (int i = 0; i < due && ParticleCount() < maxParticles; ++i) Emit();
}

void ParticleSystem::Move(float seconds) {
    if (m_particles.empty()) return;
    // Exponential, so that two half steps of drag slow a particle as much as a whole one.
    const float keptSpeed = std::exp(-drag * seconds);
    const Quat turn = AngleAxis(orbit * seconds, FromEuler(tilt) * kForward);
    for (Particle& particle : m_particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + gravity * seconds) * keptSpeed;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        if (orbit != 0) particle.position = offset + turn * (particle.position - offset);
    }
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

/// Particles are kept in the node's space, so staying put means undoing the node's movement.
void ParticleSystem::StayBehind() {
    const Mat4 toWorld = GetNode().WorldMatrix();
    // Without an inverse nothing can be undone. The last usable matrix stays, so the movement is
    // made up for once the scale is back.
    if (glm::determinant(toWorld) == 0) return;
    const std::optional<Mat4> before = std::exchange(m_lastToWorld, toWorld);
    if (!before || *before == toWorld) return;

    // Out to the world by the old matrix and back in by the new one. Velocities take a w of 0, so
    // the node's shift does not touch them.
    const Mat4 undo = glm::inverse(toWorld) * *before;
    for (Particle& particle : m_particles) {
        particle.position = undo * Vec4(particle.position, 1);
        particle.velocity = undo * Vec4(particle.velocity, 0);
    }
}

/// Moves the emitter's clock on, through as many cycles as it takes.
int ParticleSystem::CountDue(float seconds) {
    const float cycle = std::max(duration, kShortestCycle);
    float from = m_time;
    // With a cycle of 1, a rate of 10 and a step of 0.3 from 0.9, the first pass owes 1 for the
    // time up to 1, and the second owes 2 for the 0.2 that run over. Without `loop`, emission ends
    // after the first pass.
    for (m_time += seconds; m_emitting; m_time -= cycle, from = 0) {
        const float to = std::min(m_time, cycle);
        m_owedParticles += rate * std::max(to - std::max(from, 0.0f), 0.0f);
        for (const ParticleBurst& burst : bursts) {
            // Includes the start and leaves out the end, so a burst on the border of two steps
            // fires once.
            if (burst.time >= from && burst.time < to) m_owedParticles += burst.count;
        }
        if (m_time < cycle) break;
        m_emitting = loop;
    }
    const int due = static_cast<int>(m_owedParticles);
    m_owedParticles -= due;
    return due;
}

void ParticleSystem::Emit() {
    const auto [place, direction] = PickPlaceAndDirection();
    const Quat turn = FromEuler(tilt);
    const Vec3 heading = spread > 0 ? Normalized(Lerp(direction, PickDirection(), spread)) : direction;
    // Grown once to the most there can be, rather than step by step while the effect plays.
    if (m_particles.size() == m_particles.capacity()) m_particles.reserve(static_cast<size_t>(maxParticles));
    m_particles.push_back({
        .position = offset + turn * (place * extent),
        .velocity = turn * heading * Pick(speed),
        .color = colors.empty() ? Color::kWhite : colors[m_random.Range(0, static_cast<int>(colors.size()))],
        .size = Pick(size),
        .angle = Pick(angle),
        .spin = Pick(spin),
        .lifetime = Pick(lifetime),
    });
}

/// In a shape that reaches from -1 to 1.
std::pair<Vec3, Vec3> ParticleSystem::PickPlaceAndDirection() {
    if (shape == EmitterShape::Box) return {Vec3{Pick({-1, 1}), Pick({-1, 1}), Pick({-1, 1})}, kUp};
    if (shape == EmitterShape::Sphere) {
        const Vec3 direction = PickDirection();
        // The cube root fills the ball evenly: half the radius holds an eighth of the volume, and
        // 0.125 gives 0.5.
        return {direction * std::cbrt(m_random.Value()), direction};
    }
    const float turn = Pick({0, 2 * kPi});
    const Vec3 direction(std::cos(turn), std::sin(turn), 0);
    // A disc goes by area, so a square root does it: a quarter of the disc lies within half its
    // radius.
    return {shape == EmitterShape::Ring ? direction : direction * std::sqrt(m_random.Value()), direction};
}

Vec3 ParticleSystem::PickDirection() {
    // An even z gives bands of equal height the same share of the sphere's surface, so directions
    // do not crowd at the poles.
    const float z = Pick({-1, 1});
    const float turn = Pick({0, 2 * kPi});
    return {Vec2(std::cos(turn), std::sin(turn)) * std::sqrt(1 - z * z), z};
}

void ParticleSystem::Submit(DrawList& list) {
    if (m_particles.empty()) return;
    const Mat4 toWorld = GetNode().WorldMatrix();
    m_mesh.Clear();
    for (const Particle& particle : m_particles) AddQuad(particle, toWorld, list.cameraToWorld);
    SubmitMesh(list, m_mesh, {});
}

void ParticleSystem::AddQuad(const Particle& particle, const Mat4& toWorld, const Mat4& cameraToWorld) {
    const bool flat = facing == ParticleFacing::Ground;
    const Vec3 right = flat ? Normalized(Vec3(toWorld[0])) : Vec3(cameraToWorld[0]);
    const Vec3 up = flat ? Normalized(Vec3(toWorld[2])) : Vec3(cameraToWorld[1]);
    auto angleOf = [&](const Vec3& direction) {
        return std::atan2(glm::dot(direction, up), glm::dot(direction, right));
    };
    float turn = glm::radians(particle.angle);
    // Measured against the camera's axes, so the quad's x follows the flight as the camera sees
    // it.
    if (facing == ParticleFacing::Motion) turn += angleOf(toWorld * Vec4(particle.velocity, 0));

    // Only the height's scale sizes particles, so that stretching a node lengthens its effect without distorting it.
    const float life = particle.age / particle.lifetime;
    const float half = particle.size * OverLife(sizeOverLife, life) * glm::length(Vec3(toWorld[1])) / 2;
    const Vec3 x = (right * std::cos(turn) + up * std::sin(turn)) * (half * aspect);
    const Vec3 y = (up * std::cos(turn) - right * std::sin(turn)) * half;
    const Vec3 center = toWorld * Vec4(particle.position, 1);
    const Color32 color = Color32::From(particle.color.WithAlpha(particle.color.a * OverLife(alphaOverLife, life)));
    m_mesh.AddQuad({center - x - y, {0, 0}, color}, {center - x + y, {0, 1}, color}, {center + x + y, {1, 1}, color},
                   {center + x - y, {1, 0}, color});
}

}  // namespace Engine
