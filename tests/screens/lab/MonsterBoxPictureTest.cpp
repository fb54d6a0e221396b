#include "LabScreenTest.h"

#include "BaseFunction/BaseView/image/GameMonsterImage.h"
#include "model/static/GameInfo.h"
#include "model/static/GameMonster.h"
#include "model/static/MonsterList.h"

#include <cmath>
#include <sstream>

namespace {

// The head box is a 60-point face with corners rounded by 8 points; the frame is drawn along that edge.
constexpr float kBoxCornerShare = 8.0f / 60.0f;
// The frame's own soft edge, in pixels beyond the rounding, that may still be tinted.
constexpr float kEdgeSoftness = 1.5f;
// Less opaque than this, a pixel beyond the frame is not seen over the card behind it.
constexpr int kSeenAlpha = 48;

// The pixels that the box's corners leave outside the rounded face, drawn so that they are seen:
// "(x, y)" for each, in the picture's pixels.
std::vector<std::string> marksBeyondTheCorners(const platform::Image& picture)
{
    const int width = picture.pixelWidth(), height = picture.pixelHeight();
    const float radius = kBoxCornerShare * float(width);
    std::vector<std::string> marks;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Distance into the corner square, from the nearest corner's rounding centre.
            const float dx = std::max(0.f, radius - std::min(float(x) + 0.5f, float(width - x) - 0.5f));
            const float dy = std::max(0.f, radius - std::min(float(y) + 0.5f, float(height - y) - 0.5f));
            if (std::hypot(dx, dy) <= radius + kEdgeSoftness || picture.pixelAt(x, y)[3] < kSeenAlpha) continue;
            std::ostringstream place;
            place << "(" << x << ", " << y << ")";
            marks.push_back(place.str());
        }
    return marks;
}

class MonsterBoxPictureTest : public LabScreenTest {};

}  // namespace

// Every monster's head box, at every level, keeps its head inside the rounded frame: nothing of the
// creature or of the edge it was cut from shows as a mark past the corners (over the card it sits on).
TEST_F(MonsterBoxPictureTest, NoHeadBoxDrawsBeyondItsRoundedCorners)
{
    const auto list = GameInfo::shareInstance()->getMonsterList();
    ASSERT_NE(list, nullptr);
    ASSERT_FALSE(list->monsters.empty());
    for (const auto& monster : list->monsters)
        for (int32_t level = 0; level < 3; ++level) {
            const auto picture = GameMonsterImage::getBoxImage(monster->monsterId, level);
            if (!picture) continue;  // a monster drawn only at its lower levels
            const auto marks = marksBeyondTheCorners(*picture);
            EXPECT_TRUE(marks.empty()) << "monster " << monster->monsterId << " level " << level << ": " << marks.size()
                                       << " pixels beyond the corners, first at " << marks.front();
        }
}
