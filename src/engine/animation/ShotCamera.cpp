/*
 * Works out where a shot's camera stands, looks and zooms at a given progress, and lets an
 * operator put the best such view of a frame on its node and camera.
 */
#include "engine/animation/ShotCamera.h"

#include "engine/reflect/Class.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"

namespace Engine {

CameraView CameraView::Blend(const CameraView& from, const CameraView& to, float share) {
    return {Lerp(from.position, to.position, share), glm::slerp(from.rotation, to.rotation, Clamp01(share)),
            Lerp(from.fieldOfView, to.fieldOfView, share)};
}

REFLECT(ShotCamera);

CameraView ShotCamera::View(float progress) {
    const Vec3 position = GetNode().Position() + DollyOffset(progress);
    const Quat facing = lookAt ? LookRotation(Aim() - position) : GetNode().Rotation();
    // Roll is applied first, about the camera's own forward axis, so it tilts the picture without
    // moving the aim.
    return {position, facing * AngleAxis(roll, kForward), fieldOfView + zoom * progress};
}

Vec3 ShotCamera::DollyOffset(float progress) const {
    // Asked for in every frame of a shot, so the working points are kept.
    thread_local std::vector<Vec3> points;
    points.assign(1, Vec3(0));
    points.insert(points.end(), dolly.begin(), dolly.end());
    // Each pass mixes neighbours and drops a point until one is left. Offsets (2, 0, 0) and (2, 2,
    // 0) at progress 0.5 give (1, 0, 0) and (2, 1, 0), then (1.5, 0.5, 0).
    for (; points.size() > 1; points.pop_back()) {
        for (size_t i = 0; i + 1 < points.size(); ++i) points[i] = Lerp(points[i], points[i + 1], progress);
    }
    return points.front();
}

Vec3 ShotCamera::Aim() {
    const Vec3 target = lookAt->Position() + lookOffset;
    // A frame without aiming means the shot was away, so the aim jumps to its target instead of
    // sweeping over from an old place.
    const bool isCut = !m_aimedInFrame || *m_aimedInFrame + 1 < Time::Frame();
    m_aim = isCut || lookLag <= 0 ? target : Lerp(m_aim, target, 1 - std::exp(-Time::Delta() / lookLag));
    m_aimedInFrame = Time::Frame();
    return m_aim;
}

REFLECT(CameraOperator);

void CameraOperator::Offer(const CameraView& view, int priority) {
    if (std::exchange(m_offerFrame, Time::Frame()) != Time::Frame()) m_bestPriority.reset();
    // An empty best priority compares as not greater, so the first offer of a frame passes.
    if (!IsRunning() || priority < m_bestPriority) return;
    m_bestPriority = priority;
    GetNode().SetPosition(view.position);
    GetNode().SetRotation(view.rotation);
    if (const Handle<Camera> camera = GetNode().GetComponent<Camera>()) camera->fieldOfView = view.fieldOfView;
}

}  // namespace Engine
