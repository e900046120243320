#include "host/services/EngineServices.h"

#include "host/base/Random.h"
#include "host/services/AnalyticsClient.h"
#include "host/services/AttributionClient.h"
#include "host/services/DeviceClient.h"
#include "host/services/HapticsClient.h"
#include "host/services/RecordingAnalytics.h"
#include "host/services/RecordingAttribution.h"
#include "host/services/RecordingDevice.h"
#include "host/services/RecordingHaptics.h"
#include "host/services/RecordingSocial.h"
#include "host/services/SocialClient.h"
#include "host/store/Store.h"

namespace host {

EngineServices::EngineServices()
    : store(std::make_unique<Store>(":memory:")),
      random(std::make_unique<Random>(0)),
      analytics(std::make_unique<RecordingAnalytics>()),
      attribution(std::make_unique<RecordingAttribution>()),
      device(std::make_unique<RecordingDevice>()),
      haptics(std::make_unique<RecordingHaptics>()),
      social(std::make_unique<RecordingSocial>()) {}

// Deleting through a unique_ptr needs the complete type, which the includes above provide; the
// moves need it too, and leave the source's pointers null.
EngineServices::~EngineServices() = default;
EngineServices::EngineServices(EngineServices&&) noexcept = default;
EngineServices& EngineServices::operator=(EngineServices&&) noexcept = default;

}  // namespace host
