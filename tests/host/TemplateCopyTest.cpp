#include <gtest/gtest.h>

#include "host/core/Engine.h"

using namespace host;

namespace {

// Holds references inside and outside its own hierarchy, and a plain field.
class Linker : public ComponentOf<Linker> {
public:
    Ref<GameObject> child;
    Ref<Linker> sibling;
    Ref<GameObject> outside;
    std::vector<Ref<GameObject>> many;
    int counter = 0;
    int createdCount = 0;
    void OnCreated() override { ++createdCount; }
};

TEST(TemplateCopyTest, ACopyHasIndependentComponentsWhoseInnerReferencesPointIntoTheCopy) {
    Engine engine;
    Scene& scene = engine.scene();
    GameObject& outside = scene.createObject("outside");
    GameObject& holder = scene.createObject("templates");
    holder.setActive(false);
    GameObject& source = scene.createObject("crowd", &holder);
    GameObject& member = scene.createObject("member", &source);
    auto& rootLinker = source.addComponent<Linker>();
    auto& memberLinker = member.addComponent<Linker>();
    rootLinker.child = member;
    rootLinker.sibling = memberLinker;
    rootLinker.outside = outside;
    rootLinker.many = {member, outside};
    rootLinker.counter = 7;
    EXPECT_EQ(rootLinker.createdCount, 0);  // inside an inactive holder

    GameObject& copy = scene.instantiate(source, Vec3{1, 2, 3}, Quat::identity());
    auto* copied = copy.getComponent<Linker>();
    ASSERT_NE(copied, nullptr);
    GameObject* copiedMember = copy.findChild("member");
    ASSERT_NE(copiedMember, nullptr);
    EXPECT_EQ(copied->child.get(), copiedMember);
    EXPECT_EQ(copied->sibling.get(), copiedMember->getComponent<Linker>());
    EXPECT_EQ(copied->outside.get(), &outside);
    EXPECT_EQ(copied->many[0].get(), copiedMember);
    EXPECT_EQ(copied->many[1].get(), &outside);
    EXPECT_EQ(copied->counter, 7);
    EXPECT_EQ(copied->createdCount, 1);  // created-hooks ran at once
    EXPECT_EQ(copy.transform().position(), (Vec3{1, 2, 3}));

    copied->counter = 1;
    EXPECT_EQ(rootLinker.counter, 7);
    EXPECT_EQ(rootLinker.child.get(), &member);  // the template is untouched
    scene.destroy(copy);
    scene.removeDestroyed();
    EXPECT_TRUE(rootLinker.sibling);
}

// Copies its reference by assignment in its copy constructor, and through a temporary that is gone before the copy
// ends, as a hand-written copy may.
class AssigningLinker : public ComponentOf<AssigningLinker> {
public:
    Ref<GameObject> child;
    Ref<GameObject> cleared;
    AssigningLinker() = default;
    AssigningLinker(const AssigningLinker& other) : ComponentOf(other) {
        const Ref<GameObject> passing = other.child;
        child = passing;
        cleared = other.child;
        cleared = nullptr;
    }
};

TEST(TemplateCopyTest, ReferencesCopiedByAssignmentAlsoPointIntoTheCopy) {
    Engine engine;
    Scene& scene = engine.scene();
    GameObject& source = scene.createObject("crowd");
    GameObject& member = scene.createObject("member", &source);
    source.addComponent<AssigningLinker>().child = member;

    GameObject& copy = scene.instantiate(source);
    const auto& copied = *copy.getComponent<AssigningLinker>();
    EXPECT_EQ(copied.child.get(), copy.findChild("member"));
    EXPECT_FALSE(copied.cleared);
}

// A copy placed inside the tree it copies (below the object itself or one of its descendants) is a copy of the tree as
// it was, made once: the copy does not copy itself again and again.
TEST(TemplateCopyTest, ACopyPlacedInsideItsOwnTreeCopiesTheTreeAsItWas) {
    Engine engine;
    Scene& scene = engine.scene();
    GameObject& source = scene.createObject("crowd");
    GameObject& member = scene.createObject("member", &source);
    scene.createObject("weapon", &member);
    source.addComponent<Linker>().child = member;

    for (GameObject* parent : {&source, &member}) {
        SCOPED_TRACE(parent->name());
        const std::size_t childrenBefore = parent->childCount();
        GameObject& copy = scene.instantiate(source, parent);
        EXPECT_EQ(copy.parent(), parent);
        EXPECT_EQ(parent->childCount(), childrenBefore + 1);
        ASSERT_NE(copy.find("member/weapon"), nullptr);
        EXPECT_EQ(copy.getComponent<Linker>()->child.get(), copy.findChild("member"));
    }
    // The second copy, below "member", holds the first (then part of the tree) but not itself.
    const GameObject& second = member.child(1);
    EXPECT_EQ(second.childCount(), 2u);
    EXPECT_EQ(second.child(1).name(), "crowd");
    EXPECT_EQ(second.findChild("member")->childCount(), 1u);
}

}  // namespace
