/*
 * Draws the scene through the main camera and then the UI over it. The scene is collected into a
 * draw list that is kept between frames, while the UI items are gathered anew each time. The 3D
 * pass works in drawable pixels; the UI pass also gets the logical screen size its items are laid
 * out in.
 */
#include "app/GameView.h"

#include "app/FrameCapture.h"
#include "app/Gl.h"
#include "app/Platform.h"
#include "app/StoreNotice.h"
#include "app/UiCollector.h"
#include "app/ViewFrustum.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/view/Camera.h"
#include "host/view/Screen.h"

GameView::GameView(Platform& platform) : platform_(platform), uiRenderer_(platform) {}

void GameView::draw(host::Engine& engine) {
    const Platform::Size pixels = platform_.drawableSize();
    drawScene(engine, pixels.width, pixels.height);
    const host::Screen& screen = host::Screen::of(engine);
    std::vector<UiItem> items = UiCollector::collect(engine.scene());
    // Added after the scene's own items, so the notice ends up on top of them.
    if (notice_) notice_->addItems(items, screen.width(), screen.height());
    uiRenderer_.draw(items, screen.width(), screen.height(), pixels.width, pixels.height);
}

void GameView::drawScene(host::Engine& engine, int pixelWidth, int pixelHeight) {
    const host::Camera* camera = host::Camera::main(engine.scene());
    if (!camera) {
        // Without a camera nothing is drawn, and the instance count must not keep the previous
        // frame's value.
        list_.clear();
        sceneRenderer_.clear(pixelWidth, pixelHeight);
        return;
    }
    const Vec3 eye = camera->transform().position();
    const Mat4 projection = camera->projectionMatrix();
    // Pixels covered by one unit at distance 1: a 90 degree vertical view has 1 in the matrix, so
    // a picture 1080 pixels high gives 540.
    const float focalPixels = static_cast<float>(pixelHeight) * 0.5f * projection.at(1, 1);
    const SceneRenderer::View view{projection * camera->viewMatrix(), eye, focalPixels};
    const ViewFrustum frustum(view.viewProjection);
    sceneRenderer_.beginFrame(pixelWidth, pixelHeight);
    collector_.collect(engine.scene(), engine.time(), list_, &frustum);
    sceneRenderer_.draw(list_, view, pixelWidth, pixelHeight);
}

void GameView::finish() { glFinish(); }

// Call it after draw and before the buffers are swapped.
RgbaImage GameView::capture() const {
    const Platform::Size pixels = platform_.drawableSize();
    return FrameCapture::read(pixels.width, pixels.height);
}
