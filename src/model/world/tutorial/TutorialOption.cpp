/*
 * Builds tutorial steps as shared TutorialOption objects whose touch rectangles are laid out
 * against the screen size stored by setScreenSize. Each named group is a builder in a static table
 * that runs on demand with the current layout, so a group requested after a size change uses the
 * new size, and each request yields new objects. Quest steps repeat one rectangle once per quest
 * sentence, with the count taken from the quest manager. Helper calls append the clear or close
 * step or join groups.
 */
#include "model/world/tutorial/TutorialOption.h"

#include <functional>
#include <map>

#include "model/world/quest/GameQuestManager.h"

namespace {

struct ScreenSize {
    // Used until setScreenSize is called.
    double width = 320;
    double height = 568;
};

ScreenSize& screenSize()
{
    // One process-wide value shared by every layout; the function-local static exists before any
    // caller reads it.
    static ScreenSize size;
    return size;
}

// The layout frame of one request: W and H of the screen, C centring a 480-point-tall layout.
struct Layout {
    double W;
    double H;
    double C;
};

Layout currentLayout()
{
    const ScreenSize& size = screenSize();
    // C is how far a 480-point layout is pushed down to sit centred. For example, a 568-point
    // screen gives (568 - 480) / 2 = 44, so a step at C + 246 lands at y 290.
    return {size.width, size.height, (size.height - 480) / 2};
}

// Delays are in milliseconds, 100 by default. delaySeconds truncates them, so 100 or 500 become 0
// seconds and 2200 becomes 2.
std::shared_ptr<TutorialOption> step(double x, double y, double width, double height, int64_t delay = 100)
{
    auto option = std::make_shared<TutorialOption>(TutorialOption::Rect{x, y, width, height});
    option->setDelay(delay);
    return option;
}

using GroupBuilder = std::function<TutorialOption::Group(const Layout&)>;

// Built once on first use. The keys are the names callers ask for, and each builder takes the
// layout so that positions follow the screen size at request time.
const std::map<std::string, GroupBuilder>& groupBuilders()
{
    static const std::map<std::string, GroupBuilder> builders = {
        {"Tutorial1",
         [](const Layout&) {
             // Five quest sentence steps followed by the quest clear step, six steps in all.
             auto group = TutorialOption::getQuestTutorialGroupWithCount(5);
             TutorialOption::appendQuestClearTutorial(group);
             return group;
         }},
        {"Tutorial2",
         [](const Layout& l) {
             // Positions use three anchors: fixed from the top, l.H minus an offset for bars
             // pinned to the bottom, and l.C plus an offset inside the centred layout.
             return TutorialOption::Group{step(279, l.H - 120, 44, 48), step(9, 151, 96, 91, 500),
                                          step(29, l.H - 37, 83, 33), step(131, l.C + 246, 63, 25),
                                          step(119, l.C + 257, 83, 33)};
         }},
        {"Tutorial3",
         [](const Layout& l) {
             return TutorialOption::Group{step(27, l.H - 49, 41, 38), step(48, l.C + 237, 75, 48),
                                          step(198, l.C + 225, 75, 54)};
         }},
        {"Tutorial4",
         [](const Layout& l) {
             return TutorialOption::Group{step(83, l.H - 49, 41, 38),    step(279, l.H - 120, 44, 48),
                                          step(123, 162, 77, 78, 500),   step(29, l.H - 37, 83, 33),
                                          step(131, l.C + 246, 63, 25), step(119, l.C + 257, 83, 33)};
         }},
        {"Tutorial5", [](const Layout& l) { return TutorialOption::Group{step(140, l.H - 49, 41, 38)}; }},
        {"Tutorial6",
         [](const Layout& l) {
             return TutorialOption::Group{step(73, l.H - 141, 172, 45), step(9, 204, 91, 61),
                                          step(114, 204, 91, 61), step(114, l.H - 120, 82, 33)};
         }},
        {"Tutorial6.1",
         [](const Layout& l) {
             return TutorialOption::Group{step(73, l.H - 200, 172, 45), step(114, l.H - 120, 82, 33)};
         }},
        {"Tutorial7",
         [](const Layout& l) {
             return TutorialOption::Group{step(83, l.H - 49, 41, 38), step(78, l.H - 193, 186, 50),
                                          step(119, l.C + 257, 83, 33)};
         }},
        {"Tutorial8",
         [](const Layout& l) {
             // The later steps wait 1500 to 2200 ms before their pointer shows. On the default
             // screen, the fourth step sits at y 44 + 136 = 180.
             return TutorialOption::Group{step(252, l.H - 49, 41, 38),          step(219, 240, 90, 105),
                                          step(119, l.C + 257, 83, 33),         step(13, l.C + 136, 88, 85, 2200),
                                          step(119, l.C + 37, 88, 85, 1500),    step(217, l.C + 136, 88, 85, 1500),
                                          step(228, l.C + 421, 83, 33, 2000)};
         }},
        {"AlchemistTutorial",
         [](const Layout& l) {
             return TutorialOption::Group{step(279, l.H - 180, 48, 48), step(248, 110, 58, 32),
                                          step(51, l.C + 305, 218, 32)};
         }},
    };
    return builders;
}

}  // namespace

