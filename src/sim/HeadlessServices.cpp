/*
 * Owns the event log and hands the engine a store and five clients that share that log. The
 * constructor only keeps the store's path and origin; the store itself is made in installInto,
 * which also gives the log its clock.
 */
#include "sim/HeadlessServices.h"

#include <memory>
#include <ostream>

#include "host/core/Engine.h"
#include "host/services/EventLogAnalytics.h"
#include "host/services/EventLogAttribution.h"
#include "host/services/EventLogDevice.h"
#include "host/services/EventLogHaptics.h"
#include "host/services/EventLogSocial.h"
#include "host/store/Store.h"

// The clock reads engine_ through `this` at each call and gives 0 until installInto sets it.
// Because it holds `this`, the object must stay where it is, hence the deleted copying.
HeadlessServices::HeadlessServices(std::string eventLogPath, std::string storePath, host::Store::PathOrigin storeOrigin)
    : storePath_(std::move(storePath)),
      storeOrigin_(storeOrigin),
      log_(std::move(eventLogPath), [this] { return engine_ ? engine_->time().time : 0.0; }) {}

void HeadlessServices::installInto(host::Engine& engine, std::ostream& problems) {
    engine_ = &engine;
    const auto print = [&problems](const std::string& message) { problems << message << '\n' << std::flush; };
    // Set before the clients are made, so the log can report from their first use on.
    log_.reportProblemsTo(print);
    host::EngineServices& services = engine.services();
    services.store = std::make_unique<host::Store>(storePath_, storeOrigin_);
    services.store->reportProblemsTo(print);
    services.analytics = std::make_unique<host::EventLogAnalytics>(log_);
    services.attribution = std::make_unique<host::EventLogAttribution>(log_);
    services.device = std::make_unique<host::EventLogDevice>(log_);
    services.haptics = std::make_unique<host::EventLogHaptics>(log_, false);
    services.social = std::make_unique<host::EventLogSocial>(log_);
}
