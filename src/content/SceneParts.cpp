/*
 * Creates scene objects through the parent's own scene, so a child lands in the same scene as its
 * parent. The helpers build on each other: a visible part is a placed child with a renderer, and a
 * placed child is a plain one with its transform set.
 */
#include "content/SceneParts.h"

#include "host/core/Scene.h"
#include "host/view/MeshRenderer.h"

namespace scene_parts {

host::GameObject& child(host::GameObject& parent, std::string name) {
    return parent.scene().createObject(std::move(name), &parent);
}

host::GameObject& placedChild(host::GameObject& parent, std::string name, Vec3 localPosition, Vec3 localEuler,
                              Vec3 localScale) {
    host::GameObject& object = child(parent, std::move(name));
    host::Transform& transform = object.transform();
    transform.setLocalPosition(localPosition);
    transform.setLocalEulerAngles(localEuler);
    transform.setLocalScale(localScale);
    return object;
}

// Walks down one name at a time, reusing a child that is found and creating one otherwise, so a
// repeated call returns the same object. An empty path gives `top` itself.
host::GameObject& path(host::GameObject& top, std::string_view path) {
    host::GameObject* at = &top;
    while (!path.empty()) {
        const std::size_t cut = path.find('/');
        const std::string_view name = path.substr(0, cut);
        host::GameObject* next = at->findChild(name);
        at = next ? next : &child(*at, std::string(name));
        path = cut == std::string_view::npos ? std::string_view{} : path.substr(cut + 1);
    }
    return *at;
}

void show(host::GameObject& object, host::PrimitiveShape shape, Color color) {
    auto& renderer = object.addComponent<host::MeshRenderer>();
    renderer.shape = shape;
    renderer.color = color;
}

host::GameObject& part(host::GameObject& parent, std::string name, const PartLook& look) {
    // These two primitives are two units tall at scale one, so only their y scale is halved: a
    // cylinder 0.4 tall gets 0.2.
    const bool twoTall = look.shape == host::PrimitiveShape::Capsule || look.shape == host::PrimitiveShape::Cylinder;
    const Vec3 scale = twoTall ? scaled(look.size, {1.0f, 0.5f, 1.0f}) : look.size;
    host::GameObject& object = placedChild(parent, std::move(name), look.position, look.euler, scale);
    show(object, look.shape, look.color);
    return object;
}

host::GameObject& copyOf(const host::GameObject& source, host::GameObject& parent, Vec3 localPosition) {
    host::GameObject& copy = parent.scene().instantiate(source, &parent);
    copy.transform().setLocalPosition(localPosition);
    return copy;
}

}  // namespace scene_parts
