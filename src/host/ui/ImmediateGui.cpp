/*
 * Looks up an engine's label module, creating it on first request, and appends labels to the list
 * that draw() empties.
 */
#include "host/ui/ImmediateGui.h"
#include <memory>
#include "host/core/Engine.h"

namespace host {

ImmediateGui& ImmediateGui::of(Engine& engine) {
    if (ImmediateGui* existing = engine.module<ImmediateGui>()) return *existing;
    return engine.addModule(std::make_unique<ImmediateGui>());
}

void ImmediateGui::label(Rect rect, std::string text, LabelStyle style) {
    labels_.push_back({rect, std::move(text), style});
}

}  // namespace host
