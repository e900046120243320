#pragma once
#include <string>
#include <string_view>

#include "common/Color.h"
#include "common/Vec3.h"
#include "content/PartLook.h"
#include "host/core/GameObject.h"
#include "host/view/PrimitiveShape.h"

// Small steps that every scene builder repeats: named children, paths of children, placed objects and visible
// parts.
namespace scene_parts {

// A new child of `parent` at its origin.
host::GameObject& child(host::GameObject& parent, std::string name);
// A new child placed at `localPosition` with `localEuler` degrees and `localScale`.
host::GameObject& placedChild(host::GameObject& parent, std::string name, Vec3 localPosition, Vec3 localEuler = {},
                              Vec3 localScale = Vec3::one());
// The object at `path` ("a/b/c") below `top`, creating the parts that are missing.
host::GameObject& path(host::GameObject& top, std::string_view path);
// Makes `object` visible as `shape` in `color`, sized by the object's scale.
void show(host::GameObject& object, host::PrimitiveShape shape, Color color);
// A visible leaf child as `look` describes it; its scale makes the primitive `look.size` big.
host::GameObject& part(host::GameObject& parent, std::string name, const PartLook& look);
// A copy of the held template `source` under `parent`, moved to `localPosition`.
host::GameObject& copyOf(const host::GameObject& source, host::GameObject& parent, Vec3 localPosition);

}  // namespace scene_parts
