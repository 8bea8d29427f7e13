#include "app/core/incident_pick.h"

#include "resources/string_ids.h"
#include "resources/string_table.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace qx::app {
namespace {

using bitmap::ImageRect;
using platform::PickKey;
using Event = std::function<void(IncidentPick&)>;

constexpr int kWidth = 200;
constexpr int kHeight = 100;

Event Down(int x, int y) { return [=](IncidentPick& p) { p.OnLeftButtonDown(x, y); }; }
Event Move(int x, int y) { return [=](IncidentPick& p) { p.OnPointerMove(x, y); }; }
Event Up(int x, int y) { return [=](IncidentPick& p) { p.OnLeftButtonUp(x, y); }; }
Event Key(PickKey key, bool shift = false) { return [=](IncidentPick& p) { p.OnKey(key, shift); }; }
Event Repeat(int times, Event event)
{
    return [=](IncidentPick& p) {
        for (int i = 0; i < times; ++i) event(p);
    };
}
const Event kRight = [](IncidentPick& p) { p.OnRightButtonUp(); };
const Event kLost = [](IncidentPick& p) { p.OnSurfaceLost(); };

struct Case {
    std::string name;
    std::vector<Event> events;
    bool picking;
    IncidentPoint point;
    std::vector<ImageRect> masks;
};

void Check(const std::vector<Case>& cases)
{
    for (const Case& c : cases) {
        IncidentPick pick;
        pick.Begin(kWidth, kHeight);
        EXPECT_TRUE(pick.IsPicking()) << c.name;
        EXPECT_FALSE(pick.Point().IsPicked()) << c.name;
        for (const Event& event : c.events) event(pick);
        EXPECT_EQ(pick.IsPicking(), c.picking) << c.name;
        EXPECT_EQ(pick.Point(), c.point) << c.name;
        EXPECT_EQ(pick.Masks(), c.masks) << c.name;
    }
}

TEST(IncidentPick, TheMouseMasksWithDragsAndPicksWithAClick)
{
    Check({
        {"left release picks", {Up(120, 45)}, false, {120, 45}, {}},
        {"a click picks where it is released", {Down(120, 45), Up(122, 42)}, false, {122, 42}, {}},
        {"a click that trembles is still a click", {Down(120, 45), Move(123, 48), Up(121, 46)}, false, {121, 46}, {}},
        {"right release ends without a point", {kRight}, false, {}, {}},
        {"a lost surface ends without a point", {kLost}, false, {}, {}},
        {"only the first release counts", {Up(120, 45), Up(7, 9)}, false, {120, 45}, {}},
        {"a release after a cancel does nothing", {kRight, Up(7, 9)}, false, {}, {}},
        {"a loss after the pick keeps the point", {Up(120, 45), kLost}, false, {120, 45}, {}},
        {"a drag masks and the step goes on", {Down(10, 20), Move(30, 25), Move(50, 40), Up(50, 40)}, true, {},
         {{10, 20, 51, 41}}},
        {"a drag without moves in between", {Down(10, 20), Up(50, 40)}, true, {}, {{10, 20, 51, 41}}},
        {"a drag up and to the left", {Down(50, 40), Up(10, 20)}, true, {}, {{10, 20, 51, 41}}},
        {"a drag that comes back near its start", {Down(10, 20), Move(40, 40), Up(11, 21)}, true, {},
         {{10, 20, 12, 22}}},
        {"a drag across the image's edge", {Down(190, 90), Up(260, 140)}, true, {}, {{190, 90, 261, 141}}},
        {"drags, then a click", {Down(0, 0), Up(9, 9), Down(100, 50), Up(150, 99), Down(60, 60), Up(60, 60)}, false,
         {60, 60}, {{0, 0, 10, 10}, {100, 50, 151, 100}}},
        {"masks stay when the right button ends", {Down(0, 0), Up(9, 9), kRight}, false, {}, {{0, 0, 10, 10}}},
        {"a drag still held is dropped by the right button", {Down(0, 0), Move(30, 30), kRight}, false, {}, {}},
        {"a drag still held is dropped by a lost surface", {Down(0, 0), Move(30, 30), kLost}, false, {}, {}},
        {"undo takes the last mask back", {Down(0, 0), Up(9, 9), Down(20, 20), Up(29, 29), Key(PickKey::Undo)},
         true, {}, {{0, 0, 10, 10}}},
        {"undo while dragging drops the drag, and its release does nothing",
         {Down(0, 0), Up(9, 9), Down(20, 20), Move(40, 40), Key(PickKey::Undo), Up(40, 40)}, true, {},
         {{0, 0, 10, 10}}},
        {"undo with nothing to undo", {Key(PickKey::Undo), Key(PickKey::Undo)}, true, {}, {}},
    });
}

TEST(IncidentPick, TheKeysMoveAndPickTheSamePoint)
{
    // The point starts in the middle of the image, at (100, 50).
    Check({
        {"Enter picks the middle", {Key(PickKey::Enter)}, false, {100, 50}, {}},
        {"arrows move one pixel",
         {Key(PickKey::Right), Key(PickKey::Right), Key(PickKey::Up), Key(PickKey::Enter)}, false, {102, 49}, {}},
        {"ten with Shift", {Key(PickKey::Left, true), Key(PickKey::Down, true), Key(PickKey::Enter)}, false,
         {90, 60}, {}},
        {"from where the mouse is", {Move(20, 30), Key(PickKey::Down), Key(PickKey::Enter)}, false, {20, 31}, {}},
        {"never off the image", {Repeat(30, Key(PickKey::Right, true)), Repeat(30, Key(PickKey::Up, true)),
                                 Key(PickKey::Enter)},
         false, {kWidth - 1, 0}, {}},
        {"back onto the image from the white beside it", {Move(500, 300), Key(PickKey::Left), Key(PickKey::Enter)},
         false, {kWidth - 1, kHeight - 1}, {}},
        {"Escape ends without a point", {Key(PickKey::Right), Key(PickKey::Escape)}, false, {}, {}},
        {"Space, arrows and Space lay a mask",
         {Key(PickKey::Space), Key(PickKey::Right, true), Key(PickKey::Down, true), Key(PickKey::Right),
          Key(PickKey::Space)},
         true, {}, {{100, 50, 112, 61}}},
        {"a mask drawn up and to the left",
         {Key(PickKey::Space), Key(PickKey::Left, true), Key(PickKey::Up), Key(PickKey::Space), Key(PickKey::Enter)},
         false, {90, 49}, {{90, 49, 101, 51}}},
        {"Space twice masks one pixel", {Key(PickKey::Space), Key(PickKey::Space)}, true, {}, {{100, 50, 101, 51}}},
        {"undo drops the mask being drawn",
         {Key(PickKey::Space), Key(PickKey::Right, true), Key(PickKey::Undo), Key(PickKey::Enter)}, false, {110, 50},
         {}},
        {"a mask still being drawn is dropped by Enter",
         {Key(PickKey::Space), Key(PickKey::Right, true), Key(PickKey::Enter)}, false, {110, 50}, {}},
        {"a mouse press drops the corner fixed by Space",
         {Key(PickKey::Space), Down(10, 10), Up(30, 30), Key(PickKey::Space), Key(PickKey::Space)}, true, {},
         {{10, 10, 31, 31}, {30, 30, 31, 31}}},
    });
}

TEST(IncidentPick, ShowsTheMasksTheMaskBeingDrawnAndThePointer)
{
    IncidentPick pick;
    pick.Begin(kWidth, kHeight);
    EXPECT_EQ(pick.View().pointer, (IncidentPoint{100, 50}));
    EXPECT_EQ(pick.View().hint, LoadResString(res::kPickHint));
    EXPECT_FALSE(pick.View().hint.empty());

    pick.OnLeftButtonDown(10, 10);
    pick.OnPointerMove(12, 12);
    EXPECT_FALSE(pick.View().outline) << "within a click's reach";
    pick.OnPointerMove(40, 30);
    EXPECT_EQ(pick.View().outline, (ImageRect{10, 10, 41, 31}));
    EXPECT_EQ(pick.View().pointer, (IncidentPoint{40, 30}));
    pick.OnLeftButtonUp(40, 30);
    EXPECT_FALSE(pick.View().outline);
    EXPECT_EQ(pick.View().masks, (std::vector<ImageRect>{{10, 10, 41, 31}}));

    pick.OnKey(PickKey::Space, false);
    EXPECT_EQ(pick.View().outline, (ImageRect{40, 30, 41, 31}));
    pick.OnKey(PickKey::Down, true);
    EXPECT_EQ(pick.View().outline, (ImageRect{40, 30, 41, 41}));
    EXPECT_EQ(pick.View().pointer, (IncidentPoint{40, 40}));
}

TEST(IncidentPick, EventsOutsideAStepDoNothing)
{
    IncidentPick pick;
    Up(120, 45)(pick);
    Key(PickKey::Enter)(pick);
    Down(1, 1)(pick);
    Up(90, 90)(pick);
    EXPECT_FALSE(pick.IsPicking());
    EXPECT_FALSE(pick.Point().IsPicked());
    EXPECT_TRUE(pick.Masks().empty());
}

TEST(IncidentPick, EveryStepStartsAfresh)
{
    IncidentPick pick;
    pick.Begin(kWidth, kHeight);
    Down(0, 0)(pick);
    Up(9, 9)(pick);
    Key(PickKey::Space)(pick);
    Up(120, 45)(pick);
    pick.Begin(kWidth, kHeight);
    EXPECT_EQ(pick.Point().x, -1);
    EXPECT_TRUE(pick.Masks().empty());
    EXPECT_FALSE(pick.View().outline);
    Key(PickKey::Space)(pick);
    Key(PickKey::Space)(pick);
    kRight(pick);
    EXPECT_EQ(pick.Point().x, -1);
    EXPECT_EQ(pick.Masks(), (std::vector<ImageRect>{{100, 50, 101, 51}}));
}

} // namespace
} // namespace qx::app
