/*
 * Shows a dungeon download as a popup band at the bottom of the screen: a half-transparent black
 * strip behind a progress view, with a close button that stays hidden until a failure.
 * doLoadResult(false) reveals the button and an error tip. doLoadResult(true) fills the bar and
 * closes after kCloseDelayMs. Both paths end in doDataLoaded, which closes the popup and then
 * reports the outcome to the weak delegate.
 */
#include "screens/tower/dungeon/DungeonLoadView.h"

#include "BaseFunction/BaseView/PopupClassRegistry.h"
#include "BaseFunction/BaseView/button/CreateButton.h"
#include "model/GameBase.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/Label.h"
#include "screens/tower/dungeon/DungeonLoadViewDelegate.h"
#include "screens/tower/dungeon/DungeonProcessView.h"

POPUP_CLASS_REGISTER(DungeonLoadView);

void DungeonLoadView::initParam()
{
    PopViewBase::initParam();
    _isSetBg = false;
    _isTouchClose = false;
}

void DungeonLoadView::initUI()
{
    PopViewBase::initUI();
    const float width = bounds().width();
    const float height = bounds().height();
    auto band = std::make_shared<platform::Label>(platform::Rect{0, height - 100, width, 100});
    band->setBackgroundColor(platform::Color::black());
    band->setAlpha(0.5f);
    addSubview(band);
    _processView = DungeonProcessView::initWithFrame({0, height - 100, width, 100}, GameBase::getLocalString("dungeonNetInfo"));
    _processView->resetView(0);
    addSubview(_processView);
    btnClose = CreateButton::popCloseButton(static_cast<int>(height - 120), static_cast<int>(width - 45),
                                            platform::Owner::of(weak_from_this()),
                                            [this](platform::Control& sender) { buttonCloseClick(&sender); });
    btnClose->setHidden(true);
    addSubview(btnClose);
}

void DungeonLoadView::resetView(float percent)
{
    _processView->resetView(percent);
}

void DungeonLoadView::doLoadResult(bool isLoaded)
{
    if (!isLoaded) {
        btnClose->setHidden(false);
        _processView->resetTipStr(GameBase::getLocalString("dungeonNetError"));
        return;
    }
    resetView(100);
    // The timer holds only a weak pointer, so it neither keeps a closed popup alive nor acts on
    // one that has been destroyed.
    std::weak_ptr<DungeonLoadView> weak = std::static_pointer_cast<DungeonLoadView>(shared_from_this());
    platform::RunLoop::main().after(kCloseDelayMs, [weak] {
        if (auto self = weak.lock()) self->doCloseLoadView();
    });
}

void DungeonLoadView::buttonCloseClick(platform::View*)
{
    // The close button appears only after a failure, so it always reports false.
    doDataLoaded(false);
}

void DungeonLoadView::doCloseLoadView()
{
    doDataLoaded(true);
}

void DungeonLoadView::doDataLoaded(bool isLoaded)
{
    // The strong reference keeps this object alive through closing until the delegate has been
    // told.
    auto keep = shared_from_this();
    closeWithoutAnimal();
    if (auto listener = loadDelegate()) listener->onProcessLoaded(isLoaded);
}
