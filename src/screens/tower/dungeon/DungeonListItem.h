/*
 * Declares the dungeon list row, which exposes its subviews through read-only getters and holds
 * its listener only weakly.
 */
#pragma once

#include "BaseFunction/BaseView/BaseView.h"

#include <memory>

class DungeonItem;
class DungeonListItemDelegate;
class MonsterIconView;
namespace platform {
class Button;
class ImageView;
class Label;
}

// One row of the dungeon list: the dungeon's monster card, name, description, and either the level
// it needs or the free or paid enter button, with a clock for dungeons open for a limited time.
class DungeonListItem : public BaseView {
public:
    static constexpr int kRowTag = 10000;
    static constexpr float kRowHeight = 96;

    // Creates the row and runs initUI on it before returning it.
    static std::shared_ptr<DungeonListItem> initWithFrame(platform::Rect frame);

    void initUI() override;
    // May be called again with another item or with null; it reuses the subviews made by the first
    // call.
    void stepWithDungeonItem(std::shared_ptr<DungeonItem> item);
    void CallButtonTouch(platform::View* sender);
    void BuyButtonTouch(platform::View* sender);

    // The row never keeps its listener alive, so this returns null once the listener is gone.
    std::shared_ptr<DungeonListItemDelegate> delegate() const { return _delegate.lock(); }
    void setDelegate(const std::shared_ptr<DungeonListItemDelegate>& delegate) { _delegate = delegate; }
    const std::shared_ptr<DungeonItem>& item() const { return _item; }
    const std::shared_ptr<platform::Label>& nameLabel() const { return lblName; }
    const std::shared_ptr<platform::Label>& descLabel() const { return lblDesc; }
    const std::shared_ptr<platform::Label>& levelLabel() const { return lblLevel; }
    const std::shared_ptr<platform::Button>& callButton() const { return btnCall; }
    const std::shared_ptr<platform::Button>& buyButton() const { return btnBuy; }
    const std::shared_ptr<platform::ImageView>& clock() const { return imgClock; }
    const std::shared_ptr<MonsterIconView>& card() const { return cardView; }

    using BaseView::BaseView;

private:
    void fitDescription(const std::string& text);
    void showCard();

    // May be null: the row then shows empty text and no button.
    std::shared_ptr<DungeonItem> _item;
    // This and the subviews below stay null until the first stepWithDungeonItem call, so the
    // getters can return null before then.
    std::shared_ptr<MonsterIconView> cardView;
    std::shared_ptr<platform::Label> lblName;
    std::shared_ptr<platform::Label> lblDesc;
    std::shared_ptr<platform::Label> lblLevel;
    std::shared_ptr<platform::Button> btnCall;
    std::shared_ptr<platform::Button> btnBuy;
    std::shared_ptr<platform::ImageView> imgClock;
    std::weak_ptr<DungeonListItemDelegate> _delegate;
};
