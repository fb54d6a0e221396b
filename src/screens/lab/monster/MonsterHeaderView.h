#pragma once

#include "platform/ui/ImageView.h"
#include "screens/lab/monster/MonsterHeaderViewDelegate.h"

#include <memory>
#include <string>

// The head picture of a monster at a level index: from the package, or fetched by address for a
// monster added by a downloaded dungeon (with a placeholder meanwhile); optionally clipped round.
class MonsterHeaderView : public platform::ImageView {
public:
    using platform::ImageView::ImageView;

    // YES when a picture was shown at once; NO for monster -1 or while the picture is fetched.
    bool resetMonsterHeader(int monsterId, int monsterLevel, bool isSetDefault, const platform::ImagePtr& defaultImage,
                            platform::Size headSize, float cornerRadius);
    bool resetMonsterHeader(int monsterId, int monsterLevel, bool isSetDefault);
    bool resetMonsterHeader(int monsterId, int monsterLevel, const platform::ImagePtr& defaultImage);
    bool resetMonsterHeader(int monsterId, int monsterLevel, bool isSetDefault, platform::Size headSize, float cornerRadius);
    // YES when the picture of the address was already held.
    bool loadFromUrl(const std::string& url, bool isSetDefault, const platform::ImagePtr& defaultImage, platform::Size headSize,
                     float cornerRadius);
    void setMonsterImage(const platform::ImagePtr& image, platform::Size headSize, float cornerRadius);
    void doImageLoaded(bool success, const platform::ImagePtr& image);

    std::shared_ptr<MonsterHeaderViewDelegate> loadDelegate() const { return _loadDelegate.lock(); }
    void setLoadDelegate(const std::shared_ptr<MonsterHeaderViewDelegate>& delegate) { _loadDelegate = delegate; }

private:
    static platform::ImagePtr clipped(const platform::ImagePtr& image, platform::Size headSize, float cornerRadius);

    std::weak_ptr<MonsterHeaderViewDelegate> _loadDelegate;
    std::string _headUrl;
};