void TutorialOption::init()
{
    // Resets every field, so initWithRect starts from the defaults before taking its rectangle.
    rect_ = {};
    delay_ = 100;
    disableScrollView_ = false;
}

void TutorialOption::initWithRect(const Rect& rect)
{
    init();
    rect_ = rect;
}

// Affects only layouts computed afterwards; groups already built keep their rectangles.
void TutorialOption::setScreenSize(double width, double height) { screenSize() = {width, height}; }

std::shared_ptr<TutorialOption::Group> TutorialOption::getTutorialGroup(const std::string& name)
{
    auto found = groupBuilders().find(name);
    // An unknown name, including a different letter case, gives null rather than an empty group.
    if (found == groupBuilders().end())
        return nullptr;
    return std::make_shared<Group>(found->second(currentLayout()));
}

TutorialOption::Group TutorialOption::getQuestTutorialGroupWithCount(int32_t count)
{
    Layout layout = currentLayout();
    Group group;
    // A zero or negative count yields an empty group; the steps share one rectangle but are
    // separate objects.
    for (int32_t i = 0; i < count; ++i)
        group.push_back(step(65, layout.C + 314, 83, 30));
    return group;
}

TutorialOption::Group TutorialOption::getQuestTutorialBeginGroupWithQuestId(int32_t questId)
{
    auto quest = GameQuestManager::shareInstance()->getQuest(questId);
    // A quest with n accept sentences gives n - 1 steps; with no sentences the count is -1, which
    // the loop treats as none.
    return getQuestTutorialGroupWithCount(quest ? int32_t(quest->acceptSentences().size()) - 1 : 0);
}

TutorialOption::Group TutorialOption::getQuestTutorialEndGroupWithQuestId(int32_t questId)
{
    auto quest = GameQuestManager::shareInstance()->getQuest(questId);
    return getQuestTutorialGroupWithCount(quest ? int32_t(quest->processedSentences().size()) : 0);
}

std::shared_ptr<TutorialOption> TutorialOption::getQuestClearTutorial()
{
    Layout layout = currentLayout();
    // Centred horizontally: a width of 320 gives x = (320 - 83) / 2 = 118.5.
    return step((layout.W - 83) / 2, layout.C + 415, 83, 33, 1800);
}

std::shared_ptr<TutorialOption> TutorialOption::getCloseQuestInfoTutorial()
{
    return step(260, currentLayout().C + 102, 25, 27);
}

void TutorialOption::appendQuestClearTutorial(Group& group) { group.push_back(getQuestClearTutorial()); }

void TutorialOption::appendQuestCloseTutorial(Group& group) { group.push_back(getCloseQuestInfoTutorial()); }

void TutorialOption::appendTutorialGroups(Group& group, const Group& appendGroup)
{
    // Copies pointers, so both groups share the same step objects, and a change to one step's
    // delay shows in both.
    group.insert(group.end(), appendGroup.begin(), appendGroup.end());
}
