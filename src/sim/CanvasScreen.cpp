/*
 * Tells whether a named screen is open from references cached per scene load; open() refreshes
 * them when the engine's load count has changed.
 */
#include "sim/CanvasScreen.h"

#include <utility>

#include "host/core/Engine.h"
#include "host/core/GameObject.h"

CanvasScreen::CanvasScreen(host::Engine& engine, std::string name) : engine_(engine), name_(std::move(name)) {}

host::GameObject* CanvasScreen::open() {
    if (load_ != engine_.loadsCompleted()) lookUp();
    // A screen under an inactive parent counts as closed, even if it is active itself.
    for (const host::Ref<host::GameObject>& screen : screens_)
        if (screen && screen->activeInHierarchy()) return screen.get();
    return nullptr;
}

void CanvasScreen::lookUp() {
    load_ = engine_.loadsCompleted();
    screens_.clear();
    for (const auto& root : engine_.scene().roots())
        if (root->name() == "Canvas")
            if (host::GameObject* screen = root->find(name_)) screens_.emplace_back(*screen);
}
