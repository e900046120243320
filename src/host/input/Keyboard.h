#pragma once
#include <set>

namespace host {

enum class Key {
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Space,
    Enter,
    Escape,
    Tab,
    Backspace,
    Left,
    Right,
    Up,
    Down,
};

// Key states as the frames see them: held keys, and the keys that went down or up in the current frame.
class Keyboard {
public:
    bool isPressed(Key key) const { return held_.contains(key); }
    bool wasPressedThisFrame(Key key) const { return pressedThisFrame_.contains(key); }
    bool wasReleasedThisFrame(Key key) const { return releasedThisFrame_.contains(key); }

    // Called by the input module.
    void beginFrame();
    void press(Key key);
    void release(Key key);

private:
    std::set<Key> held_;
    std::set<Key> pressedThisFrame_;
    std::set<Key> releasedThisFrame_;
};

}  // namespace host
