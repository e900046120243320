/*
 * Opens the log in the data folder and fills the engine's service slots with a store and clients
 * that share that log. The clients hold on to log_ and the store's callback captures this object,
 * so it has to stay in place while they are in use.
 */
#include "app/AppServices.h"

#include <cstdio>
#include <memory>

#include "host/base/DataFolder.h"
#include "host/core/Engine.h"
#include "host/services/EventLogAnalytics.h"
#include "host/services/EventLogAttribution.h"
#include "host/services/EventLogDevice.h"
#include "host/services/EventLogHaptics.h"
#include "host/services/EventLogSocial.h"
#include "host/store/Store.h"

// The clock reads engine_ at the moment it is called, so times are 0.0 until installInto has set
// it.
AppServices::AppServices(const std::filesystem::path& dataFolder)
    : dataFolder_(dataFolder),
      log_((dataFolder / eventLogFileName).string(), [this] { return engine_ ? engine_->time().time : 0.0; }) {}

void AppServices::installInto(host::Engine& engine) {
    engine_ = &engine;
    // The folder comes before the store, whose file lies inside it.
    host::DataFolder::create(dataFolder_, &engine.devLog());
    host::EngineServices& services = engine.services();
    const auto print = [](const std::string& message) { std::fprintf(stderr, "crowd_game: %s\n", message.c_str()); };
    log_.reportProblemsTo(print);
    services.store =
        std::make_unique<host::Store>((dataFolder_ / storeFileName).string(), host::Store::PathOrigin::GameDefault);
    services.store->reportProblemsTo([this, print](const std::string& message) {
        print(message);
        storeNotice_.add(message);
    });
    services.analytics = std::make_unique<host::EventLogAnalytics>(log_);
    services.attribution = std::make_unique<host::EventLogAttribution>(log_);
    services.device = std::make_unique<host::EventLogDevice>(log_);
    services.haptics = std::make_unique<host::EventLogHaptics>(log_, false);
    services.social = std::make_unique<host::EventLogSocial>(log_);
}
