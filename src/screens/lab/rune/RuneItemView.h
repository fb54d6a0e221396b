/*
 * Declares the rune tile, which keeps the RuneItem given at construction for its whole life.
 * initUI fills the button, flag and count views that the accessors return, so they stay null until
 * it runs; initWithData runs it.
 */
#pragma once

#include "BaseFunction/BaseView/BaseView.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

#include <memory>

class RuneItem;

// One rune tile of the rune panel: the rune's picture and name with its count or the fitted mark.
class RuneItemView : public BaseView {
public:
    // Each tile's button tag is this base plus its rune id.
    static constexpr int kButtonTagBase = 10000;
    RuneItemView(platform::Rect frame, std::shared_ptr<RuneItem> item) : BaseView(frame), _item(std::move(item)) {}
    static std::shared_ptr<RuneItemView> initWithData(platform::Rect frame, const std::shared_ptr<RuneItem>& item);

    void initUI() override;
    void resetRuneFlag(bool fitted);
    const std::shared_ptr<platform::Button>& btnRune() const { return _btnRune; }
    const std::shared_ptr<RuneItem>& item() const { return _item; }
    const std::shared_ptr<platform::ImageView>& flagView() const { return _flagView; }
    const std::shared_ptr<platform::Label>& countLabel() const { return _labCount; }

private:
    // initUI reads runeId and runeCount from it.
    std::shared_ptr<RuneItem> _item;
    std::shared_ptr<platform::Button> _btnRune;
    std::shared_ptr<platform::ImageView> _flagView;
    std::shared_ptr<platform::Label> _labCount;
};
