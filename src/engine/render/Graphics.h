/// Drawing: whole frames, single cameras and blits. Without a graphics device nothing is drawn, and nothing fails.
#pragma once

#include "engine/render/DrawCall.h"
#include "engine/render/RenderTexture.h"

namespace Engine {

class Camera;

struct FrameStatistics {
    int cameras = 0;
    int drawCalls = 0;
    int triangles = 0;
    /// Views that started from their still scenery with the next view's first still layers laid over it.
    int overlaidViews = 0;
};

namespace Graphics {

/// Draws every enabled camera: into its target if it has one, else into `screen`.
void DrawFrame(RenderTexture& screen);
/// Whether no camera that draws to the screen has a post effect enabled, which would read back what it drew.
bool CanDrawIntoWindow();
/// Draws every enabled camera as `DrawFrame` does, those without a target straight into the window's back buffer, of
/// this size in pixels, which `CanDrawIntoWindow` must allow. A frame that draws nothing into the window does not clear
/// it (`GlDevice::ClearWindowNow`).
void DrawFrameIntoWindow(int width, int height);
/// What was drawn since the last frame began.
const FrameStatistics& Statistics();
/// Has every camera let go of the pictures of what kept still in its view, so that the next frame is drawn whole, as
/// one is while the camera and everything in the view move.
void ForgetStillDrawing();
/// Whether frames start from the pictures of what kept still where the processor draws (the default). Off, a frame is
/// drawn call by call, as it is on a graphics card, and the pictures are kept as they were for the frames after it:
/// a test compares the two.
void DrawFromStillPictures(bool on);

/// Draws the cameras that have no target into `target`, as they would draw to a screen of its size.
void DrawScreenCameras(RenderTexture& target);
/// Draws one camera, enabled or not, with its post effects.
void DrawCamera(const Camera& camera, RenderTexture& target);
/// What the camera would draw, culled and in order. The camera keeps the list until its next view is collected, and
/// the calls point into renderers, so it is read before anything else changes.
const DrawList& Collect(const Camera& camera, float aspect);
/// The frame in which a view was last collected; 0 before the first.
uint64_t LastViewedFrame();
/// Whether frames are being drawn: a view was collected in this frame or the one before. Tests and journeys, which
/// step the world without drawing, see every renderer as near a view and showing large.
bool AreFramesViewed();

/// Compiles the known shaders now, which spares the frames that first use them most of that time.
void WarmUpShaders();
/// Gives the device the picture now, which spares the frame that first draws it the upload.
void Upload(const Texture& texture);

/// Stretches `source` over the whole of `destination`.
void Blit(const Texture& source, RenderTexture& destination);
/// The same through a pass of a material, which is given `source` as its main texture.
void Blit(const Texture& source, RenderTexture& destination, const Material& material, int pass = 0);
/// Copies a frame into the window's back buffer, pixel for pixel.
void Present(const RenderTexture& frame);
/// Waits until a software driver has drawn what it was given; a graphics card is left to get on with its work. Such a
/// driver takes a scene of a megabyte and more for each drawing that it is handed while it still draws the ones before,
/// and keeps them all for as long as the device lasts, so drawings into textures that come in a burst, as the faces do
/// that a dance round paints as it loads, are best drawn one at a time.
void FinishSoftwareDrawing();

}  // namespace Graphics
}  // namespace Engine
