/*
 * Builds the shared speech popup: initUI lays a 320 by 480 area centred in the popup with a speech
 * container inside it. Subclasses fill the container, then call addQuestNpc. animateNPC plays the
 * entrance and calls onNpcEntered when it ends. animateOutNPC plays the exit and closes the popup
 * once the NPC has slid away. Both animations return at once while no NPC has been added.
 */
#include "screens/mall/purchase/NpcSpeechView.h"

#include "BaseFunction/BaseView/button/CreateButton.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/BaseView/label/CreateLable.h"

#include <numbers>

namespace {
constexpr double kSwingSeconds = 0.3;
// A sixth of pi, thirty degrees: the speech area starts turned back by this much and leaves turned
// forward by it.
constexpr float kSwing = static_cast<float>(std::numbers::pi / 6);
}  // namespace

void NpcSpeechView::initParam()
{
    PopViewBase::initParam();
    // The base background is turned off in favour of a black backdrop at 200/255 opacity.
    _isSetBg = false;
    setBackgroundColor(platform::Color::black(200.0f / 255.0f));
}

void NpcSpeechView::initUI()
{
    PopViewBase::initUI();
    _isTouchClose = false;
    _area = std::make_shared<platform::View>(
        platform::Rect{(bounds().width() - kAreaWidth) / 2, (bounds().height() - kAreaHeight) / 2, kAreaWidth, kAreaHeight});
    addSubview(_area);
    _container = std::make_shared<platform::View>();
    // The anchor is set before the frame, so the frame below still places the container at 0,40 in
    // the area while its rotations turn about its bottom-right corner.
    _container->setAnchorPoint({1, 1});
    _container->setFrame({0, 40, kAreaWidth, 262});
    _area->addSubview(_container);
}

void NpcSpeechView::addQuestNpc()
{
    _questNpc = std::make_shared<platform::ImageView>(ImageService::load("quest_npc"));
    const auto size = _questNpc->bounds().size;
    // Pinned 5 points from the area's right edge and 30 from its bottom, in the image's own size.
    _questNpc->setFrame({kAreaWidth - size.width - 5, kAreaHeight - size.height - 30, size.width, size.height});
    _area->addSubview(_questNpc);
}

std::shared_ptr<PopButton> NpcSpeechView::makeSpeechButton(std::function<void(NpcSpeechView&)> action, const std::string& title,
                                                            std::shared_ptr<UIStrokeLabel>& titleLabel)
{
    auto image = ImageService::load("btn_first_pur");
    // A missing image leaves a zero size for both the button and its title label.
    const auto size = image ? image->size() : platform::Size{};
    // The button holds the popup only weakly, so a click after the popup is gone does nothing.
    std::weak_ptr<NpcSpeechView> weak = std::static_pointer_cast<NpcSpeechView>(shared_from_this());
    auto button = CreateButton::popNormalButton({0, 0, size.width, size.height}, platform::Owner::of(weak),
                                                [weak, action](platform::Control&) {
                                                    if (auto self = weak.lock()) action(*self);
                                                },
                                                "btn_first_pur", "btn_first_pur", "btn_first_pur", "btn_first_pur", {});
    titleLabel = CreateLable::CreateStrokeLable({0, -2, size.width, size.height}, platform::Color::white(), 14,
                                                platform::Color::rgb(241, 84, 0), 1, title, false, platform::TextAlignment::Center);
    button->addSubview(titleLabel);
    return button;
}

void NpcSpeechView::animateNPC()
{
    if (!_questNpc) return;
    // Starts the NPC shifted right by the popup's width less its x in the area; with the area
    // centred this puts its left edge at or past the popup's right edge, e.g. popup width 320, NPC
    // x 200, shift 120 to x 320.
    _questNpc->setTransform(platform::AffineTransform::translation(bounds().width() - _questNpc->frame().x(), 0));
    platform::AnimationTiming entrance;
    entrance.duration = kSwingSeconds;
    entrance.curve = platform::AnimationCurve::EaseOut;
    platform::View::animate(entrance, [&] { _questNpc->setTransform(platform::AffineTransform::identity()); });
    _container->setTransform(platform::AffineTransform::rotation(-kSwing));
    _container->setAlpha(0);
    auto self = std::static_pointer_cast<NpcSpeechView>(shared_from_this());
    platform::View::animate(
        entrance,
        [&] {
            _container->setTransform(platform::AffineTransform::identity());
            _container->setAlpha(1);
        },
        [self](bool) { self->onNpcEntered(); });
}

void NpcSpeechView::animateOutNPC()
{
    if (!_questNpc) return;
    auto self = std::static_pointer_cast<NpcSpeechView>(shared_from_this());
    const float distance = bounds().width() - _questNpc->frame().x();
    platform::View::animate(kSwingSeconds, [&] { _questNpc->setTransform(platform::AffineTransform::translation(distance, 0)); },
                            [self](bool) { self->closeWithAnimal(); });
    platform::View::animate(kSwingSeconds, [&] {
        _container->setAlpha(0);
        _container->setTransform(platform::AffineTransform::rotation(kSwing));
    });
}
