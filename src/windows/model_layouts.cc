// The layouts of the four model windows, which share the block of the four model counts.
#include "windows/layouts.h"

namespace qorm::windows {
namespace {

// The labels and fields of the four counts, one row each, 18 pixels high.
void counts(Placer& p, const int (&fields)[4]) {
  // Each row is placed as a left fraction of the width, a top fraction of the height, a width
  // fraction and a height in pixels. For example, at 1000 by 500 the first label spans 521 to 876
  // across and 16 to 34 down, since 500 * 0.03125 = 15.625 rounds to 16. The label and field of
  // each count are placed as a pair, so the ids alternate in the layout.
  const int labels[4] = {10187, 10188, 10189, 10190};
  const double tops[4] = {0.03125, 0.09375, 0.15625, 0.21875000000000003};
  for (int i = 0; i < 4; ++i) {
    p.row(labels[i], 0.521, tops[i], 0.3552, 18);
    p.row(fields[i], 0.88276, tops[i], 0.06899999999999999, 18);
  }
}

// A label of the model's fields and the field beside it, 20 pixels high.
void labelled(Placer& p, int label, int field, double label_left, double field_left, double top,
              double field_width) {
  // Every label of the model's fields has the same width fraction; only the field's width varies.
  p.row(label, label_left, top, 0.25862, 20);
  p.row(field, field_left, top, field_width, 20);
}

// The widths of the long and short fields as fractions of the client width: 660 and 69 pixels at a
// width of 1000.
constexpr double kWide = 0.6600000000000001;
constexpr double kNarrow = 0.06899999999999999;

}  // namespace

Layout basic_model_window_layout(int width, int height) {
  constexpr double l = 0.038;
  constexpr double v = 0.30345000000000005;
  constexpr double wide = 0.6483000000000001;
  Placer p(width, height);
  counts(p, {10220, 10221, 10222, 10223});
  p.row(10186, 0.1138, 0.08125, 0.24830000000000002, 20);
  labelled(p, 10196, 10183, l, v, 0.23125, kNarrow);
  labelled(p, 10197, 10214, l, v, 0.30940000000000006, wide);
  labelled(p, 10198, 10217, l, v, 0.38750000000000007, wide);
  labelled(p, 10210, 10218, l, v, 0.46875, wide);
  labelled(p, 10211, 10215, l, v, 0.55, 0.1138);
  labelled(p, 10212, 10219, l, v, 0.6312500000000001, wide);
  labelled(p, 10213, 10216, l, v, 0.7125, kNarrow);
  // The frame takes its left edge from 10196, its top from 10187, its right from 10218 and its
  // bottom from 10213, then adds margins of 10, 20, 10 and 10. At 1000 by 640 that gives 38-10=28,
  // 20-20=0, 951+10=961 and 476+10=486.
  p.frame(10224, 10196, 10187, 10218, 10213)
      .row(1, v, 0.8437500000000001, 0.1569, 24)
      .row(3, 0.5483, 0.8437500000000001, 0.1569, 24);
  return p.layout();
}

Layout extended_model_window_layout(int width, int height) {
  constexpr double l = 0.0276;
  constexpr double v = 0.2931;
  Placer p(width, height);
  counts(p, {10225, 10226, 10227, 10228});
  p.row(10186, 0.1138, 0.08125, 0.24830000000000002, 20);
  // Placed before the model-number row even though it sits lower, so it is moved earlier; the
  // move-order test depends on this call order.
  labelled(p, 10233, 10232, l, v, 0.42500000000000004, kNarrow);
  labelled(p, 10196, 10183, l, v, 0.21875000000000003, kNarrow);
  labelled(p, 10197, 10229, l, v, 0.28750000000000003, kWide);
  labelled(p, 10231, 10230, l, v, 0.35625, kWide);
  // A box takes fractions for its position and its size. At 1000 by 640 this list box spans 53 to
  // 932 and 346 to 466, and frame(10236, 10234) wraps it with the same 10/20/10/10 margins.
  p.box(10234, 0.053450000000000004, 0.5406250000000001, 0.8793099999999999, 0.1875)
      .frame(10236, 10234);
  labelled(p, 10213, 10235, l, v, 0.7625000000000001, kNarrow);
  p.frame(10237, 10196, 10187, 10230, 10213)
      .row(1, 0.29140000000000005, 0.8660000000000001, 0.1552, 24)
      .row(3, 0.55345, 0.8660000000000001, 0.1552, 24);
  return p.layout();
}

Layout linear_model_window_layout(int width, int height) {
  constexpr double l = 0.0276;
  constexpr double v = 0.2931;
  Placer p(width, height);
  counts(p, {10238, 10239, 10240, 10241});
  // The formula line's top is 20 pixels below the heading's top: at a height of 500 the heading is
  // at 17, so the formula is at 37.
  p.row(10186, kNarrow, 0.034375, 0.23450000000000001, 20)
      .under(10242, kNarrow, 10186, 20, 0.30000000000000004, 20);
  labelled(p, 10196, 10183, l, v, 0.21875000000000003, kNarrow);
  labelled(p, 10197, 10243, l, v, 0.28750000000000003, kWide);
  labelled(p, 10198, 10244, l, v, 0.35625, kWide);
  p.box(10247, 0.0483, 0.49375, 0.38620000000000004, 0.17190000000000003)
      .frame(10249, 10247)
      .box(10248, 0.5121, 0.49375, 0.42100000000000004, 0.17190000000000003)
      .frame(10250, 10248);
  labelled(p, 10246, 10245, 0.031, 0.29655000000000004, 0.70625, kNarrow);
  p.frame(10013, 10196, 10187, 10243, 10246)
      .row(1, 0.2862, 0.8220000000000001, 0.16, 24)
      .row(3, 0.5431, 0.8220000000000001, 0.16, 24);
  return p.layout();
}

Layout polynomial_model_window_layout(int width, int height) {
  constexpr double l = 0.0276;
  constexpr double v = 0.2931;
  Placer p(width, height);
  counts(p, {10191, 10192, 10193, 10194});
  p.row(10186, 0.081, 0.046875, 0.2931, 20).under(10195, 0.081, 10186, 20, 0.3379000000000001, 20);
  labelled(p, 10196, 10183, l, v, 0.21875000000000003, kNarrow);
  labelled(p, 10197, 10199, l, v, 0.28750000000000003, kWide);
  labelled(p, 10198, 10200, l, v, 0.35625, kWide);
  labelled(p, 10205, 10206, l, v, 0.42500000000000004, kWide);
  p.box(10201, 0.058620000000000005, 0.5375, 0.4, 0.21875000000000003)
      .frame(10207, 10201)
      .box(10202, 0.519, 0.5375, 0.4, 0.21875000000000003)
      .frame(10208, 10202);
  labelled(p, 10204, 10203, l, v, 0.7875, kNarrow);
  p.frame(10209, 10196, 10187, 10199, 10204)
      .row(1, 0.28276, 0.875, 0.17600000000000002, 24)
      .row(3, 0.52931, 0.875, 0.17600000000000002, 24);
  return p.layout();
}

}  // namespace qorm::windows
