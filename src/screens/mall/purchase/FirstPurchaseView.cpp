/*
 * Builds the first-purchase NPC speech popup: a text picture, and a button at the container's
 * bottom left that sends the NPC out. showView starts the NPC animation before the base class
 * shows the popup.
 */
#include "screens/mall/purchase/FirstPurchaseView.h"

#include "BaseFunction/BaseView/PopupClassRegistry.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "model/GameBase.h"

POPUP_CLASS_REGISTER(FirstPurchaseView);

void FirstPurchaseView::initUI()
{
    NpcSpeechView::initUI();
    auto text = std::make_shared<platform::ImageView>(ImageService::load("first_purchase_text"));
    _container->addSubview(text);
    button_ = makeSpeechButton([](NpcSpeechView& view) { view.animateOutNPC(); }, GameBase::getLocalString("btnIKnowText"), title_);
    const auto size = button_->bounds().size;
    button_->setFrame({20, _container->bounds().height() - size.height, size.width, size.height});
    _container->addSubview(button_);
    addQuestNpc();
}

void FirstPurchaseView::showView()
{
    animateNPC();
    NpcSpeechView::showView();
}
