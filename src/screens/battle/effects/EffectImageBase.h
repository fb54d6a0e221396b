#pragma once

#include "BaseFunction/BaseView/BaseView.h"
#include "platform/ui/ImageView.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class EffectItem;

// A numbered picture sequence ("<key>_1" ... up to "<key>_50", the first missing number ends it)
// played once over the play rectangle of an effect item's target, 60 ms a frame. Subclasses
// change the placement, the timing or the way of playing. The effect is never put into the view
// tree: its running animation holds it until its end has been reported.
class EffectImageBase : public BaseView {
public:
    using Block = std::function<void()>;

    template <class T> static std::shared_ptr<T> initEffectView(const std::shared_ptr<EffectItem>& item, const std::string& imgKey,
                                                                const std::shared_ptr<platform::View>& superView)
    {
        auto effect = std::make_shared<T>();
        effect->effectItem = item;
        effect->imgKey = imgKey;
        effect->superView = superView;
        effect->initUI();
        return effect;
    }

    void initUI() override;
    virtual void playImageAnimal(Block block);
    void playImageAnimal() { playImageAnimal({}); }
    virtual void resizeImage() {}
    // Reports the end once: to the super view when it listens, then lets go of everything.
    void onItemEnd();

    // The frames of a key, in order, up to the first missing one.
    static std::vector<platform::ImagePtr> loadFrames(const std::string& key);

    float frameRate = 60;
    std::shared_ptr<EffectItem> effectItem;
    std::string imgKey;
    std::weak_ptr<platform::View> superView;
    std::shared_ptr<platform::ImageView> imgAnimalView;
    std::vector<platform::ImagePtr> animalImages;
    bool isEndCalled = false;

protected:
    // The play rectangle of the item's target (or of another target) in the super view.
    platform::Rect playRect() const;
    bool isEnemy() const;
    // Plays the frames in the frame view, removes it at the end and runs the step.
    void playFrames(const std::vector<platform::ImagePtr>& frames, int repeatCount, std::function<void()> then);
    double framesDuration(size_t count) const { return static_cast<double>(count) * frameRate / 1000.0; }

private:
    void doItemEnd();
};
