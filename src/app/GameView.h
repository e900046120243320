#pragma once
#include "app/RgbaImage.h"
#include "app/SceneCollector.h"
#include "app/SceneDrawList.h"
#include "app/SceneRenderer.h"
#include "app/UiRenderer.h"

class Platform;
class StoreNotice;

namespace host {
class Engine;
}

// One frame's picture: the 3D view through the main camera (the scenes bring their own ground and land), then the UI
// over it.
class GameView {
public:
    explicit GameView(Platform& platform);

    void draw(host::Engine& engine);
    // Draws `notice` over the UI from now on.
    void showNotice(StoreNotice& notice) { notice_ = &notice; }
    // Waits until the drawing is done (benchmarks).
    static void finish();
    RgbaImage capture() const;
    std::size_t lastInstanceCount() const { return list_.instanceCount(); }

private:
    void drawScene(host::Engine& engine, int pixelWidth, int pixelHeight);

    Platform& platform_;
    SceneCollector collector_;
    SceneDrawList list_;
    SceneRenderer sceneRenderer_;
    UiRenderer uiRenderer_;
    StoreNotice* notice_ = nullptr;
};
