#include "dance/ComboCounter.h"

#include "core/event/IEventModule.h"
#include "dance/DanceEvents.h"

namespace Modules {

void ComboCounter::AnnounceBreak() const {
    if (m_combo == 0) Events().FireNow(nullptr, DanceComboBreakEventArgs::Create());
}

void ComboCounter::AnnounceLevel() {
    if (Level() == m_announcedLevel) return;
    m_announcedLevel = Level();
    Events().FireNow(nullptr, DanceComboLevelChangeEventArgs::Create(m_announcedLevel));
}

void ComboCounter::AnnounceCombo() const {
    const float factor = static_cast<float>(Ratio()) / Scoring::kPlainRatio;
    Events().FireNow(nullptr, DanceComboChangeEventArgs::Create(m_combo, factor));
}

}  // namespace Modules
