#pragma once

#include "BaseFunction/BaseView/BaseView.h"
#include "platform/ui/ImageView.h"

#include <memory>
#include <vector>

// A row of star slots (as many as the balance allows), the first ones lit; newly gained stars pop in
// one after another and the lit stars can be replayed.
class StarView : public BaseView {
public:
    StarView(platform::Rect frame, int star, bool isBig, int starWidth = 0, int starSip = 0);
    static std::shared_ptr<StarView> initWithStar(platform::Rect frame, int star, bool isBig, int starWidth = 0, int starSip = 0);

    void initUI() override;
    void resetStarView(int star);
    void playAddStarAnimal(int star);
    void playAddStarAnimal(int from, int to, bool isCreate);
    void playAddAnimal(bool keep, bool isCreate);
    void prePlaySureAddStarAnimal();
    void playSureAddStarAnimal() { playAddAnimal(true, false); }
    // Replays every lit star in turn; the argument plays no part.
    void playStarAnimal(int star);
    void playIndexAnimal();
    std::shared_ptr<platform::ImageView> createStarView(int index);

    int star() const { return _star; }
    const std::vector<std::shared_ptr<platform::ImageView>>& starArray() const { return _starArray; }

private:
    int starSide() const;
    int starGap() const;
    platform::Rect slotFrame(int index, int side) const;
    // Grows a star from nothing to 1.8 times; it settles when kept, else fades out and leaves the row.
    void popStar(const std::shared_ptr<platform::ImageView>& star, double delay, bool keep);

    int _star = 0;
    bool _isBig = false;
    int _starWidth = 0;
    int _starSip = 0;
    std::vector<std::shared_ptr<platform::ImageView>> _starArray;
    size_t _playIndex = 0;
};
