/*
 * Checks advice_dialog_layout against worked client sizes, including how fractional edges round to
 * whole pixels.
 */
#include "ui/advice_dialog_layout.h"

#include <gtest/gtest.h>

namespace qorm::ui {
namespace {

TEST(AdviceDialogLayout, PlacesTheControlsOfTheWorkedExample) {
  // Text top is 0.1312 * 400 = 52.48 -> 52 and bottom 52 + 280 = 332. Button left is 0.431 * 600 =
  // 258.6 -> 259 and right 259 + 82.8 = 341.8 -> 342.
  const AdviceDialogLayout l = advice_dialog_layout(600, 400);
  EXPECT_EQ(l.heading, (Rect{25, 15, 575, 39}));
  EXPECT_EQ(l.text, (Rect{25, 52, 575, 332}));
  EXPECT_EQ(l.confirm, (Rect{259, 355, 342, 379}));
}

TEST(AdviceDialogLayout, AMaximizedDialogStretchesTheTextToMostOfTheClientArea) {
  // 0.0414 * 1000 = 41.4 -> 41; 41 + 917.2 = 958.2 -> 958; 0.1312 * 800 = 104.96 -> 105;
  // 105 + 560 = 665; 0.8875 * 800 = 710.
  const AdviceDialogLayout l = advice_dialog_layout(1000, 800);
  EXPECT_EQ(l.heading, (Rect{41, 30, 958, 54}));
  EXPECT_EQ(l.text, (Rect{41, 105, 958, 665}));
  EXPECT_EQ(l.confirm, (Rect{431, 710, 569, 734}));
}

TEST(AdviceDialogLayout, RoundsHalvesAwayFromZero) {
  // 0.8875 * 200 = 177.5 -> 178, and the button's bottom is 24 pixels below it exactly.
  const AdviceDialogLayout l = advice_dialog_layout(250, 200);
  EXPECT_EQ(l.confirm.top, 178);
  EXPECT_EQ(l.confirm.bottom, 202);
}

}  // namespace
}  // namespace qorm::ui
