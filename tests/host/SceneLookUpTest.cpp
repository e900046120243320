#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/base/Random.h"
#include "host/core/Engine.h"

using namespace host;

namespace {

class Marker : public ComponentOf<Marker> {};
class Shape : public ComponentOf<Shape> {};
class RoundShape : public ComponentOf<RoundShape, Shape> {};

// A base without a ComponentOf layer of its own, and an interface beside the component classes.
class Unkeyed : public Component {};
class Listener {
public:
    virtual ~Listener() = default;
};
class UnkeyedListener : public ComponentOf<UnkeyedListener, Unkeyed>, public Listener {};

// Leaves a tagged child behind as its object goes.
class LeavesAChild : public ComponentOf<LeavesAChild> {
public:
    void OnDestroyed() override { scene().createObject("left", &gameObject()).setTag("Left"); }
};

std::vector<std::string> names(const std::vector<GameObject*>& objects) {
    std::vector<std::string> result;
    for (const GameObject* o : objects) result.push_back(o->name());
    return result;
}

template <class T>
std::vector<std::string> namesOf(const std::vector<T*>& components) {
    std::vector<std::string> result;
    for (const T* c : components) result.push_back(c->gameObject().name());
    return result;
}

// What a look-up by name must give: the first object so named in a depth-first walk through active objects.
GameObject* firstActiveNamedByWalk(GameObject& top, std::string_view name) {
    if (!top.activeSelf()) return nullptr;
    if (top.name() == name) return &top;
    for (std::size_t i = 0; i < top.childCount(); ++i)
        if (GameObject* found = firstActiveNamedByWalk(top.child(i), name)) return found;
    return nullptr;
}

GameObject* findByWalk(const Scene& scene, std::string_view name) {
    for (const auto& root : scene.roots())
        if (GameObject* found = firstActiveNamedByWalk(*root, name)) return found;
    return nullptr;
}

class SceneLookUpTest : public ::testing::Test {
protected:
    void SetUp() override { engine.setFixedFrameTime(0.02f); }

    GameObject& tagged(const std::string& name, GameObject* parent = nullptr) {
        GameObject& o = scene.createObject(name, parent);
        o.setTag("Enemy");
        return o;
    }

