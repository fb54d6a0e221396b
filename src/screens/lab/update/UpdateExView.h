#pragma once

#include "screens/lab/update/UpdateView.h"

#include "platform/ui/Button.h"

#include <memory>
#include <optional>
#include <string>

class MonsterData;

// The update popup of a slot monster: the monster now and after the step, one row above the other,
// and the payments of the case (crystals or energies; soul with crystals or with energies for a
// grade-up).
class UpdateExView : public UpdateView {
public:
    using UpdateView::UpdateView;
    static std::shared_ptr<UpdateExView> initWithData(platform::Rect frame, const std::shared_ptr<SlotInfo>& slotInfo,
                                                      const std::shared_ptr<CommonBaseController>& superView);

    // A monster at its top level for the mall's pages: picture over a turning light in a golden
    // glow, name, HP and attack, skills.
    static std::shared_ptr<platform::View> createMonsterView(platform::Rect frame, int monsterId);

    void initUpdateUI() override;
    std::shared_ptr<platform::View> getMonsterView(int y, int level, int grade, const std::shared_ptr<MonsterData>& data, float hpRate,
                                                   float attackRate, const std::string& timeStr, platform::Rect monsterCenterRect,
                                                   bool isRevive);
    void initSoulButton(int y, int grade2, const platform::ImagePtr& img, const platform::ImagePtr& newBgImage);
    void soulToken1ButtonTouch();
    void soulEnergy1ButtonTouch();

    const std::shared_ptr<platform::Button>& firstButton() const { return _firstButton; }
    const std::shared_ptr<platform::Button>& secondButton() const { return _secondButton; }
    const std::string& titleText() const { return _titleText; }

private:
    std::shared_ptr<platform::Button> payButton(platform::Rect frame, void (UpdateExView::*action)(), const std::string& image,
                                                const platform::ImagePtr& normalBg, const platform::ImagePtr& highlightedBg);
    // A " × %d" style amount, red on white when the player has less than the cost.
    std::shared_ptr<platform::Label> amountLabel(platform::Rect frame, const std::string& text, bool isShort,
                                                 platform::TextAlignment alignment) const;

    std::shared_ptr<platform::Button> _firstButton;
    std::shared_ptr<platform::Button> _secondButton;
    std::string _titleText;
    // The inner right edge of the panel behind the rows: a row's level name ends there.
    float panelRight_ = 0;
};
