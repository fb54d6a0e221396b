#pragma once

#include "screens/lab/call/CallController.h"

#include "platform/ui/Image.h"

// The card-grid copy of the summon screen: the boxes' cards as light tiles that select like icons.
// Only box 10000 stands first; the grid shows the boxes' cards as stored.
class MainController : public CallController {
public:
    void initUI() override;
    void startAnimal() override;
    void initCardArray() override;
    std::shared_ptr<platform::CollectionViewCell> cellForItem(platform::CollectionView& collectionView, platform::IndexPath indexPath) override;
    bool refreshesAfterCardPopups() const override { return false; }

protected:
    bool isFrontBox(int towerId) const override;

private:
    platform::ImagePtr frontBackground;
    platform::ImagePtr frontIconBgImg;
    platform::ImagePtr frontRecipeBgImg;
};
