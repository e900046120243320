#pragma once
#include <functional>

namespace host {

// The social platform service. It starts up (at once or later), tells the game when it is hidden or shown again, and
// is told when the app is activated. The front end reports the window being hidden or shown through
// reportVisibility. Everything runs on the game-loop thread.
class SocialClient {
public:
    using InitializedCallback = std::function<void()>;
    using VisibilityCallback = std::function<void(bool isGameShown)>;

    virtual ~SocialClient() = default;

    bool isInitialized() const { return initialized_; }
    // Starts the client; `onInitialized` runs when it is ready, `onVisibilityChanged` whenever the game is hidden or
    // shown from then on.
    void initialize(InitializedCallback onInitialized, VisibilityCallback onVisibilityChanged);
    virtual void activateApp() = 0;
    // Passes "the game is hidden (false) / shown (true)" to the visibility callback, once initialize has been called.
    void reportVisibility(bool shown);

protected:
    // Marks the client ready and runs the completion callback.
    void completeInitialization();
    // Runs the completion callback without becoming ready: the start failed.
    void failInitialization();

private:
    // Called by initialize once the callbacks are stored; the client calls completeInitialization now or later.
    virtual void startInitialization() = 0;

    bool initialized_ = false;
    InitializedCallback onInitialized_;
    VisibilityCallback onVisibilityChanged_;
};

}  // namespace host
