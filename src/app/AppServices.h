#pragma once
#include <filesystem>

#include "app/StoreNotice.h"
#include "host/services/EventLog.h"

namespace host {
class Engine;
}

// The desktop's outside services: the persistent store and an event log in the data folder that the analytics,
// attribution, device, haptics and social clients write to. The log must outlive the engine whose clients use it.
// Each problem of the store or the log is printed once on the standard error; those of the store are also queued
// for the window's notice.
class AppServices {
public:
    static constexpr const char* storeFileName = "store.sqlite";
    static constexpr const char* eventLogFileName = "events.jsonl";

    explicit AppServices(const std::filesystem::path& dataFolder);
    AppServices(const AppServices&) = delete;
    AppServices& operator=(const AppServices&) = delete;

    // Puts the store and the clients into the engine; the log's times are the engine's game time from then on.
    void installInto(host::Engine& engine);
    StoreNotice& storeNotice() { return storeNotice_; }

private:
    std::filesystem::path dataFolder_;
    const host::Engine* engine_ = nullptr;
    host::EventLog log_;
    StoreNotice storeNotice_;
};
