#pragma once
#include <memory>

namespace host {

class AnalyticsClient;
class AttributionClient;
class DeviceClient;
class HapticsClient;
class Random;
class SocialClient;
class Store;

// The outside services the game reaches through the engine. A fresh set holds an in-memory store,
// a random generator seeded with 0 and recording clients; the front ends put in the real ones.
struct EngineServices {
    EngineServices();
    ~EngineServices();
    EngineServices(EngineServices&&) noexcept;
    EngineServices& operator=(EngineServices&&) noexcept;

    std::unique_ptr<Store> store;
    std::unique_ptr<Random> random;
    std::unique_ptr<AnalyticsClient> analytics;
    std::unique_ptr<AttributionClient> attribution;
    std::unique_ptr<DeviceClient> device;
    std::unique_ptr<HapticsClient> haptics;
    std::unique_ptr<SocialClient> social;
};

}  // namespace host
