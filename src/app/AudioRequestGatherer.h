#pragma once
#include <vector>

#include "host/core/EngineModule.h"
#include "host/view/AudioSource.h"

namespace host {
class Engine;
}

// Gathers the sound requests of every audio source in the running scene, also those made in the frame that ends
// with a scene load (a button that leaves the scene still sounds), which the engine takes just before the load.
class AudioRequestGatherer : public host::EngineModule {
public:
    explicit AudioRequestGatherer(host::Engine& engine) : engine_(engine) {}

    void sceneUnloading() override { gather(); }
    // Every request since the last take, oldest source first.
    std::vector<host::AudioSource::Request> take();

private:
    void gather();

    host::Engine& engine_;
    std::vector<host::AudioSource::Request> gathered_;
};
