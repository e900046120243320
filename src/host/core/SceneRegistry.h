#pragma once
#include <functional>
#include <map>

namespace host {

class Scene;

// The scenes a game can load, by build index, each with the builder that makes its objects.
class SceneRegistry {
public:
    using Builder = std::function<void(Scene&)>;

    void add(int buildIndex, Builder builder) { builders_[buildIndex] = std::move(builder); }
    bool contains(int buildIndex) const { return builders_.count(buildIndex) > 0; }
    const Builder& builder(int buildIndex) const { return builders_.at(buildIndex); }

private:
    std::map<int, Builder> builders_;
};

}  // namespace host
