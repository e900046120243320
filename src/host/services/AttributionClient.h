#pragma once
#include <map>
#include <string>

namespace host {

// The attribution service: told about named events with their values.
class AttributionClient {
public:
    virtual ~AttributionClient() = default;

    virtual void trackEvent(const std::string& name, const std::map<std::string, std::string>& values) = 0;
};

}  // namespace host
