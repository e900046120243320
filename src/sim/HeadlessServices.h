#pragma once
#include <iosfwd>
#include <string>

#include "host/services/EventLog.h"
#include "host/store/Store.h"

namespace host {
class Engine;
}

// The headless run's outside services: the persistent store and one event log that the analytics, attribution,
// device, haptics and social clients write to, stamped with game time so that equal runs write equal logs. The
// log must outlive the engine whose clients use it.
class HeadlessServices {
public:
    // `eventLogPath` as host::EventLog takes it ("-" for the standard output); `storePath` and `storeOrigin` as
    // host::Store does.
    HeadlessServices(std::string eventLogPath, std::string storePath, host::Store::PathOrigin storeOrigin);
    HeadlessServices(const HeadlessServices&) = delete;
    HeadlessServices& operator=(const HeadlessServices&) = delete;

    // Puts the store and the clients into the engine; the log's times are its game time from then on. Every
    // problem of the store or the log goes to `problems` once, as it comes; `problems` must outlive the engine.
    void installInto(host::Engine& engine, std::ostream& problems);
    // True once the event log could not be opened or written.
    bool eventLogFailed() const { return log_.problem().has_value(); }

private:
    std::string storePath_;
    host::Store::PathOrigin storeOrigin_;
    const host::Engine* engine_ = nullptr;
    host::EventLog log_;
};
