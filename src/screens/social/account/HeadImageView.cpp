#include "screens/social/account/HeadImageView.h"

#include "net/entities/BHWebHead.h"

std::function<void(HeadImageView&, HeadImageView::MonsterAsk, const platform::ImagePtr&)>& HeadImageView::showMonsterHead()
{
    static std::function<void(HeadImageView&, MonsterAsk, const platform::ImagePtr&)> hook;
    return hook;
}

std::function<void(HeadImageView&, const std::string&, const platform::ImagePtr&)>& HeadImageView::showWebHead()
{
    static std::function<void(HeadImageView&, const std::string&, const platform::ImagePtr&)> hook;
    return hook;
}

void HeadImageView::setupWithHead(const std::shared_ptr<BHHead>& head, const platform::ImagePtr& defaultImage)
{
    if (auto webHead = std::dynamic_pointer_cast<BHWebHead>(head)) {
        requestedUrl_ = webHead->url();
        requestedMonster_ = {};
        if (auto& show = showWebHead()) return show(*this, requestedUrl_, defaultImage);
        return setImage(defaultImage);
    }
    int32_t headId = head ? head->headId() : 0;
    requestedUrl_.clear();
    requestedMonster_ = {headId / 3, headId % 3};
    if (auto& show = showMonsterHead()) return show(*this, requestedMonster_, defaultImage);
    setImage(defaultImage);
}
