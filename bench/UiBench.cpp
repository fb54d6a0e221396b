/*
 * Measures a busy headless frame and the layout of one mixed-script paragraph. Both call
 * setUpBenchWorld for the bundle and fake clock. The frame benchmark draws once before timing and
 * advances the clock 16 ms per iteration so the animations move between draws.
 */
#include "platform/foundation/RunLoop.h"
#include "platform/sdl/HeadlessRenderer.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/Window.h"

#include <benchmark/benchmark.h>
#include "bench/BenchWorld.h"

using namespace platform;

namespace {
// A square image with four bytes per pixel; for size 64, the red and green ramps reach 252 without
// wrapping.
ImagePtr checker(int size)
{
    auto image = std::make_shared<Image>(size, size, 2);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            uint8_t* p = image->mutablePixels() + (static_cast<size_t>(y) * size + x) * 4;
            p[0] = static_cast<uint8_t>(x * 4); p[1] = static_cast<uint8_t>(y * 4); p[2] = 128;
            // Alternates alpha in 8-pixel squares: pixel (9, 0) is in square (1, 0), odd, so 255;
            // pixel (9, 8) is in (1, 1), even, so 160.
            p[3] = ((x / 8 + y / 8) % 2) ? 255 : 160;
        }
    return image;
}

// A busy screen: a hundred pictures (a third of them turning or fading), thirty outlined labels.
std::shared_ptr<Window> busyScene()
{
    auto window = std::make_shared<Window>();
    window->setBackgroundColor(Color::rgb(239, 239, 244));
    auto picture = checker(64);
    for (int i = 0; i < 100; ++i) {
        auto view = View::make<ImageView>(picture);
        // Ten columns of 32-point pictures: picture 23 sits at x 96, y 80.
        view->setFrame({static_cast<float>((i % 10) * 32), static_cast<float>((i / 10) * 40), 32, 32});
        // Pictures 0, 3, 6 up to 99, 34 in all, animate forever, reversing each second.
        if (i % 3 == 0) {
            AnimationTiming timing;
            timing.duration = 1;
            timing.repeatCount = kRepeatForever;
            timing.autoreverses = true;
            View::animate(timing, [&] {
                view->setTransform(AffineTransform::rotation(0.5f));
                view->setAlpha(0.4f);
            });
        }
        window->addSubview(view);
    }
    for (int i = 0; i < 30; ++i) {
        // Labels step 5.5 points but are 20 tall, so they overlap; label 29 sits at y 559.5.
        auto label = View::make<Label>(Rect(10, 400 + i * 5.5f, 300, 20));
        label->setText("Floor " + std::to_string(i + 1) + " 第" + std::to_string(i) + "层");
        label->setFont(Font::boldSystemFont(14));
        label->setTextColor(Color::white());
        label->setOutline(Color::rgb(157, 56, 0), 2);
        window->addSubview(label);
    }
    return window;
}
}  // namespace

static void BM_BusySceneFrame(benchmark::State& state)
{
    setUpBenchWorld();
    auto window = busyScene();
    HeadlessRenderer renderer(640, 1136);
    renderer.draw(*window, 2);  // text and textures made once
    for (auto _ : state) {
        RunLoop::main().advance(16);
        renderer.draw(*window, 2);
    }
}
BENCHMARK(BM_BusySceneFrame)->Unit(benchmark::kMillisecond);

static void BM_TextLayoutParagraph(benchmark::State& state)
{
    setUpBenchWorld();
    const std::string text =
        "The tower rises above the clouds; every floor holds monsters stronger than the last. 勇者们在塔中战斗，收集卡片。 "
        "Collect cards, summon allies and climb as far as your team allows.";
    Font font = Font::systemFont(13);
    size_t chars = 0;
    for (auto _ : state) {
        auto layout = TextLayout::layout(text, font, 240, 0);
        benchmark::DoNotOptimize(layout.size());
        // Counts bytes of the UTF-8 text, not characters; the Chinese characters take more than
        // one byte each.
        chars += text.size();
    }
    state.SetBytesProcessed(static_cast<int64_t>(chars));
}
BENCHMARK(BM_TextLayoutParagraph);
