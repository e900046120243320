#pragma once
#include <string>

#include "host/core/Component.h"
#include "host/core/Ref.h"
#include "host/ui/Text.h"

// The menu's sound controls: each press of a control turns its volume down one step (100, 75, 50, 25 %, off) and
// from off back to full. The volumes are kept in the store, where the front end reads them.
class SoundSettings : public host::ComponentOf<SoundSettings> {
public:
    static constexpr int volumeStep = 25;
    static constexpr int fullVolume = 100;  // a volume never set

    host::Ref<host::Text> musicText;    // the music control's label, level content
    host::Ref<host::Text> effectsText;  // the effects control's label, level content

    void OnCreated() override;
    void CycleMusicVolume();
    void CycleEffectsVolume();

    // The volume after `percent` on the way down, wrapping from off to full.
    static int NextVolume(int percent);
    // "MUSIC 75%", "MUSIC OFF".
    static std::string Label(const std::string& title, int percent);

private:
    void Cycle(const char* key);
    void ShowVolumes();
};
