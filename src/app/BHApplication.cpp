/*
 * Makes every SDL event go first to the platform's handling and then out as a notification that
 * carries a copy of the event.
 */
#include "app/BHApplication.h"

#include "platform/foundation/NotificationCenter.h"
#include "platform/sdl/SdlApplication.h"

#include <SDL.h>

#include <memory>

void BHApplication::install(platform::SdlApplication& application)
{
    // The sender captures the application by reference, so the application must outlive it.
    application.setEventSender([&application](const SDL_Event& event) { sendEvent(application, event); });
}

void BHApplication::sendEvent(platform::SdlApplication& application, const SDL_Event& event)
{
    application.handle(event);
    // The event is copied into a shared pointer, so observers can keep it after SDL's event is
    // gone.
    platform::NotificationCenter::defaultCenter().post(kNotifyAppTouch, std::make_shared<SDL_Event>(event));
}
