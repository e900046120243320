#pragma once
#include <string>
#include <vector>

#include "host/core/Ref.h"

namespace host {
class Engine;
class GameObject;
}  // namespace host

// A screen under the scene's top-level canvases ("Canvas/<name>"), looked up once per scene load rather than every
// frame: the scenes build their screens with the scene and open one by making it active.
class CanvasScreen {
public:
    CanvasScreen(host::Engine& engine, std::string name);

    // The screen when it is open, as Scene::find("Canvas/<name>") finds it; null when none is.
    host::GameObject* open();

private:
    void lookUp();

    host::Engine& engine_;
    std::string name_;
    int load_ = -1;                                     // the scene load the screens were looked up in
    std::vector<host::Ref<host::GameObject>> screens_;  // one per canvas that has one, in scene order
};
