/*
 * Moves waiting requests out of the scene's audio sources into one list, before a scene unloads
 * and on take, which hands the list over and leaves it empty.
 */
#include "app/AudioRequestGatherer.h"

#include <utility>

#include "host/core/Engine.h"
#include "host/core/Scene.h"

std::vector<host::AudioSource::Request> AudioRequestGatherer::take() {
    gather();
    return std::exchange(gathered_, {});
}

void AudioRequestGatherer::gather() {
    engine_.scene().forEachComponentOfType<host::AudioSource>([this](host::AudioSource& source) {
        for (host::AudioSource::Request& request : source.takeRequests()) gathered_.push_back(std::move(request));
    });
}