    Engine engine;
    Scene& scene = engine.scene();
};

// Scene order is roots in order, each object before its children; objects made later under an earlier root come
// before later roots, and a moved object takes its new place.
TEST_F(SceneLookUpTest, TagLookUpsGiveActiveObjectsInSceneOrder) {
    GameObject& first = tagged("first");
    GameObject& second = tagged("second");
    tagged("under first", &first);
    GameObject& moved = tagged("moved");
    GameObject& hidden = tagged("hidden");
    hidden.setActive(false);
    tagged("below hidden", &hidden);
    moved.setParent(&second);
    EXPECT_EQ(names(scene.findAllWithTag("Enemy")),
              (std::vector<std::string>{"first", "under first", "second", "moved"}));
    EXPECT_EQ(scene.findWithTag("Enemy"), &first);

    first.setTag("Player");
    EXPECT_EQ(scene.findWithTag("Player"), &first);
    EXPECT_EQ(scene.findWithTag("Enemy")->name(), "under first");
    scene.destroy(first);
    EXPECT_EQ(scene.findWithTag("Player"), &first) << "a destroyed object stays until the end of the frame";
    engine.runFrame();
    EXPECT_EQ(scene.findWithTag("Player"), nullptr);
    EXPECT_EQ(names(scene.findAllWithTag("Enemy")), (std::vector<std::string>{"second", "moved"}));
    hidden.setActive(true);
    EXPECT_EQ(names(scene.findAllWithTag("Enemy")),
              (std::vector<std::string>{"second", "moved", "hidden", "below hidden"}));
}

TEST_F(SceneLookUpTest, TypeLookUpsFindDerivedTypesOnActiveObjectsWhileEnabledInSceneOrder) {
    GameObject& a = scene.createObject("a");
    GameObject& b = scene.createObject("b");
    GameObject& c = scene.createObject("c", &a);
    b.addComponent<Shape>();
    RoundShape& round = c.addComponent<RoundShape>();
    a.addComponent<Marker>();
    EXPECT_EQ(namesOf(scene.findObjectsOfType<Shape>()), (std::vector<std::string>{"c", "b"}));
    EXPECT_EQ(scene.findObjectOfType<Shape>(), &round);
    EXPECT_EQ(scene.findObjectOfType<RoundShape>(), &round);

    round.setEnabled(false);
    EXPECT_EQ(namesOf(scene.findObjectsOfType<Shape>()), (std::vector<std::string>{"b"}));
    round.setEnabled(true);
    a.setActive(false);
    EXPECT_EQ(scene.findObjectOfType<RoundShape>(), nullptr);
    a.setActive(true);
    scene.destroy(round);
    EXPECT_EQ(scene.findObjectOfType<RoundShape>(), nullptr) << "a component being destroyed is not found";
    engine.runFrame();
    EXPECT_EQ(namesOf(scene.findObjectsOfType<Shape>()), (std::vector<std::string>{"b"}));
    GameObject& copy = scene.instantiate(c);
    copy.addComponent<RoundShape>();
    EXPECT_EQ(namesOf(scene.findObjectsOfType<Shape>()), (std::vector<std::string>{"b", "c"}));
}

// Gathering every component of a type takes inactive objects and disabled components too, not one being removed.
TEST_F(SceneLookUpTest, GatheringComponentsOfATypeTakesAllButThoseBeingRemoved) {
    GameObject& hidden = scene.createObject("hidden");
    GameObject& shown = scene.createObject("shown");
    Shape& onHidden = hidden.addComponent<Shape>();
    RoundShape& disabled = shown.addComponent<RoundShape>();
    RoundShape& going = shown.addComponent<RoundShape>();
    hidden.setActive(false);
    disabled.setEnabled(false);
    scene.destroy(going);
    std::vector<Shape*> gathered;
    scene.forEachComponentOfType<Shape>([&gathered](Shape& shape) { gathered.push_back(&shape); });
    std::sort(gathered.begin(), gathered.end());
    std::vector<Shape*> expected{&onHidden, &disabled};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(gathered, expected);
}

// A type whose first component appeared only after the type had been looked up is found from then on.
TEST_F(SceneLookUpTest, ATypeLookedUpBeforeAnyOfItExistsIsFoundOnceAdded) {
    EXPECT_EQ(scene.findObjectOfType<Shape>(), nullptr);
    GameObject& o = scene.createObject("o");
    o.addComponent<RoundShape>();
    EXPECT_NE(scene.findObjectOfType<Shape>(), nullptr);
    scene.destroy(o);
    engine.runFrame();
    EXPECT_EQ(scene.findObjectOfType<Shape>(), nullptr);
    scene.createObject("again").addComponent<RoundShape>();
    EXPECT_EQ(namesOf(scene.findObjectsOfType<Shape>()), (std::vector<std::string>{"again"}));
}

// Several components of one type on one object come in the order they were added.
TEST_F(SceneLookUpTest, ComponentsOfOneObjectComeInTheirOrder) {
    GameObject& o = scene.createObject("o");
    Shape& plain = o.addComponent<Shape>();
    o.addComponent<Marker>();
    RoundShape& round = o.addComponent<RoundShape>();
    EXPECT_EQ(scene.findObjectsOfType<Shape>(), (std::vector<Shape*>{&plain, &round}));
}

// The order compares sibling indices from the root down, then a component's index among its object's: so the n-th
// component of an object comes before the subtree of its n-th child. Checked on every pair of a small tree
// against the lists themselves.
TEST_F(SceneLookUpTest, SceneOrderComparesTheListsOfIndicesFromTheRoot) {
    GameObject& first = scene.createObject("first");
    GameObject& second = scene.createObject("second");
    GameObject& a = scene.createObject("a", &second);
    GameObject& b = scene.createObject("b", &second);
    GameObject& deep = scene.createObject("deep", &b);
    std::vector<Component*> components;
    for (GameObject* o : {&first, &second, &second, &second, &a, &b, &deep, &deep})
        components.push_back(&o->addComponent<Marker>());
    const auto listOf = [](const GameObject& object) {
        std::vector<std::size_t> list;
        for (const GameObject* o = &object; o; o = o->parent()) list.insert(list.begin(), o->siblingIndex());
        return list;
    };
    const auto componentListOf = [&](const Component& component) {
        std::vector<std::size_t> list = listOf(component.gameObject());
        const auto& all = component.gameObject().components();
        list.push_back(static_cast<std::size_t>(
            std::find_if(all.begin(), all.end(), [&](const auto& c) { return c.get() == &component; }) - all.begin()));
        return list;
    };
    for (const Component* x : components)
        for (const Component* y : components) {
            SCOPED_TRACE(x->gameObject().name() + " and " + y->gameObject().name());
            EXPECT_EQ(SceneIndex::comesBefore(*x, *y), componentListOf(*x) < componentListOf(*y));
            EXPECT_EQ(SceneIndex::comesBefore(x->gameObject(), y->gameObject()),
                      listOf(x->gameObject()) < listOf(y->gameObject()));
        }
}

// Keyed classes are told apart by their keys, any other class by dynamic_cast; either way a component is found
// as its own class and as each of its bases.
TEST_F(SceneLookUpTest, ComponentsAreFoundAsTheirClassAndEachBase) {
    GameObject& o = scene.createObject("o");
    RoundShape& round = o.addComponent<RoundShape>();
    UnkeyedListener& listener = o.addComponent<UnkeyedListener>();
    EXPECT_EQ(o.getComponent<RoundShape>(), &round);
    EXPECT_EQ(o.getComponent<Shape>(), &round);
    EXPECT_EQ(o.getComponent<Component>(), &round);
    EXPECT_EQ(o.getComponent<UnkeyedListener>(), &listener);
    EXPECT_EQ(o.getComponent<Unkeyed>(), &listener);
    EXPECT_EQ(o.getComponent<Listener>(), &listener);
    EXPECT_EQ(o.getComponent<Marker>(), nullptr);
    EXPECT_EQ(scene.findObjectOfType<Listener>(), &listener);
    EXPECT_EQ(scene.findObjectsOfType<Component>().size(), 2u);
}

// Objects made while an object goes (here by its destroyed-hook) go with it and leave nothing to be found.
TEST_F(SceneLookUpTest, ObjectsMadeWhileTheirParentIsRemovedLeaveNothingBehind) {
    GameObject& parent = tagged("parent");
    parent.addComponent<LeavesAChild>();
    engine.runFrame();
    scene.destroy(parent);
    engine.runFrame();
    EXPECT_EQ(scene.findWithTag("Left"), nullptr);
    EXPECT_EQ(scene.findWithTag("Enemy"), nullptr);
    EXPECT_EQ(scene.objectCount(), 0u);
}

// Below an object, inactive objects hide their whole subtree unless asked; an object under an inactive parent finds
// nothing, though it is active itself.
TEST_F(SceneLookUpTest, LookUpsBelowAnObjectSkipInactiveSubtrees) {
    GameObject& top = scene.createObject("top");
    GameObject& hidden = scene.createObject("hidden", &top);
    Marker& underHidden = scene.createObject("under hidden", &hidden).addComponent<Marker>();
    hidden.setActive(false);
    GameObject& shown = scene.createObject("shown", &top);
    Marker& deep = scene.createObject("deep", &scene.createObject("middle", &shown)).addComponent<Marker>();
    Marker& late = scene.createObject("late", &shown).addComponent<Marker>();
    EXPECT_EQ(top.getComponentInChildren<Marker>(), &deep);
    EXPECT_EQ(top.getComponentInChildren<Marker>(true), &underHidden);
    EXPECT_EQ(top.getComponentsInChildren<Marker>(), (std::vector<Marker*>{&deep, &late}));
    EXPECT_EQ(top.getComponentsInChildren<Marker>(true), (std::vector<Marker*>{&underHidden, &deep, &late}));
    EXPECT_EQ(underHidden.gameObject().getComponentInChildren<Marker>(), nullptr);
    EXPECT_TRUE(underHidden.gameObject().getComponentsInChildren<Marker>().empty());
    EXPECT_EQ(underHidden.gameObject().getComponentInChildren<Marker>(true), &underHidden);
}

// Names looked up before a load are found from their lists after it.
TEST_F(SceneLookUpTest, NameLookUpsFollowRenamesMovesActivationAndRemoval) {
    GameObject& kept = scene.createObject("item");
    kept.keepAcrossLoads();
    kept.setActive(false);
    EXPECT_EQ(scene.find("item"), nullptr);
    EXPECT_EQ(scene.find("renamed"), nullptr);
    engine.scenes().add(0, [](Scene&) {});
    engine.loadSceneNow(0);
    GameObject& first = scene.createObject("first");
    GameObject& second = scene.createObject("second");
    EXPECT_EQ(scene.find("item"), nullptr);
    GameObject& late = scene.createObject("item", &second);
    EXPECT_EQ(scene.find("item"), &late) << "made after its name was first looked up";
    GameObject& early = scene.createObject("item", &first);
    EXPECT_EQ(scene.find("item"), &early) << "the first in scene order, not the first made";
    first.setActive(false);
    EXPECT_EQ(scene.find("item"), &late);
    first.setActive(true);
    early.setName("renamed");
    EXPECT_EQ(scene.find("item"), &late);
    EXPECT_EQ(scene.find("renamed"), &early);
    early.setName("item");
    late.setParent(&first);
    scene.createObject("item", &second);
    scene.destroy(early);
    EXPECT_EQ(scene.find("item"), &early) << "a destroyed object is found until the end of the frame";
    engine.runFrame();
    EXPECT_EQ(scene.find("item"), &late) << "moved under the first root";
    GameObject& copy = scene.instantiate(first);
    scene.destroyNow(first);
    scene.destroyNow(second);
    EXPECT_EQ(scene.find("item"), copy.findChild("item")) << "copied with its hierarchy";
    kept.setActive(true);
    EXPECT_EQ(scene.find("item"), &kept) << "kept across the load, and first in scene order";
}

// Random scenes changed at random: every look-up by name gives what the depth-first walk gives.
TEST_F(SceneLookUpTest, NameLookUpsAgreeWithADepthFirstWalk) {
    const std::vector<std::string> pool{"a", "b", "c", "d"};
    for (const std::string& n : pool) scene.find(n);
    engine.scenes().add(0, [](Scene&) {});
    engine.loadSceneNow(0);
    Random random(7);
    std::vector<Ref<GameObject>> made;
    auto pick = [&]() -> GameObject* {
        if (made.empty()) return nullptr;
        return made[static_cast<std::size_t>(random.range(0, static_cast<int>(made.size())))].get();
    };
    auto name = [&] { return pool[static_cast<std::size_t>(random.range(0, static_cast<int>(pool.size())))]; };
    for (int step = 0; step < 600; ++step) {
        std::erase_if(made, [](const Ref<GameObject>& o) { return !o; });
        GameObject* target = pick();
        switch (random.range(0, 7)) {
            case 0:
            case 1: made.push_back(scene.createObject(name(), random.range(0, 3) ? target : nullptr)); break;
            case 2:
                if (target) target->setName(name());
                break;
            case 3:
                if (target) target->setActive(!target->activeSelf());
                break;
            case 4:
                if (target) target->setParent(random.range(0, 3) ? pick() : nullptr);
                break;
            case 5:
                if (target) scene.destroy(*target);
                break;
            case 6:
                if (GameObject* under = pick();
                    target && (!under || !under->isDescendantOf(*target)) && under != target)
                    made.push_back(scene.instantiate(*target, under));
                break;
        }
        if (step % 50 == 49) engine.runFrame();
        for (const std::string& n : pool) ASSERT_EQ(scene.find(n), findByWalk(scene, n)) << "step " << step;
    }
}

}  // namespace
