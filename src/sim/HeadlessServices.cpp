#include "sim/HeadlessServices.h"

#include <memory>

#include "host/core/Engine.h"
#include "host/services/EventLogAnalytics.h"
#include "host/services/EventLogAttribution.h"
#include "host/services/EventLogDevice.h"
#include "host/services/EventLogHaptics.h"
#include "host/services/EventLogSocial.h"
#include "host/store/Store.h"

HeadlessServices::HeadlessServices(std::string eventLogPath, std::string storePath)
    : storePath_(std::move(storePath)),
      log_(std::move(eventLogPath), [this] { return engine_ ? engine_->time().time : 0.0; }) {}

std::optional<std::string> HeadlessServices::installInto(host::Engine& engine) {
    engine_ = &engine;
    host::EngineServices& services = engine.services();
    log_.setDevLog(&engine.devLog());
    services.store = std::make_unique<host::Store>(storePath_, &engine.devLog());
    services.analytics = std::make_unique<host::EventLogAnalytics>(log_);
    services.attribution = std::make_unique<host::EventLogAttribution>(log_);
    services.device = std::make_unique<host::EventLogDevice>(log_);
    services.haptics = std::make_unique<host::EventLogHaptics>(log_, false);
    services.social = std::make_unique<host::EventLogSocial>(log_);
    return services.store->openProblem();
}
