#pragma once

#include "BaseFunction/BaseView/PopViewBase.h"
#include "BaseFunction/BaseView/iteminfo/ItemInfo.h"
#include "platform/ui/ImageView.h"

#include <memory>
#include <vector>

// A popup listing items on a small panel, one row each with an icon, an outlined name and a
// wrapped description, optionally under a header that a subclass supplies. A touch closes it.
class ItemInfoPopView : public PopViewBase {
public:
    void initParam() override;
    // The header for the given width; none here.
    virtual std::shared_ptr<platform::View> initPopTopView(int width);
    void setupWithItemInfoArray(const std::vector<ItemInfo>& items);
    void buildView(const std::vector<ItemInfo>& items);
    void buildView_iPad(const std::vector<ItemInfo>& items);
    std::shared_ptr<platform::View> createViewWithItemInfo(const ItemInfo& item, int width);
    std::shared_ptr<platform::View> createViewWithItemInfo_iPad(const ItemInfo& item, int width);

private:
    // The panel picture, framed by the layout once the list is measured.
    std::shared_ptr<platform::ImageView> addPanel();
};
