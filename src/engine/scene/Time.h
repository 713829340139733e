/// The game's clocks. They move only when the world is stepped, so a test decides how fast time passes.
#pragma once

#include <cstdint>

namespace Engine::Time {

inline constexpr float kFixedStep = 0.02f;

/// Scaled seconds that this frame lasts; a long stall counts as a third of a second.
float Delta();
/// Scaled seconds since the world began.
double Now();

float RealDelta();
double RealNow();

/// Frames stepped so far, the running one included.
uint64_t Frame();

float Scale();
void SetScale(float scale);

/// Seconds since 1970 in UTC: the system's clock when the world began, plus the real time since.
double UnixNow();

/// Begins a frame. Only the world calls this.
void Advance(double realSeconds);

}  // namespace Engine::Time
