#include "host/ui/ImmediateGui.h"

namespace host {
namespace {
std::vector<ImmediateGui::Label>& collected() {
    static std::vector<ImmediateGui::Label> labels;
    return labels;
}
}  // namespace

void ImmediateGui::label(Rect rect, std::string text, LabelStyle style) {
    collected().push_back({rect, std::move(text), style});
}

const std::vector<ImmediateGui::Label>& ImmediateGui::labelsThisFrame() { return collected(); }

void ImmediateGui::beginFrame() { collected().clear(); }

}  // namespace host
