// The columns and header the two forms of the W section share
// (その他の審査項目（社会性等）: label, 数値等, 点数, 評点（Ｗ）), and the form
// of the Reiwa rule sets.
#pragma once

#include <array>

#include "platform/dc.h"
#include "report/page_state.h"
#include "report/table_cells.h"
#include "scoring/scale_scores.h"

namespace ktr {

inline constexpr int kWPitch = 165;
inline constexpr int kWValue = 17 * kWPitch;
inline constexpr int kWPoints = 21 * kWPitch;
inline constexpr int kWScore = 24 * kWPitch;
inline constexpr int kWWidth = 28 * kWPitch;

inline constexpr std::array<HeaderCell, 5> kWHeader{{
    {"その他の審査項目（社会性等）", 0, kWValue, 14 * kWPitch, 0},
    {"数値等", kWValue, kWPoints - kWValue, 3 * kWPitch, 0},
    {"点数", kWPoints, kWScore - kWPoints, 2 * kWPitch, 0},
    {"評点", kWScore, kWWidth - kWScore, 2 * kWPitch, 1},
    {"（Ｗ）", kWScore, kWWidth - kWScore, 3 * kWPitch, 2},
}};

// W1 to W8 with the items the rules score, the sum of the parts and the
// factor that makes W of it, for the table's averaging years.
void DrawReiwaWSection(Dc& dc, PageState& state, AveragingYears years);

}  // namespace ktr
