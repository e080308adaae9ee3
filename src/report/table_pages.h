// The trial-calculation table pages 表１–表４ (page ids 1–4): the heading,
// then the sections in the order they overlap correctly.
#pragma once

#include "platform/dc.h"
#include "report/page_state.h"

namespace ktr {

// Draws table state.pageId (1…4).
void DrawTablePage(Dc& dc, PageState& state);

// The heading "経営事項審査試算表一" … spaced over 20 pitches at size 130.
void DrawTableHeading(Dc& dc, const PageState& state, int table);

// The parts of a table page, drawn in this order after the heading.
void DrawYSection(Dc& dc, PageState& state);
void DrawBusinessSection(Dc& dc, PageState& state);
void DrawTrialTable(Dc& dc, PageState& state, int table);
void DrawX2Section(Dc& dc, PageState& state, int table);
void DrawWSection(Dc& dc, PageState& state, int table);
void DrawOutputConditions(Dc& dc, PageState& state, int table);

}  // namespace ktr
