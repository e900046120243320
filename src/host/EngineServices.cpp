/*
 * Builds a default set of services, each owned by this object: a store opened as ":memory:", a
 * random source constructed with 0, and the Recording classes for the outside clients.
 */
#include "host/EngineServices.h"

#include "host/AnalyticsClient.h"
#include "host/AttributionClient.h"
#include "host/DeviceClient.h"
#include "host/HapticsClient.h"
#include "host/Random.h"
#include "host/RecordingAnalytics.h"
#include "host/RecordingAttribution.h"
#include "host/RecordingDevice.h"
#include "host/RecordingHaptics.h"
#include "host/RecordingSocial.h"
#include "host/SocialClient.h"
#include "host/Store.h"

namespace host {

EngineServices::EngineServices()
    : store(std::make_unique<Store>(":memory:")),
      random(std::make_unique<Random>(0)),
      analytics(std::make_unique<RecordingAnalytics>()),
      attribution(std::make_unique<RecordingAttribution>()),
      device(std::make_unique<RecordingDevice>()),
      haptics(std::make_unique<RecordingHaptics>()),
      social(std::make_unique<RecordingSocial>()) {}

// Defaulted here, where the service headers are included, because std::unique_ptr needs the
// complete type of what it deletes.
EngineServices::~EngineServices() = default;
EngineServices::EngineServices(EngineServices&&) noexcept = default;
EngineServices& EngineServices::operator=(EngineServices&&) noexcept = default;

}  // namespace host
