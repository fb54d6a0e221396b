#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// One step of the tutorial overlay: the spot on the screen where touches pass through, and how
// long to wait before its pointer shows. The class operations build the fixed groups of steps by
// name, laid out for the current screen size.
class TutorialOption {
public:
    struct Rect {
        double x = 0;
        double y = 0;
        double width = 0;
        double height = 0;
        bool operator==(const Rect&) const = default;
    };
    using Group = std::vector<std::shared_ptr<TutorialOption>>;

    TutorialOption() { init(); }
    explicit TutorialOption(const Rect& rect) { initWithRect(rect); }
    void init();
    void initWithRect(const Rect& rect);

    const Rect& rect() const { return rect_; }
    void setRect(const Rect& rect) { rect_ = rect; }
    int64_t delay() const { return delay_; }
    void setDelay(int64_t delay) { delay_ = delay; }
    bool disableScrollView() const { return disableScrollView_; }
    void setDisableScrollView(bool disable) { disableScrollView_ = disable; }
    // The overlay waits whole seconds: the milliseconds divided by 1000, truncated.
    int64_t delaySeconds() const { return delay_ / 1000; }

    // The size of the main screen's bounds, set by the application at start-up (320 x 568 until then).
    static void setScreenSize(double width, double height);

    // The group of that name; nothing for a name without one.
    static std::shared_ptr<Group> getTutorialGroup(const std::string& name);
    static Group getQuestTutorialGroupWithCount(int32_t count);
    // One quest step per accept sentence but the last, or per processed sentence; empty for a
    // quest that does not exist.
    static Group getQuestTutorialBeginGroupWithQuestId(int32_t questId);
    static Group getQuestTutorialEndGroupWithQuestId(int32_t questId);
    static std::shared_ptr<TutorialOption> getQuestClearTutorial();
    static std::shared_ptr<TutorialOption> getCloseQuestInfoTutorial();
    static void appendQuestClearTutorial(Group& group);
    static void appendQuestCloseTutorial(Group& group);
    static void appendTutorialGroups(Group& group, const Group& appendGroup);

private:
    Rect rect_;
    int64_t delay_ = 100;
    bool disableScrollView_ = false;
};
