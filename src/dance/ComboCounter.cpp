/*
 * Fires the combo together with its ratio divided by the plain one, in floats to keep fractions.
 */
#include "dance/ComboCounter.h"

#include "core/event/IEventModule.h"
#include "dance/DanceEvents.h"

namespace Modules {

void ComboCounter::AnnounceCombo() const {
    const float factor = static_cast<float>(Ratio()) / Scoring::kPlainRatio;
    Events().FireNow(nullptr, DanceComboChangeEventArgs::Create(m_combo, factor));
}

}  // namespace Modules
