#pragma once

namespace platform {
class SdlApplication;
}
union SDL_Event;

// The game's application object: every event is handled by the platform first and then posted as
// "NotifyAppTouch" with the event as its object.
class BHApplication {
public:
    static constexpr const char* kNotifyAppTouch = "NotifyAppTouch";

    // Routes the application's events through sendEvent.
    static void install(platform::SdlApplication& application);
    static void sendEvent(platform::SdlApplication& application, const SDL_Event& event);
};
