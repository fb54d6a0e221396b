#include "platform/sdl/HeadlessRenderer.h"
#include "platform/ui/HtmlContainer.h"
#include "platform/ui/WebView.h"
#include "platform/ui/Window.h"

#include <benchmark/benchmark.h>
#include "bench/BenchWorld.h"

using namespace platform;

namespace {
// About a megabyte of an ordinary page: headings, paragraphs with links and emphasis, lists, a table.
std::string megabytePage()
{
    static const char* words[] = {"tower", "monster", "crystal", "rune", "floor", "summon", "card", "battle", "potion",
                                  "energy", "soul", "dungeon", "raffle", "friend", "quest", "塔", "怪物", "水晶"};
    std::string html = "<html><head><title>Long notice</title><style>.note { color: #336699; border: 1px solid #ccc; padding: 4px }</style></head><body>";
    unsigned seed = 7;
    auto word = [&] {
        seed = seed * 1103515245u + 12345u;
        return std::string(words[(seed >> 16) % (sizeof words / sizeof *words)]);
    };
    for (int section = 0; html.size() < (1u << 20); ++section) {
        html += "<h2>Section " + std::to_string(section) + "</h2><p>";
        for (int i = 0; i < 80; ++i) html += (i % 17 == 5 ? "<a href=\"#s\">" + word() + "</a>" : i % 13 == 3 ? "<b>" + word() + "</b>" : word()) + " ";
        html += "</p><ul>";
        for (int i = 0; i < 4; ++i) html += "<li>" + word() + " " + word() + "</li>";
        html += "</ul><div class=\"note\">" + word() + " " + word() + "</div>";
        if (section % 10 == 0) html += "<table><tr><td>" + word() + "</td><td>" + word() + "</td></tr></table>";
    }
    return html + "</body></html>";
}
}  // namespace

// Layout alone of a parsed megabyte page at phone width.
static void BM_WebPageLayoutMegabyte(benchmark::State& state)
{
    setUpBenchWorld();
    std::string html = megabytePage();
    HtmlContainer container;
    container.setClientSize({320, 480});
    auto document = litehtml::document::createFromUTF8(html.c_str(), &container, &HtmlContainer::context());
    document->render(320);
    for (auto _ : state) benchmark::DoNotOptimize(document->render(320));
    state.counters["bytes"] = static_cast<double>(html.size());
    state.counters["height"] = document->height();
}
BENCHMARK(BM_WebPageLayoutMegabyte)->Unit(benchmark::kMillisecond);

// Parsing and layout together, as a web view shows a page that arrived.
static void BM_WebPageParseAndLayoutMegabyte(benchmark::State& state)
{
    setUpBenchWorld();
    std::string html = megabytePage();
    auto web = View::make<WebView>(Rect{0, 0, 320, 480});
    for (auto _ : state) web->loadHTMLString(html);
}
BENCHMARK(BM_WebPageParseAndLayoutMegabyte)->Unit(benchmark::kMillisecond);

// One frame of the laid-out page while it scrolls, at 640x1136.
static void BM_WebPageScrollFrame(benchmark::State& state)
{
    setUpBenchWorld();
    auto window = std::make_shared<Window>();
    auto web = View::make<WebView>(Rect{0, 48, 320, 474});
    window->addSubview(web);
    web->loadHTMLString(megabytePage());
    HeadlessRenderer renderer(640, 1136);
    float y = 0;
    // The words of the first screens rendered once, as a reader sees them before scrolling on.
    for (int i = 0; i < 40; ++i, y += 23) {
        web->setContentOffset({0, y});
        renderer.draw(*window, 2);
    }
    y = 0;
    for (auto _ : state) {
        y = y > 900 ? 0 : y + 23;
        web->setContentOffset({0, y});
        renderer.draw(*window, 2);
    }
}
BENCHMARK(BM_WebPageScrollFrame)->Unit(benchmark::kMillisecond);
