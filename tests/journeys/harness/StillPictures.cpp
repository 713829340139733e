/*
 * Compares the last frame, as composed from still pictures, with a redraw of it made while those
 * pictures are switched off. The check over several frames runs the single check three times with
 * steps in between. The switch is global to the graphics layer and is turned on again right after
 * the redraw, so each check leaves it on whatever it was before. Within the tolerance nothing is
 * written; beyond it three PNGs are left and a non-fatal failure is added, so the checks after it
 * still run.
 */
#include "tests/journeys/harness/StillPictures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <tuple>

#include <fmt/format.h>

#include "engine/render/Graphics.h"
#include "engine/render/StillLayers.h"
#include "platform/Files.h"
#include "tests/support/Folders.h"

namespace Testing {
namespace {

using Engine::Color32;
using Engine::Image;

/// The most that a channel of a pixel differs between the two, where, and how many pixels differ by more than a few
/// levels, which are marked in `marks`.
struct Difference {
    int levels = 0;
    int x = 0, y = 0;
    int pixels = 0;
    Image marks;
};

// Both images must have the same size, since `other` is read at the coordinates of `one`. Alpha is
// left out of the comparison.
Difference Compare(const Image& one, const Image& other) {
    Difference worst{.marks = Image(one.Width(), one.Height(), {0, 0, 0, 255})};
    for (int y = 0; y < one.Height(); ++y) {
        for (int x = 0; x < one.Width(); ++x) {
            const Color32 a = one.At(x, y), b = other.At(x, y);
            int most = 0;
            for (const auto channel : {&Color32::r, &Color32::g, &Color32::b})
                most = std::max(most, std::abs(a.*channel - b.*channel));
            // Strictly greater, so among equal differences the first one met, row by row from y =
            // 0, keeps its place.
            if (most > worst.levels) std::tie(worst.levels, worst.x, worst.y) = std::tuple(most, x, y);
            // With a tolerance of 4, a difference of 4 raises `levels` but is neither counted nor
            // marked; 5 is both.
            if (most <= kStillPictureLevels) continue;
            ++worst.pixels;
            worst.marks.At(x, y) = {255, 255, 255, 255};
        }
    }
    return worst;
}

void Leave(const Image& image, std::string_view what, std::string_view kind) {
    const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
    Platform::WriteAtomically(ShotsFolder() / fmt::format("{}.{}.{}.png", test, what, kind), image.EncodePng());
}

}  // namespace

void DrawAsTheProcessorDoes(Player& player) {
    // A window that shows nothing, as a screen's does.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    player.samples = 1;
    player.display = Engine::Display::Window;
    player.drawsEveryFrame = true;
}

void ExpectFrameAsDrawnWhole(Player& player, std::string_view what, std::source_location caller) {
    const Image still = player.LastFrame();
    Engine::Graphics::DrawFromStillPictures(false);
    const Image whole = player.Redrawn();
    Engine::Graphics::DrawFromStillPictures(true);
    const Difference difference = Compare(still, whole);
    if (difference.levels <= kStillPictureLevels) return;
    Leave(still, what, "still");
    Leave(whole, what, "whole");
    Leave(difference.marks, what, "differences");
    // Reported at the caller's file and line, so the failure points to the check in the test and
    // not to this helper.
    ADD_FAILURE_AT(caller.file_name(), caller.line())
        << what << ": the frame drawn from the still pictures differs from the one drawn call by call by "
        << difference.levels << " levels at (" << difference.x << ", " << difference.y << ") from the bottom left, and "
        << difference.pixels << " pixels by more than " << kStillPictureLevels;
}

void ExpectFramesAsDrawnWhole(Player& player, std::string_view what, std::source_location caller) {
    ExpectFrameAsDrawnWhole(player, what, caller);
    player.Step(3);
    ExpectFrameAsDrawnWhole(player, fmt::format("{}, 3 frames on", what), caller);
    player.Step(2 * Engine::StillLayers::kSettlingFrames);
    ExpectFrameAsDrawnWhole(player, fmt::format("{}, settled", what), caller);
}

}  // namespace Testing
