/*
 * Checks the record windows' layouts against worked examples: the rectangles of chosen controls at
 * fixed client sizes, what a client area of zero size does, where the model windows' outer frame
 * and formula line land, and the order in which controls are moved. Two helpers read a layout: one
 * looks up a control's rectangle by id, the other lists the ids in the order they are placed.
 */
#include "windows/layouts.h"

#include <gtest/gtest.h>

namespace qorm::windows {
namespace {

// Returns the rectangle of the first entry with this id. A missing id records a non-fatal failure
// and returns a default rectangle, so the comparison that follows also fails while the other cases
// still run.
ui::Rect at(const Layout& layout, int id) {
  for (const Placed& p : layout)
    if (p.id == id) return p.rect;
  ADD_FAILURE() << "no control " << id;
  return {};
}

// The ids in placement order, which is the order the controls are moved in.
std::vector<int> order(const Layout& layout) {
  std::vector<int> ids;
  for (const Placed& p : layout) ids.push_back(p.id);
  return ids;
}

TEST(Layouts, PlaceTheControlsOfTheWorkedExamples) {
  using Fn = Layout (*)(int, int);
  // Each case is a layout function, a client size, a control id and the expected rectangle as
  // left, top, right, bottom; for example a rule-window row runs from 62 to 186 across and 20 to
  // 44 down.
  const struct {
    Fn layout;
    int width, height, id;
    ui::Rect rect;
  } cases[] = {
      {rule_window_layout, 1000, 640, 10251, {62, 20, 186, 44}},
      {rule_window_layout, 1000, 640, 10183, {190, 20, 278, 44}},
      {rule_window_layout, 1000, 640, 10252, {521, 20, 816, 44}},
      {rule_window_layout, 1000, 640, 10253, {821, 20, 906, 44}},
      {rule_window_layout, 1000, 640, 10256, {90, 162, 890, 482}},
      {rule_window_layout, 1000, 640, 10257, {80, 142, 900, 492}},
      {rule_window_layout, 1000, 640, 1, {310, 520, 484, 544}},
      {basic_model_window_layout, 1000, 640, 10196, {38, 148, 297, 168}},
      {basic_model_window_layout, 1000, 640, 10183, {303, 148, 372, 168}},
      {basic_model_window_layout, 1000, 640, 10214, {303, 198, 951, 218}},
      {basic_model_window_layout, 1000, 640, 10215, {303, 352, 417, 372}},
      {basic_model_window_layout, 1000, 640, 10224, {28, 0, 961, 486}},
      {basic_model_window_layout, 1000, 640, 1, {303, 540, 460, 564}},
      {extended_model_window_layout, 1000, 640, 10229, {293, 184, 953, 204}},
      {extended_model_window_layout, 1000, 640, 10234, {53, 346, 932, 466}},
      {extended_model_window_layout, 1000, 640, 10236, {43, 326, 942, 476}},
      {extended_model_window_layout, 1000, 640, 10237, {18, 0, 963, 518}},
      {extended_model_window_layout, 1000, 640, 3, {553, 554, 708, 578}},
      {linear_model_window_layout, 1000, 500, 10187, {521, 16, 876, 34}},
      {linear_model_window_layout, 1000, 500, 10247, {48, 247, 434, 333}},
      {linear_model_window_layout, 1000, 500, 10249, {38, 227, 444, 343}},
      {constraint_window_layout, 1000, 500, 10180, {100, 103, 866, 353}},
      {constraint_window_layout, 1000, 500, 10182, {90, 83, 876, 363}},
      {askables_window_layout, 1000, 500, 10184, {95, 66, 898, 346}},
      {askables_window_layout, 1000, 500, 10185, {75, 36, 918, 366}},
  };
  // The streamed id and width tell which case failed, since several cases share one layout
  // function.
  for (const auto& c : cases)
    EXPECT_EQ(at(c.layout(c.width, c.height), c.id), c.rect) << c.id << " at " << c.width;
}

// With no width or height, every fractional position and width is 0, but the fixed pixel heights
// remain: 24 for these rows. The frame 10257 still adds its margins around the empty box 10256: 10
// to the left and right, 20 above and 10 below. At 1000 by 640 the same margins turn {90, 162,
// 890, 482} into {80, 142, 900, 492}.
TEST(Layouts, AnEmptyClientAreaLeavesFixedHeightsAndPushesOnlyGroupBoxesOutside) {
  const Layout l = rule_window_layout(0, 0);
  for (int id : {10251, 10183, 10252, 10253, 10254, 10255, 1, 3})
    EXPECT_EQ(at(l, id), (ui::Rect{0, 0, 0, 24})) << id;
  EXPECT_EQ(at(l, 10256), (ui::Rect{0, 0, 0, 0}));
  EXPECT_EQ(at(l, 10257), (ui::Rect{-10, -20, 10, 10}));
}

// The outer frame's top is 20 pixels above the first count row. At a height of 640 that row is at
// 640 * 0.03125 = 20, so the frame's top is 0; at 500 it is negative.
TEST(Layouts, TheModelWindowsOuterFrameRisesAboveTheClientAreaWhenItIsLow) {
  // round(500 * 0.03125) = 16 (15.625), 20 pixels above it.
  EXPECT_EQ(at(basic_model_window_layout(1000, 500), 10224).top, -4);
  EXPECT_EQ(at(polynomial_model_window_layout(1000, 640), 10209).top, 0);
}

// The formula line is placed relative to the heading's top, not to a fraction of the height, so
// the 20-pixel gap holds at any size.
TEST(Layouts, TheFormulaLineSitsTwentyPixelsBelowTheHeading) {
  const Layout l = linear_model_window_layout(1000, 500);
  EXPECT_EQ(at(l, 10242).top, at(l, 10186).top + 20);
  EXPECT_EQ(at(polynomial_model_window_layout(700, 300), 10195).top,
            at(polynomial_model_window_layout(700, 300), 10186).top + 20);
}

// The first eight entries of the extended window are the interleaved count labels and fields.
// After them, 10233 and 10232 come before 10196 even though they sit lower on screen, because the
// order follows the placing calls. The basic window's 26 entries are 8 count entries, the heading,
// 7 label and field pairs, the frame and two buttons.
TEST(Layouts, MoveTheControlsInTheirTablesOrder) {
  EXPECT_EQ(order(rule_window_layout(1, 1)),
            (std::vector<int>{10251, 10183, 10252, 10253, 10254, 10255, 10256, 10257, 1, 3}));
  EXPECT_EQ(order(constraint_window_layout(1, 1)),
            (std::vector<int>{10178, 10183, 10181, 10179, 10180, 10182, 1, 3}));
  EXPECT_EQ(order(askables_window_layout(1, 1)), (std::vector<int>{10184, 10185, 1, 3}));
  const std::vector<int> extended = order(extended_model_window_layout(1, 1));
  EXPECT_EQ(std::vector<int>(extended.begin() + 8, extended.end()),
            (std::vector<int>{10186, 10233, 10232, 10196, 10183, 10197, 10229, 10231, 10230, 10234,
                              10236, 10213, 10235, 10237, 1, 3}));
  EXPECT_EQ(basic_model_window_layout(1, 1).size(), 26u);
  EXPECT_EQ(linear_model_window_layout(1, 1).size(), 25u);
  EXPECT_EQ(polynomial_model_window_layout(1, 1).size(), 27u);
}

}  // namespace
}  // namespace qorm::windows
