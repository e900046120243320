/*
 * Steps the two stored volumes and writes their labels. The component keeps no copy of a volume: a
 * press reads the store, writes the next step back, and both labels are then rebuilt from the
 * store.
 */
#include "hud/SoundSettings.h"

#include <algorithm>

#include "common/StoredKeys.h"
#include "host/core/Engine.h"
#include "host/store/Store.h"
#include "hud/FeedbackSounds.h"

namespace {

// An absent key reads as full volume, and a stored value outside 0 to 100 is pulled to the nearer
// end, so -5 counts as off.
int storedVolume(const host::Store& store, const char* key) {
    return std::clamp(store.getInt(key, SoundSettings::fullVolume), 0, SoundSettings::fullVolume);
}

}  // namespace

void SoundSettings::OnCreated() { ShowVolumes(); }

void SoundSettings::CycleMusicVolume() { Cycle(storedKeys::musicVolume); }

void SoundSettings::CycleEffectsVolume() { Cycle(storedKeys::effectsVolume); }

void SoundSettings::Cycle(const char* key) {
    host::Store& store = engine().store();
    store.setInt(key, NextVolume(storedVolume(store, key)));
    ShowVolumes();
    FeedbackSounds::PlayIn(scene(), SoundMoment::Tap);
}

void SoundSettings::ShowVolumes() {
    const host::Store& store = engine().store();
    if (musicText) musicText->text = Label("MUSIC", storedVolume(store, storedKeys::musicVolume));
    if (effectsText) effectsText->text = Label("SOUND", storedVolume(store, storedKeys::effectsVolume));
}

int SoundSettings::NextVolume(int percent) {
    if (percent <= 0) return SoundSettings::fullVolume;
    if (percent > SoundSettings::fullVolume) return SoundSettings::fullVolume - volumeStep;
    // Taking 1 off first makes an exact step move down and an in-between value drop to the step
    // below: 100 gives 99 / 25 * 25 = 75, 60 gives 50, 25 gives 0.
    return (percent - 1) / volumeStep * volumeStep;
}

std::string SoundSettings::Label(const std::string& title, int percent) {
    return percent <= 0 ? title + " OFF" : title + " " + std::to_string(percent) + "%";
}
