#include <gtest/gtest.h>

#include "host/core/Engine.h"

using namespace host;

namespace {

class Marker : public ComponentOf<Marker> {
public:
    int value = 0;
};

// The slot of a removed object or component is given to the next one created; a Ref to the removed one must tell
// the two apart by the generation and never reach the newcomer.
TEST(RefPresenceTest, ARefToARemovedObjectMissesTheNewObjectInItsReusedSlot) {
    Engine engine;
    GameObject& old = engine.scene().createObject("old");
    const Ref<GameObject> toOld = old;
    engine.scene().destroy(old);
    engine.runFrame();

    GameObject& newcomer = engine.scene().createObject("newcomer");
    ASSERT_EQ(newcomer.handle().index, toOld.handle().index) << "the fixture expects the freed slot to be reused";
    EXPECT_FALSE(toOld);
    EXPECT_EQ(toOld.get(), nullptr);
    const Ref<GameObject> toNewcomer = newcomer;
    EXPECT_TRUE(toNewcomer);
    EXPECT_FALSE(toOld == toNewcomer);
}

TEST(RefPresenceTest, ARefToARemovedComponentMissesTheNewComponentInItsReusedSlot) {
    Engine engine;
    GameObject& holder = engine.scene().createObject("holder");
    Marker& old = holder.addComponent<Marker>();
    const Ref<Marker> toOld = old;
    engine.scene().destroy(old);
    engine.runFrame();

    Marker& newcomer = holder.addComponent<Marker>();
    newcomer.value = 7;
    ASSERT_EQ(newcomer.handle().index, toOld.handle().index) << "the fixture expects the freed slot to be reused";
    EXPECT_FALSE(toOld);
    EXPECT_EQ(toOld.get(), nullptr);
    EXPECT_EQ(Ref<Marker>(newcomer)->value, 7);
}

}  // namespace
