#pragma once
#include <optional>
#include <string>

#include "host/services/EventLog.h"

namespace host {
class Engine;
}

// The headless run's outside services: the persistent store and one event log that the analytics, attribution,
// device, haptics and social clients write to, stamped with game time so that equal runs write equal logs. The
// log must outlive the engine whose clients use it.
class HeadlessServices {
public:
    // `eventLogPath` as host::EventLog takes it ("-" for the standard output); `storePath` as host::Store does.
    HeadlessServices(std::string eventLogPath, std::string storePath);
    HeadlessServices(const HeadlessServices&) = delete;
    HeadlessServices& operator=(const HeadlessServices&) = delete;

    // Puts the store and the clients into the engine; the log's times are its game time from then on. Returns
    // the store's problem at opening, if it had one.
    std::optional<std::string> installInto(host::Engine& engine);

private:
    std::string storePath_;
    const host::Engine* engine_ = nullptr;
    host::EventLog log_;
};
