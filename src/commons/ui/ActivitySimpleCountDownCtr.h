/// The one-second beat by which the activity windows count their time down. Each user keeps its own time left and
/// takes the seconds since the last beat, always 1, in its handler:
///
///     mCountDownCtr->CountDownEvent.Add(Bind(this, &UI_X::RefreshCountDown));
///     mCountDownCtr->Init();
#pragma once

#include "core/Game.h"
#include "engine/base/CallbackList.h"
#include "engine/scene/Component.h"
#include "engine/scene/Metronome.h"

namespace Modules::UI {

class ActivitySimpleCountDownCtr final : public Component {
    REFLECTED(ActivitySimpleCountDownCtr, Component)

public:
    /// Starts the beat afresh, a second from now. There is only ever one beat, however often it is started.
    void Init();
    /// Goes on beating, a second from now.
    void StartCountDown();
    /// Keeps the handlers.
    void StopCountDown();
    bool IsCounting() const;

    /// A handler added twice is called once.
    CallbackList<int32_t> CountDownEvent;

private:
    void OnUpdate() override;

    Metronome m_beat;
};

}  // namespace Modules::UI
