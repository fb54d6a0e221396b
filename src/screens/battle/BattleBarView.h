#pragma once

#include "BaseFunction/BaseView/BaseView.h"
#include "platform/ui/ImageView.h"

#include <cstdint>
#include <memory>

class GameFloor;
class GameMonster;

// The timing bar of a round: a pointer sweeps left and right over the bar and the player stops it;
// the stop's distance from the centre, against the enemy's size, is the round's attack strength
// (0 to 20). The pointer's place is a function of the game time since it started, so late or
// dropped timer ticks never slow the sweep or shift the score.
class BattleBarView : public BaseView {
public:
    static std::shared_ptr<BattleBarView> initWithFrame(platform::Rect frame);

    void initUI() override;
    void doViewShow() override;
    void doViewDisappear() override;

    void startAnimal();
    void startPointAnimal();
    // With isScore the stop sets attackPercent and shows the rating label.
    void stopPointAnimal(bool isScore);
    void packUpAnimal();
    void startTimer(int64_t intervalMs);
    void stopTimer();
    void onTimer();
    void playAttackPercent(int32_t percent, int32_t centerX);

    bool isPointAnimal() const { return _isPointAnimal; }
    int32_t attackPercent() const { return _attackPercent; }
    // One left-right-left sweep in milliseconds.
    int64_t period() const;
    // The score of a pointer centred at x.
    int32_t scoreAt(int32_t centerX) const;
    const std::shared_ptr<platform::ImageView>& pointView() const { return _pointView; }
    const std::shared_ptr<GameMonster>& monster() const { return _monster; }

    explicit BattleBarView(platform::Rect frame) : BaseView(frame) {}

private:
    int32_t travel() const;
    float leftEnd() const;

    std::shared_ptr<platform::View> _infoView;
    std::shared_ptr<platform::View> _baseInfoView;
    std::shared_ptr<platform::ImageView> _processBgView;
    std::shared_ptr<platform::ImageView> _processCenterView;
    std::shared_ptr<platform::ImageView> _pointView;
    std::shared_ptr<GameFloor> _floor;
    std::shared_ptr<GameMonster> _monster;
    bool _isPointAnimal = false;
    uint64_t _timer = 0;
    int64_t _lastTime = 0;
    int32_t _attackPercent = 0;
};
