#include "dance/vos/VOSNoteController.h"

#include "core/audio/AudioManager.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/settings/SettingManager.h"
#include "dance/ClientDance.h"
#include "dance/DanceBase.h"
#include "dance/DanceEvents.h"
#include "dance/IDanceModule.h"
#include "dance/vos/UI_DanceVOS.h"
#include "dance/vos/UI_VOS_Notes.h"
#include "dance/vos/VOSEvents.h"
#include "data/tables/Config_t_dance_vos.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Atlas.h"
#include "resources/loaders/ModelLoaders.h"
#include "ui/window/UIManager.h"

namespace Modules {
namespace {

using namespace UI;

constexpr float kDefaultFallSpeed = 2;
/// In interface units.
constexpr float kShortestSwipe = 100;

Handle<VOSNoteController>& Current() {
    static Handle<VOSNoteController> current;
    return current;
}

}  // namespace

// ---- The pools

VOSNoteManager::VOSNoteManager(Templates templates)
    : templates(std::move(templates)),
      vosEffectAsset(MakeOwned<EffectAssetBundleItem>(EffectAssetBundleHelp::Subfolder_UI_Dance, "UIFX_Boom_VOS")),
      doubleLineAsset(MakeOwned<EffectAssetBundleItem>(EffectAssetBundleHelp::Subfolder_UI_Dance, "UIFX_DoubleLine")) {}

VOSNoteManager::~VOSNoteManager() = default;

void VOSNoteManager::LoadEffects(Action<> callback) {
    loadFinishCallback = std::move(callback);
    totalEffectCount = 2;
    loadEffectCount = 0;
    vosEffectAsset->Load(Bind(this, &VOSNoteManager::loadEffectCallback));
    doubleLineAsset->Load(Bind(this, &VOSNoteManager::loadEffectCallback));
}

/// The round goes on without an effect that cannot be loaded.
void VOSNoteManager::loadEffectCallback() {
    if (++loadEffectCount != totalEffectCount) return;
    if (vosEffectAsset->Template)
        templates.channelEffect = vosEffectAsset->Template->Root();
    else
        Log::Error("The key-channel mode has no key effects");
    if (doubleLineAsset->Template)
        templates.doubleLine = doubleLineAsset->Template->Root();
    else
        Log::Error("The key-channel mode has no link for its doubles");
    const Action<> finished = loadFinishCallback;
    finished();
}

void VOSNoteManager::SetSkin(uint16_t id, const std::shared_ptr<Atlas>& atlas) {
    skinID = id;
    skinAtlas = atlas;
}

template <class Widget>
Widget& VOSNoteManager::Take(std::deque<Handle<Widget>>& pool, const Handle<Node>& original, Node& parent) {
    while (!pool.empty()) {
        const Handle<Widget> widget = pool.front();
        pool.pop_front();
        if (widget) return *widget;
    }
    if (!original) throw Error("a key-channel note has no template");
    Node& node = InstantiateInactive(*original, parent);
    node.SetLocalScale(Vec3(1));
    // Seen by the camera that draws the notes, effects included.
    node.SetLayerOfTree(parent.Layer());
    made.emplace_back(node);
    Widget& widget = *node.GetComponent<Widget>();
    widget.ResetSkin(skinID, skinAtlas);
    return widget;
}

UI_VOS_Single& VOSNoteManager::GetSingleNote(Node& parent) {
    return Take(singleNotePools, templates.single, parent);
}
UI_VOS_Double& VOSNoteManager::GetDoubleNote(Node& parent) {
    return Take(doubleNotePools, templates.doubleNote, parent);
}
UI_VOS_Long& VOSNoteManager::GetLongNote(Node& parent) {
    return Take(longNotePools, templates.longStart, parent);
}
UI_VOS_Note& VOSNoteManager::GetNote(Node& parent) {
    return Take(notePools, templates.longPiece, parent);
}
UI_VOS_Slider& VOSNoteManager::GetSliderNote(Node& parent) {
    return Take(sldierNotePools, templates.slider, parent);
}

void VOSNoteManager::RecycleSingleNote(UI_VOS_Single& widget) {
    const VOSNotePtr note = widget.Note();
    widget.GetNode().SetActive(false);
    widget.Clear();
    if (!note) return;
    if (note->Type == eVOSNoteType::滑键) {
        sldierNotePools.emplace_back(static_cast<UI_VOS_Slider&>(widget));
    } else if (note->IsLong()) {
        if (note->longNoteType == eVOSLongType::Start) {
            longNotePools.emplace_back(static_cast<UI_VOS_Long&>(widget));
        } else {
            notePools.emplace_back(static_cast<UI_VOS_Note&>(widget));
        }
    } else if (note->IsDouble()) {
        doubleNotePools.emplace_back(static_cast<UI_VOS_Double&>(widget));
    } else {
        singleNotePools.emplace_back(widget);
    }
}

void VOSNoteManager::Destroy() {
    vosEffectAsset.reset();
    doubleLineAsset.reset();
    for (const Handle<Node>& node : made) {
        if (node) node->Destroy();
    }
    made.clear();
    singleNotePools.clear();
    doubleNotePools.clear();
    longNotePools.clear();
    notePools.clear();
    sldierNotePools.clear();
}

// ---- The controller

Handle<VOSNoteController> VOSNoteController::Instance() {
    return Current();
}

VOSNoteController::VOSNoteController() {
    Current() = this;
}

VOSNoteController::~VOSNoteController() = default;

UI_DanceVOS* VOSNoteController::Window() const {
    return vosWnd.Get();
}

void VOSNoteController::Init(DanceBase& dance, const MusicData& musicData, const VOSMusicData& vosMusicData,
                             VOSNoteManager& notePool, DanceDifficultyLevel difficulty, Action<> onEndDance,
                             bool guide) {
    m_dance = dance;
    isGuide = guide;
    for (const eVOSChannel channel : {eVOSChannel::A, eVOSChannel::B, eVOSChannel::C, eVOSChannel::D}) {
        dicBtnChannel[channel] = {.channel = channel};
    }
    OnEndDanceCallback = std::move(onEndDance);
    NotePool = notePool;

    vosWnd = UIManager::GetUIWnd(UIFlag::ui_dance_vos).As<UI_DanceVOS>();
    UI_DanceVOS* window = Window();
    if (!window) throw Error("the key-channel window is not open");
    window->GetNode().SetActive(true);
    window->OnCreateRankFx(notePool);
    noteRoot = window->NoteRoot();

    oneBeatTime = musicData.OneBeatTime();
    bpm = musicData.BPM;
    noteLeadTime = VOSChart::LeadTimeOfStored(SettingManager::Instance().GetVosFallSpeed(kDefaultFallSpeed));
    musicEndTime = musicData.EndTime();

    m_chart.emplace(musicData, vosMusicData, difficulty, noteLeadTime);
    noteQueue.assign(m_chart->totalNote.begin(), m_chart->totalNote.end());
    rankLinkQueue = m_chart->rankLinkQueue;
    showUITime = m_chart->showUITime;
    isShowUI = false;

    const Config_t_dance_vos& table = *Config_t_dance_vos::Instance();
    m_scoring.emplace(table.First(), table.ComboRank(), m_chart->totalNote);
    m_scoring->onJudged = Bind(this, [](eNoteJudgeLevel level) { Dances().CheckDanceResult(level); });
    m_scoring->onEffects = Bind(this, &VOSNoteController::ShowEffects);
    m_scoring->onRoundScore = Bind(this, [](const Network::GameMsg_C2S_SyncRoundScore& score) {
        Clients().CDance().SendMsgSyncDanceScore(score);
    });
    Dances().set_TotalDanceRound(static_cast<int32_t>(m_scoring->TotalComboNum()));

    // Every show time gets its cameras, the first one too.
    for (const VOSChart::ShowTimeWindow& window : m_chart->ShowTimePoints()) {
        dance.AddShowTimePoint(window.begin, window.end);
    }
    if (!rankLinkQueue.empty()) nextLinkNote = rankLinkQueue.front(), rankLinkQueue.pop_front();
    if (!noteQueue.empty()) nextNote = noteQueue.front(), noteQueue.pop_front();
}

void VOSNoteController::Update(float audioTime) {
    if (danceState != DanceModelState::Dancing || !m_chart) return;
    sourceTime = audioTime;
    if (audioTime != 0) isBeginMusic = true;

    if (!isShowUI && audioTime > showUITime) {
        isShowUI = true;
        Events().FireNow(this, OnVosShowUIEventArgs::Create(true));
    }
    while (nextNote && sourceTime >= nextNote->DisplayTime) {
        if (nextNote->NoteType == eNoteType::Normal || nextNote->NoteType == eNoteType::Critical) CreateNextNote();
        nextNote = nullptr;
        if (!noteQueue.empty()) nextNote = noteQueue.front(), noteQueue.pop_front();
    }
    if (nextLinkNote && sourceTime >= nextLinkNote->DisplayTime) {
        if (nextLinkNote->Type == eVOSNoteType::Critical) {
            Events().Fire(this, ShowDanceFontEventArgs::Create(ShowDanceFontEventArgs::eDanceFontType::SuperChallenge));
        } else if (nextLinkNote->Type == eVOSNoteType::ShowTime) {
            BeginShowTime(*nextLinkNote);
        }
        nextLinkNote = nullptr;
        if (!rankLinkQueue.empty()) nextLinkNote = rankLinkQueue.front(), rankLinkQueue.pop_front();
    }
    // The clock stands still once the music is over, so nothing that is still to come will ever come.
    const bool isMusicOver = m_dance && m_dance->IsMusicOver();
    if ((!nextLinkNote || isMusicOver) && isBeginMusic &&
        (sourceTime == 0 || sourceTime >= musicEndTime || isMusicOver)) {
        return EndDance();
    }
    if (isShowtime && sourceTime >= showtimeEndTime) EndShowTime();

    for (const Handle<UI_VOS_Single>& widget : uiNoteList) {
        if (!widget) continue;
        widget->UpdateNote(sourceTime, noteLeadTime);
        if (widget->Note()->Type == eVOSNoteType::长键) {
            if (widget->Note()->longNoteType == eVOSLongType::Start)
                CheckLongNoteState(static_cast<UI_VOS_Long&>(*widget));
        }
        if (widget->IsHide(sourceTime)) uiRemoveList.push_back(widget);
    }
    for (const Handle<UI_VOS_Single>& widget : uiRemoveList) {
        if (!widget) continue;
        if (widget->Note()->IsLong()) {
            if (UI_DanceVOS* window = Window()) window->SetPressFxShow(int(widget->CurrentChannel), false, true);
        } else {
            calcNoteScore(*widget, widget->judgeLevel, false);
        }
        std::erase(uiNoteList, widget);
    }
    for (const Handle<UI_VOS_Single>& widget : std::exchange(uiRemoveList, {})) {
        if (widget && NotePool) NotePool->RecycleSingleNote(*widget);
    }
}

void VOSNoteController::calcNoteScore(UI_VOS_Single& widget, eNoteJudgeLevel rank, bool isLongEnd) {
    if (m_scoring) m_scoring->calcNoteScore(*widget.Note(), widget.CurrentChannel, rank, isLongEnd, sourceTime);
}

void VOSNoteController::ShowEffects(const VOSNote& note, eVOSChannel channel, eNoteJudgeLevel rank, bool isOpenCrit) {
    UI_DanceVOS* window = Window();
    if (!window) return;
    window->ShowRankEffect(int(channel), rank);
    const bool isHit = rank != eNoteJudgeLevel::Miss;
    if (note.IsLong()) {
        if (isHit) window->SetPressFxShow(int(channel), isOpenCrit, false);
        return;
    }
    if (note.doubleNoteType == eVOSDoubleType::Head) window->ShowRankEffect(int(note.doubleOtherChannel), rank);
    if (!isHit) return;
    window->SetHitFxShow(int(channel), isOpenCrit);
    if (note.IsDouble()) window->SetHitFxShow(int(note.doubleOtherChannel), isOpenCrit);
}

void VOSNoteController::CreateNextNote() {
    if (!NotePool || !noteRoot) return;
    const VOSNotePtr& note = nextNote;
    const auto noteAt = [&](int16_t index) -> VOSNotePtr {
        return index >= 0 && index < std::ssize(m_chart->totalNote) ? m_chart->totalNote[index] : nullptr;
    };
    UI_VOS_Single* widget = nullptr;
    if (note->Type == eVOSNoteType::滑键) {
        widget = &NotePool->GetSliderNote(*noteRoot);
        widget->Init(note, curDepth);
    } else if (note->IsLong()) {
        if (note->longNoteType == eVOSLongType::None) return;
        if (note->longNoteType == eVOSLongType::Start) {
            UI_VOS_Long& start = NotePool->GetLongNote(*noteRoot);
            start.Init(note, curDepth);
            start.InitLongLine(noteAt(note->nextIndex), noteAt(note->endIndex));
            widget = &start;
        } else {
            UI_VOS_Note& piece = NotePool->GetNote(*noteRoot);
            piece.Init(note, curDepth);
            Handle<UI_VOS_Long> start;
            for (const Handle<UI_VOS_Single>& live : uiNoteList) {
                if (live && live->Note()->IsLongStart() && live->Note()->startNote == note->startNote) {
                    start = static_cast<UI_VOS_Long&>(*live);
                    break;
                }
            }
            piece.InitLongLine(noteAt(note->nextIndex), noteAt(note->endIndex), start);
            widget = &piece;
        }
    } else if (note->Type == eVOSNoteType::单键) {
        if (note->doubleNoteType == eVOSDoubleType::End) return;
        if (note->doubleNoteType == eVOSDoubleType::Head) {
            UI_VOS_Double& pair = NotePool->GetDoubleNote(*noteRoot);
            pair.Init(note, curDepth);
            pair.InitDouble(NotePool->templates.doubleLine);
            widget = &pair;
        } else {
            widget = &NotePool->GetSingleNote(*noteRoot);
            widget->Init(note, curDepth);
        }
    }
    if (!widget) return;
    uiNoteList.emplace_back(*widget);
    curDepth -= 2;
    const bool isHinted = note->Type == eVOSNoteType::单键 || note->IsLongStart();
    if (isGuide && isHinted) Events().FireNow(this, OnVosGuideCreateNoteEventArgs::Create(note, sourceTime));
}

VosBtnChannel* VOSNoteController::Key(int channel) {
    const auto found = dicBtnChannel.find(static_cast<eVOSChannel>(channel));
    return found == dicBtnChannel.end() ? nullptr : &found->second;
}

void VOSNoteController::CheckPress(int channel, bool isPress) {
    VosBtnChannel* key = Key(channel);
    if (!key) return;
    key->isPress = isPress;
    const eVOSChannel on = key->channel;
    for (const Handle<UI_VOS_Single>& widget : std::vector(uiNoteList)) {
        if (!widget) continue;
        if (widget->CheckPressRange(isPress, on, sourceTime)) {
            PlayHitSound(*widget->Note());
            return;
        }
        if (isPress && widget->IsInChannel(on) && !widget->Note()->IsLongStart()) return;
    }
}

void VOSNoteController::CheckDragOver(int channel) {
    if (VosBtnChannel* key = Key(channel)) key->isDragIn = true;
}

void VOSNoteController::CheckDragOut(int channel) {
    if (VosBtnChannel* key = Key(channel)) key->isDragIn = false;
}

void VOSNoteController::CheckOnDragStart(int channel) {
    if (VosBtnChannel* key = Key(channel)) key->dragDelta = Vec2(0);
}

void VOSNoteController::CheckOnDrag(int channel, Vec2 delta) {
    VosBtnChannel* key = Key(channel);
    if (!key) return;
    key->dragDelta += delta;
    if (glm::length(key->dragDelta) <= kShortestSwipe) return;
    const eVOSSliderDir direction = key->dragDelta.x < 0 ? eVOSSliderDir::左 : eVOSSliderDir::右;
    for (const Handle<UI_VOS_Single>& widget : std::vector(uiNoteList)) {
        if (widget && widget->CheckSliderOnDrag(key->channel, sourceTime, direction)) {
            PlayHitSound(*widget->Note());
            return;
        }
    }
}

void VOSNoteController::PlayHitSound(const VOSNote& note) {
    const char* sound = note.Type == eVOSNoteType::滑键 ? "vos_long_turn"
                        : note.IsLong()                 ? "vos_long_start"
                                                        : "vos_single";
    AudioManager::Instance().PlayAudio(sound, AudioChannel::Hit);
    if (!note.IsLongStart() || std::ranges::count(longAudioIndexList, note.noteIndex) > 0) return;
    longAudioIndexList.push_back(note.noteIndex);
    AudioManager::Instance().PlayAudio("vos_long_loop", AudioChannel::Hit, {}, true);
}

void VOSNoteController::StopLongLoop(const VOSNote& note) {
    if (std::erase(longAudioIndexList, note.noteIndex) == 0 || !longAudioIndexList.empty()) return;
    AudioManager::Instance().Stop(AudioChannel::Hit, true);
}

void VOSNoteController::CheckLongNoteState(UI_VOS_Long& widget) {
    const bool wasMissed = widget.IsMiss;
    const eVOSChannel channel = widget.CurrentChannel;
    widget.LongNoteCheckUpdate(sourceTime, dicBtnChannel);
    UI_DanceVOS* window = Window();
    if (widget.CurrentChannel != channel && window) window->SetPressFxShow(int(channel), false, true);

    const VOSNote& note = *widget.Note();
    if (widget.CurrentComboNumb != 0) {
        const float stepTime = oneBeatTime / static_cast<float>(note.Slots());
        if (sourceTime > note.PrefectTime + stepTime * static_cast<float>(widget.CurrentComboNumb) &&
            widget.CurrentComboNumb < widget.MaxComboNumb) {
            ++widget.CurrentComboNumb;
            calcNoteScore(widget, widget.IsMiss ? eNoteJudgeLevel::Miss : eNoteJudgeLevel::Perfect,
                          widget.CurrentComboNumb == widget.MaxComboNumb);
        }
    } else if (widget.IsCheck) {
        widget.CurrentComboNumb = 1;
        calcNoteScore(widget, widget.judgeLevel, widget.MaxComboNumb == 1);
    }
    if (widget.IsMiss && !wasMissed) StopLongLoop(note);
    if (widget.CurrentComboNumb == widget.MaxComboNumb) {
        StopLongLoop(note);
        ++widget.CurrentComboNumb;
        if (window) window->SetPressFxShow(int(widget.CurrentChannel), false, true);
    }
}

void VOSNoteController::BeginShowTime(const VOSNote& marker) {
    isShowtime = true;
    const float length = QuarterBeatsToSeconds(marker.Duration, bpm);
    showtimeEndTime = marker.DisplayTime + length - noteLeadTime - oneBeatTime;
    Events().FireNow(this, ChangeShowtimeStateEventArgs::Create(true, length));
}

void VOSNoteController::EndShowTime() {
    isShowtime = false;
    Events().FireNow(this, ChangeShowtimeStateEventArgs::Create(false, 0.0f));
    if (!nextNote) Events().FireNow(this, OnVosShowUIEventArgs::Create(false));
}

/// The round ends with the score as it stands: a note still in flight, or the steps that a held long note has left,
/// count for nothing. What was judged goes out in the last round before the end.
void VOSNoteController::EndDance() {
    danceState = DanceModelState::End;
    for (const Handle<UI_VOS_Single>& widget : std::exchange(uiNoteList, {})) {
        if (widget && NotePool) NotePool->RecycleSingleNote(*widget);
    }
    SendOpenRound();
    if (isShowtime) EndShowTime();
    AudioManager::Instance().Stop(AudioChannel::Hit, true);
    longAudioIndexList.clear();
    Clients().CDance().SelfTotalScore = m_scoring ? m_scoring->TotalScore() : 0;
    OnEndDanceCallback();
}

void VOSNoteController::SendOpenRound() {
    if (m_scoring) m_scoring->SendOpenRound();
}

void VOSNoteController::Destroy() {
    danceState = DanceModelState::End;
    if (Current().Get() == this) Current() = nullptr;
    uiNoteList.clear();
    uiRemoveList.clear();
    AudioManager::Instance().Stop(AudioChannel::Hit, true);
    longAudioIndexList.clear();
}

}  // namespace Modules
