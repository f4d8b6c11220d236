/*
 * Checks list_dialog_layout's rectangles against pixel values worked out by hand, for a large
 * client area and for one where the products fall on fractions and halves.
 */
#include "ui/list_dialog_layout.h"

#include <gtest/gtest.h>

namespace qorm::ui {
namespace {

TEST(ListDialogLayout, PlacesTheControlsOfAMaximizedDialog) {
  const ListDialogLayout l = list_dialog_layout(1000, 800);
  EXPECT_EQ(l.heading, (Rect{41, 30, 958, 54}));
  // 0.1312 * 800 = 104.96 rounds to 105, and 105 + 0.7 * 800 gives the bottom 665.
  EXPECT_EQ(l.list, (Rect{41, 105, 958, 665}));
  EXPECT_EQ(l.confirm, (Rect{431, 710, 569, 734}));
  EXPECT_EQ(l.end, (Rect{41, 710, 111, 734}));
}

TEST(ListDialogLayout, RoundsHalvesAwayFromZeroAndAddsToTheRoundedEdge) {
  // 0.0414 * 250 = 10.35 -> 10; 10 + 0.9172 * 250 = 239.3 -> 239; 0.8875 * 200 = 177.5 -> 178.
  const ListDialogLayout l = list_dialog_layout(250, 200);
  EXPECT_EQ(l.list.left, 10);
  EXPECT_EQ(l.list.right, 239);
  EXPECT_EQ(l.end.top, 178);
  EXPECT_EQ(l.end.bottom, 202);
}

}  // namespace
}  // namespace qorm::ui
