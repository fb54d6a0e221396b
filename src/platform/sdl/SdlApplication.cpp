/*
 * Runs the game in a desktop SDL window. start() opens the window and a software canvas at the
 * phone's pixel size, and run() then repeats step() until quit. Each step sleeps for input, a wake
 * event, the run loop's next due call or the next animation frame, then routes events through
 * send() to handle(), runs due work and draws. drawFrame() redraws changed areas into the canvas,
 * and present() copies them to the window scaled by the Placement from place(), which toPoints()
 * inverts for input.
 */
#include "platform/sdl/SdlApplication.h"

#include "platform/foundation/Log.h"
#include "platform/foundation/RunLoop.h"
#include "platform/sdl/HeadlessRenderer.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Application.h"
#include "platform/ui/Image.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace platform {

SdlApplication::SdlApplication(Options options) : options_(std::move(options))
{
    // The screen size and scale are set before the Window is built, and the window becomes the key
    // window at once, so screens can be built before start() is called.
    Screen::setSize(options_.screen, options_.scale);
    window_ = std::make_shared<Window>(Rect{{0, 0}, options_.screen}, options_.scale);
    Application::shared()->setKeyWindow(window_);
}

SdlApplication::~SdlApplication()
{
    // The event pump captures this, so both run-loop hooks are emptied first and a later run-loop
    // call cannot reach a destroyed application.
    RunLoop::main().setWakeHandler({});
    RunLoop::main().setEventPump({});
    canvas_.reset();
    if (sdlWindow_) SDL_DestroyWindow(sdlWindow_);
    if (sdlWindow_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlApplication::start()
{
    // The window shows the canvas's pixels as they are: no graphics driver is needed (or loaded).
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::error(std::string("The display cannot be used: ") + SDL_GetError());
        return false;
    }
    int pixelW = static_cast<int>(std::lround(options_.screen.width * options_.scale));
    int pixelH = static_cast<int>(std::lround(options_.screen.height * options_.scale));
    // As large as fits the desktop's height, keeping the phone's shape.
    SDL_Rect usable{0, 0, pixelW, pixelH};
    SDL_GetDisplayUsableBounds(0, &usable);
    // Sets the window size in sixteenths of the canvas, aiming at 92% of the usable height and
    // kept between 4 and 16. With 320×568 points at scale 2 the canvas is 640×1136; a usable
    // height of 1040 gives 1040·0.92·16/1136 ≈ 13.5, so 13, and a window of 520×923.
    const int sixteenths = std::clamp(static_cast<int>(usable.h * 0.92f * 16 / static_cast<float>(pixelH)), 4, 16);
    sdlWindow_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, pixelW * sixteenths / 16,
                                  pixelH * sixteenths / 16, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Surface* shown = sdlWindow_ ? SDL_GetWindowSurface(sdlWindow_) : nullptr;
    if (shown) canvas_ = std::make_unique<HeadlessRenderer>(pixelW, pixelH, shown->format->format);
    // A failed or invalid canvas is dropped. run() and drawFrame() test canvas_ to know whether
    // start succeeded.
    if (!canvas_ || !canvas_->isValid()) {
        Log::error(std::string("No drawing surface for the window: ") + SDL_GetError());
        canvas_.reset();
        return false;
    }
    // With no blending, a blit from the canvas replaces the window's pixels, alpha included,
    // instead of mixing with them.
    SDL_SetSurfaceBlendMode(canvas_->surface(), SDL_BLENDMODE_NONE);
    place(shown->w, shown->h);
    // Registers a private event type. The wake handler pushes one so that the SDL wait in step()
    // returns when work is posted to the run loop.
    wakeEvent_ = SDL_RegisterEvents(1);
    RunLoop::main().setWakeHandler([type = wakeEvent_] {
        SDL_Event e{};
        e.type = type;
        SDL_PushEvent(&e);
    });
    // A nested run of the main loop (a modal wait) keeps taking input and drawing.
    RunLoop::main().setEventPump([this](std::optional<int64_t> wakeAtMs) { step(wakeAtMs); });
    Application::shared()->setURLOpener([](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; });
    // Turns text input off to match textInput_, which starts false. step() turns it on only while
    // the window wants text.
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

Point SdlApplication::toPoints(float windowPixelX, float windowPixelY) const
{
    // Example: 13 sixteenths at scale 2 give 1.625 window pixels per point, so window pixel (260,
    // 461.5) with the canvas at (0, 0) is point (160, 284).
    const float canvasScale = placement_.sixteenths / 16.f * options_.scale;
    return {(windowPixelX - placement_.x) / canvasScale, (windowPixelY - placement_.y) / canvasScale};
}

Point SdlApplication::mouseToPoints(int x, int y) const
{
    // The mouse comes in window coordinates, which a high-density display counts in fewer pixels.
    int w = 0, h = 0;
    SDL_GetWindowSize(sdlWindow_, &w, &h);
    // Window pixels per window coordinate, or 1 when the size is unknown: a 520-pixel surface in a
    // window 260 wide gives 2.
    const float perPoint = w > 0 ? static_cast<float>(placement_.windowWidth) / w : 1.f;
    return toPoints(x * perPoint, y * perPoint);
}

void SdlApplication::handle(const SDL_Event& e)
{
    switch (e.type) {
    case SDL_QUIT:
        Application::shared()->terminate();
        quit_ = true;
        break;
    case SDL_MOUSEBUTTONDOWN:
        // Touch-emulated mouse events are skipped because fingers arrive as their own events. Only
        // the left button counts, as touch 0, and motion counts only while it is held.
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) window_->touchDown(0, mouseToPoints(e.button.x, e.button.y));
        break;
    case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID && (e.motion.state & SDL_BUTTON_LMASK)) window_->touchMove(0, mouseToPoints(e.motion.x, e.motion.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) window_->touchUp(0, mouseToPoints(e.button.x, e.button.y));
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // Fingers come in window fractions; ids are offset so they never meet the mouse's 0.
        Point p = toPoints(e.tfinger.x * placement_.windowWidth, e.tfinger.y * placement_.windowHeight);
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
        // Every window event, including a resize or an expose, asks for a redraw. present() then
        // notices any new surface size.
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
    if (!canvas_) return;
    // RedrawRegion picks the canvas areas to draw this frame. When there are none, nothing is
    // sent, but the window still counts as drawn and the frame time moves on.
    const std::vector<Rect> areas = redraw_.next(*window_, options_.scale);
    for (const Rect& area : areas) canvas_->draw(*window_, options_.scale, Color::black(), area);
    if (!areas.empty()) present(areas);
    window_->clearNeedsDisplay();
    lastFrameMs_ = RunLoop::main().nowMs();
}

void SdlApplication::place(int windowWidth, int windowHeight)
{
    SDL_Surface* canvas = canvas_->surface();
    placement_.windowWidth = windowWidth;
    placement_.windowHeight = windowHeight;
    // Takes the largest whole number of sixteenths that fits both sides, clamped to 1..16 so the
    // canvas is never enlarged. A 520×923 window with a 640×1136 canvas gives min(13, 13) = 13,
    // placed at (0, 0).
    placement_.sixteenths = std::clamp(std::min(windowWidth * 16 / canvas->w, windowHeight * 16 / canvas->h), 1, 16);
    placement_.x = (windowWidth - canvas->w * placement_.sixteenths / 16) / 2;
    placement_.y = (windowHeight - canvas->h * placement_.sixteenths / 16) / 2;
}

void SdlApplication::present(std::vector<Rect> areas)
{
    SDL_Surface* shown = SDL_GetWindowSurface(sdlWindow_);
    SDL_Surface* canvas = canvas_->surface();
    if (!shown) return;
    // The first present also takes this path, through sentWhole_, so the black border is filled at
    // least once.
    if (!sentWhole_ || shown->w != placement_.windowWidth || shown->h != placement_.windowHeight) {
        // A new window size: the canvas is placed anew and sent whole, on black around it.
        place(shown->w, shown->h);
        SDL_FillRect(shown, nullptr, SDL_MapRGB(shown->format, 0, 0, 0));
        areas = {Rect(0, 0, static_cast<float>(canvas->w), static_cast<float>(canvas->h))};
        sentWhole_ = true;
    }
    const int k = placement_.sixteenths;
    std::vector<SDL_Rect> sent;
    for (const Rect& area : areas) {
        // Whole blocks of 16 canvas pixels, so the scaled part matches the whole canvas scaled.
        const int x0 = static_cast<int>(std::floor(area.minX() / 16)) * 16, y0 = static_cast<int>(std::floor(area.minY() / 16)) * 16;
        const int x1 = std::min(canvas->w, static_cast<int>(std::ceil(area.maxX() / 16)) * 16);
        const int y1 = std::min(canvas->h, static_cast<int>(std::ceil(area.maxY() / 16)) * 16);
        SDL_Rect from{std::max(0, x0), std::max(0, y0), 0, 0};
        from.w = x1 - from.x, from.h = y1 - from.y;
        // Scales each edge on its own and takes their difference as the size, so neighbouring
        // blocks meet without gaps. At 13 sixteenths, canvas x 32..64 (widened from an area of
        // 37..50) becomes window x 26..52, width 26.
        SDL_Rect to{placement_.x + from.x * k / 16, placement_.y + from.y * k / 16, x1 * k / 16 - from.x * k / 16, y1 * k / 16 - from.y * k / 16};
        if (from.w <= 0 || from.h <= 0 || to.w <= 0 || to.h <= 0) continue;
        if (k == 16) SDL_BlitSurface(canvas, &from, shown, &to);
        else SDL_SoftStretchLinear(canvas, &from, shown, &to);
        sent.push_back(to);
    }
    SDL_UpdateWindowSurfaceRects(sdlWindow_, sent.data(), static_cast<int>(sent.size()));
}

int SdlApplication::run()
{
    // start() runs here only if it has not already made a canvas; a failed start gives exit status
    // 1.
    if (!canvas_ && !start()) return 1;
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
    // A nested pump's deadline wins when it comes before the loop's own next due call.
    if (wakeAtMs && (!due || *wakeAtMs < *due)) due = wakeAtMs;
    if (due) {
        int untilDue = static_cast<int>(std::max<int64_t>(0, *due - loop.nowMs()));
        // Takes the earlier of the frame and the due call, e.g. min(6, 3) = 3; an unlimited wait
        // becomes the due time.
        timeout = timeout < 0 ? untilDue : std::min(timeout, untilDue);
    }
    SDL_Event event;
    // Sleeps until input, posted work, the next due call or the next animation frame.
    if (timeout < 0 ? SDL_WaitEvent(&event) : SDL_WaitEventTimeout(&event, timeout)) {
        send(event);
        while (SDL_PollEvent(&event)) send(event);
    }
    // Posted and due work runs after the events, so it sees their effects before the frame is
    // drawn.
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
