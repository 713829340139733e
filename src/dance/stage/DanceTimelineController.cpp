/*
 * Loads up to two films, each a timeline with a rig of cameras, and lets them drive the round's
 * camera. `Init` must finish first; `AddShowTimeTrack` then nests the show-time film in the
 * dance's own timeline, and `SetVirtualCameraLookAt` aims the cameras at the leader. `BeginCamera`
 * and `EndCamera` bracket the time in which the timeline may hold the camera. The camera's own
 * settings are saved in `Init` and put back whenever the operator is switched off in that time.
 */
#include "dance/stage/DanceTimelineController.h"

#include "character/Player.h"
#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerSwitches.h"
#include "core/module/ClientSystemManager.h"
#include "core/utility/Strings.h"
#include "dance/DanceLoaders.h"
#include "engine/animation/Timeline.h"
#include "engine/assets/RecordFormat.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/reflect/Class.h"
#include "engine/render/Camera.h"
#include "resources/LoadTogether.h"
#include "resources/loaders/AnimationLoaders.h"
#include "resources/loaders/DataLoaders.h"
#include "scene/camera/VirtualCameraData.h"

namespace Modules {
namespace {

constexpr std::string_view kShowTimePrefix = "showtimeCamera";
/// Above that of the dance's own cameras.
constexpr int kShowTimePriority = 20;

const AssetFormat kFormat = RecordFormat<TimelineDataName>(".names");

struct ShowTimeNames {
    std::string timeline;
    std::string rig;
};

// Only a name with the prefix and a readable number after it counts: "showtimeCamera3" goes with
// the rig "showtimeVC_3". When there is none, the round has no show-time film.
std::optional<ShowTimeNames> PickShowTime(const std::vector<std::string>& names) {
    std::vector<ShowTimeNames> choices;
    for (const std::string& name : names) {
        if (!name.starts_with(kShowTimePrefix)) continue;
        const auto number = TryParse<int>(name.substr(kShowTimePrefix.size()));
        if (number) choices.push_back({name, "showtimeVC_" + std::to_string(*number)});
    }
    if (choices.empty()) return std::nullopt;
    return choices[Random::Shared().Range(0, static_cast<int>(choices.size()))];
}

/// Moves the shots so that the first starts at 0, and gives the length of them all.
double StartAtZero(std::vector<CameraTrack>& tracks) {
    // Gaps between shots are kept: shots at 12 to 15 and 16 to 20 seconds move to 0 and 4, and the
    // result is 8.
    double first = std::numeric_limits<float>::max();
    double last = 0;
    for (const CameraTrack& track : tracks) {
        for (const Shot& shot : track.shots) {
            first = std::min(first, shot.start);
            last = std::max(last, shot.End());
        }
    }
    for (CameraTrack& track : tracks) {
        for (Shot& shot : track.shots) shot.start -= first;
    }
    return last - first;
}

// Each camera looks at the bone that its own data names, and one without data keeps its target.
// Without a `priority`, the cameras keep the one they have.
void Aim(const std::vector<Handle<ShotCamera>>& cameras, const Player& leader, std::optional<int> priority) {
    for (const Handle<ShotCamera>& camera : cameras) {
        if (!camera) continue;
        if (const auto data = camera->GetNode().GetComponent<VirtualCameraData>()) {
            camera->lookAt = leader.GetBone(data->lookatTarget);
        }
        if (priority) camera->priority = *priority;
    }
}

}  // namespace

REFLECT(TimelineDataName);

DanceTimelineController::DanceTimelineController() = default;
DanceTimelineController::~DanceTimelineController() = default;

Routine DanceTimelineController::Init(std::string musicName, Handle<Camera> camera) {
    ca = camera;
    cameraCB = ca->GetNode().GetOrAddComponent<CameraOperator>();
    // Taken before a timeline can move the camera, since these are the values that
    // `RefreshDefaultCameraValue` puts back.
    SaveDefaultCameraValue();

    nameAsset = MakeOwned<NormalAssetBundleItem>("timeline/timelinedataname.u");
    co_await Loaded({nameAsset.get()});
    const auto list = std::dynamic_pointer_cast<TimelineDataName>(nameAsset->AssetObj);
    // A list that is missing or of another type counts as empty, which leads to the default film
    // and no show-time one.
    const std::vector<std::string> names = list ? list->Names : std::vector<std::string>();

    if (const auto showTime = PickShowTime(names)) {
        co_await LoadFilm(&m_showTime, showTime->timeline, showTime->rig, "ShowTime_Timeline");
        // `AddShowTimeTrack` needs this length to fit the film into a show time.
        if (m_showTime.player) showtimeDuration = StartAtZero(m_showTime.player->Tracks());
    }
    // A listed song uses its own name for both the timeline and the rig; the two defaults likewise
    // go together.
    const bool hasOwn = std::ranges::count(names, musicName) != 0;
    co_await LoadFilm(&m_dance, hasOwn ? musicName : "defaultDanceCamera", hasOwn ? musicName : "defaultVC",
                      "Timeline");
}

// The names are held by value, so they stay valid across the wait. `film` is only pointed to and
// has to stay in place until the routine ends.
Routine DanceTimelineController::LoadFilm(Film* film, std::string timelineName, std::string rigName,
                                          std::string nodeName) {
    film->timelineAsset = MakeOwned<PlayableAssetBundleItem>(timelineName);
    film->rigAsset = MakeOwned<VirtualCameraAssetBundleItem>(rigName);
    co_await Loaded({film->timelineAsset.get(), film->rigAsset.get()});
    // With either half missing, `player` and `rig` both stay empty, and `player` is what the later
    // steps test.
    if (!film->timelineAsset->playableAsset || !film->rigAsset->Template) co_return;

    film->player = Node::Create(nodeName).AddComponent<TimelinePlayer>();
    film->player->Load(*film->timelineAsset->playableAsset);
    film->rig = film->rigAsset->Template->Instantiate();
    film->rig->SetLocalPosition(Vec3(0));
    for (Node* child : film->rig->Children()) {
        if (const Handle<ShotCamera> camera = child->GetComponent<ShotCamera>()) film->vcList.push_back(camera);
    }
    BindShots(*film);
}

void DanceTimelineController::BindShots(const Film& film) const {
    for (CameraTrack& track : film.player->Tracks()) {
        track.output = cameraCB;
        for (Shot& shot : track.shots) {
            // Shots find their cameras by node name, so the names in the timeline and the rig have
            // to agree. A shot without a node is logged, and the rest are still bound.
            if (const Handle<Node> node = film.rig->Find(shot.name)) {
                shot.camera = node->GetComponent<ShotCamera>();
            } else {
                Log::Info("缺少对应的virtualcamera={}", shot.name);
            }
        }
    }
}

void DanceTimelineController::AddShowTimeTrack(float begin, float end) {
    const double length = end - begin;
    // Leaves out an empty or reversed span, which also keeps the division below from meeting zero.
    if (!m_dance.player || length <= 0) return;
    // The last value is how much of the show-time film goes by per second of music: 12 seconds of
    // film in a show time from 40 to 48 give 1.5.
    m_dance.player->Nest(m_showTime.player, begin, length, showtimeDuration / length);
}

void DanceTimelineController::SetVirtualCameraLookAt(const Player& leader) {
    Aim(m_dance.vcList, leader, std::nullopt);
    Aim(m_showTime.vcList, leader, kShowTimePriority);
}

void DanceTimelineController::BeginCamera() {
    // Set first, since `ChangeVirtualCameraState` does nothing until the camera has begun.
    isBegin = true;
    if (m_dance.player) m_dance.player->Play();
    // The switch is passed on inverted: while it reads open, the operator is disabled and the
    // camera stands at its own settings.
    ChangeVirtualCameraState(
        !Clients().CPlayer().Switches().IsOpenPlayerSwitch(EPlayerSwitch::EPlayerSwitch_DanceCameraMove));
}

void DanceTimelineController::ChangeVirtualCameraState(bool isOpen) {
    if (!isBegin || !cameraCB) return;
    // The operator is disabled before the settings return, so that it does not write over them.
    // The timeline itself is neither paused nor rewound here.
    cameraCB->SetEnabled(isOpen);
    if (!isOpen) RefreshDefaultCameraValue();
}

void DanceTimelineController::EndCamera() {
    if (m_dance.player) m_dance.player->Stop();
    // Has to come before `isBegin` is cleared, or it would return early and leave the camera where
    // the last shot put it.
    ChangeVirtualCameraState(false);
    isBegin = false;
}

void DanceTimelineController::Destroy() {
    // Frees the camera while the films still exist. If nothing has begun, the camera is not
    // touched.
    EndCamera();
    for (Film* film : {&m_dance, &m_showTime}) {
        // The nodes are destroyed before the film is emptied, which lets go of the assets that
        // they were made from.
        if (film->player) film->player->GetNode().Destroy();
        if (film->rig) film->rig->Destroy();
        *film = {};
    }
    nameAsset.reset();
}

void DanceTimelineController::SaveDefaultCameraValue() {
    defaultPos = ca->GetNode().LocalPosition();
    defaultQua = ca->GetNode().LocalRotation();
    defaultFOV = ca->fieldOfView;
    defaultCaNear = ca->nearPlane;
    defaultCaFar = ca->farPlane;
}

void DanceTimelineController::RefreshDefaultCameraValue() {
    ca->GetNode().SetLocalPosition(defaultPos);
    ca->GetNode().SetLocalRotation(defaultQua);
    ca->fieldOfView = defaultFOV;
    ca->nearPlane = defaultCaNear;
    ca->farPlane = defaultCaFar;
}

}  // namespace Modules
