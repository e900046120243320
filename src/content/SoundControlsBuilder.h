#pragma once

namespace host {
class GameObject;
}

// The menu's sound controls at its top-left corner: "MUSIC" and "SOUND" buttons that turn each volume down a step
// per press (SoundSettings), labelled with the volume now.
class SoundControlsBuilder {
public:
    static void build(host::GameObject& menu);
};
