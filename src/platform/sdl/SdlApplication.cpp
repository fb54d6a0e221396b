#include "platform/sdl/SdlApplication.h"

#include "platform/foundation/Log.h"
#include "platform/foundation/RunLoop.h"
#include "platform/sdl/SdlPainter.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Application.h"
#include "platform/ui/Image.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ViewRenderer.h"
#include "platform/ui/Window.h"

#include <SDL.h>

#include <cmath>

namespace platform {

SdlApplication::SdlApplication(Options options) : options_(std::move(options))
{
    Screen::setSize(options_.screen, options_.scale);
    window_ = std::make_shared<Window>(Rect{{0, 0}, options_.screen}, options_.scale);
    Application::shared()->setKeyWindow(window_);
}

SdlApplication::~SdlApplication()
{
    RunLoop::main().setWakeHandler({});
    RunLoop::main().setEventPump({});
    painter_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (sdlWindow_) SDL_DestroyWindow(sdlWindow_);
    if (sdlWindow_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlApplication::start()
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::error(std::string("The display cannot be used: ") + SDL_GetError());
        return false;
    }
    int pixelW = static_cast<int>(std::lround(options_.screen.width * options_.scale));
    int pixelH = static_cast<int>(std::lround(options_.screen.height * options_.scale));
    // As large as fits the desktop's height, keeping the phone's shape.
    SDL_Rect usable{0, 0, pixelW, pixelH};
    SDL_GetDisplayUsableBounds(0, &usable);
    float fit = std::min(1.f, usable.h * 0.92f / static_cast<float>(pixelH));
    int winW = std::max(160, static_cast<int>(pixelW * fit)), winH = std::max(240, static_cast<int>(pixelH * fit));
    sdlWindow_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, winW, winH,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (sdlWindow_) renderer_ = SDL_CreateRenderer(sdlWindow_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (sdlWindow_ && !renderer_) renderer_ = SDL_CreateRenderer(sdlWindow_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        Log::error(std::string("No renderer for the window: ") + SDL_GetError());
        return false;
    }
    // Drawing happens at the phone's pixel size; SDL scales it to the window (and maps the mouse back).
    SDL_RenderSetLogicalSize(renderer_, pixelW, pixelH);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    painter_ = std::make_unique<SdlPainter>(renderer_);
    wakeEvent_ = SDL_RegisterEvents(1);
    RunLoop::main().setWakeHandler([type = wakeEvent_] {
        SDL_Event e{};
        e.type = type;
        SDL_PushEvent(&e);
    });
    // A nested run of the main loop (a modal wait) keeps taking input and drawing.
    RunLoop::main().setEventPump([this](std::optional<int64_t> wakeAtMs) { step(wakeAtMs); });
    Application::shared()->setURLOpener([](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; });
    SDL_StopTextInput();
    if (!options_.icon.empty()) setIcon(options_.icon);
    window_->markNeedsDisplay();
    return true;
}

bool SdlApplication::setIcon(const std::string& imageName)
{
    auto image = Image::named(imageName);
    if (!sdlWindow_ || !image) {
        Log::error("The window icon cannot be set from " + imageName);
        return false;
    }
    // SDL copies the pixels; the surface only borrows the image's buffer for the call.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image->pixels()), image->pixelWidth(),
                                                              image->pixelHeight(), 32, image->pixelWidth() * 4,
                                                              SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    SDL_SetWindowIcon(sdlWindow_, surface);
    SDL_FreeSurface(surface);
    return true;
}

Point SdlApplication::toPoints(int x, int y) const { return {x / options_.scale, y / options_.scale}; }

void SdlApplication::handle(const SDL_Event& e)
{
    switch (e.type) {
    case SDL_QUIT:
        Application::shared()->terminate();
        quit_ = true;
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) window_->touchDown(0, toPoints(e.button.x, e.button.y));
        break;
    case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID && (e.motion.state & SDL_BUTTON_LMASK)) window_->touchMove(0, toPoints(e.motion.x, e.motion.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) window_->touchUp(0, toPoints(e.button.x, e.button.y));
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // Fingers come in window fractions; ids are offset so they never meet the mouse's 0.
        Point p{e.tfinger.x * options_.screen.width, e.tfinger.y * options_.screen.height};
        int64_t id = static_cast<int64_t>(e.tfinger.fingerId) + 1;
        if (e.type == SDL_FINGERDOWN) window_->touchDown(id, p);
        else if (e.type == SDL_FINGERMOTION) window_->touchMove(id, p);
        else window_->touchUp(id, p);
        break;
    }
    case SDL_TEXTINPUT: window_->typeText(e.text.text); break;
    case SDL_KEYDOWN:
        if (e.key.keysym.sym == SDLK_BACKSPACE) window_->pressBackspace();
        else if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) window_->pressReturn();
        break;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) Application::shared()->enterBackground();
        else if (e.window.event == SDL_WINDOWEVENT_RESTORED) Application::shared()->enterForeground();
        window_->markNeedsDisplay();
        break;
    default: break;
    }
}

void SdlApplication::send(const SDL_Event& event)
{
    if (eventSender_) eventSender_(event);
    else handle(event);
}

void SdlApplication::drawFrame()
{
    if (!renderer_) return;
    painter_->beginFrame({0, 0, 0, 1});
    ViewRenderer::render(*window_, *painter_, options_.scale);
    painter_->endFrame();
    SDL_RenderPresent(renderer_);
    painter_->collectTextures();
    window_->clearNeedsDisplay();
    lastFrameMs_ = RunLoop::main().nowMs();
}

int SdlApplication::run()
{
    if (!renderer_ && !start()) return 1;
    while (!quit_) step({});
    return 0;
}

void SdlApplication::step(std::optional<int64_t> wakeAtMs)
{
    auto& loop = RunLoop::main();
    auto frameMs = Animator::shared()->frameIntervalMs(*window_);
    int timeout = -1;
    if (window_->needsDisplay()) timeout = 0;
    else if (frameMs) timeout = static_cast<int>(std::max<int64_t>(0, lastFrameMs_ + *frameMs - loop.nowMs()));
    auto due = loop.nextDueMs();
    if (wakeAtMs && (!due || *wakeAtMs < *due)) due = wakeAtMs;
    if (due) {
        int untilDue = static_cast<int>(std::max<int64_t>(0, *due - loop.nowMs()));
        timeout = timeout < 0 ? untilDue : std::min(timeout, untilDue);
    }
    SDL_Event event;
    // Sleeps until input, posted work, the next due call or the next animation frame.
    if (timeout < 0 ? SDL_WaitEvent(&event) : SDL_WaitEventTimeout(&event, timeout)) {
        send(event);
        while (SDL_PollEvent(&event)) send(event);
    }
    loop.runUntilIdle();
    bool wantsText = window_->wantsTextInput();
    if (wantsText != textInput_) {
        textInput_ = wantsText;
        if (wantsText) SDL_StartTextInput();
        else SDL_StopTextInput();
    }
    // Animation frames come at the rate the moving animations need, not at every wake.
    frameMs = Animator::shared()->frameIntervalMs(*window_);
    if (window_->needsDisplay() || (frameMs && loop.nowMs() - lastFrameMs_ >= *frameMs)) drawFrame();
}

}  // namespace platform
