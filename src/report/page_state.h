// What the page families draw from: the record, the layout of this
// drawing, the shared text sizes, the paragraph cursor and the sheet.
// ReportView fills it at the start of every drawing.
#pragma once

#include <vector>

#include "data/input_data.h"
#include "report/draw_toolkit.h"
#include "report/layout_values.h"
#include "report/paragraph.h"
#include "scoring/score_inputs.h"
#include "scoring/score_sheet.h"

namespace ktr {

struct PageState {
  const CInputData* record = nullptr;  // never null while a page draws
  // Recomputed from the record by every drawing. The sheet lives as long
  // as the view: a work type that is no longer entered keeps its averages.
  ScoreInputs inputs;
  ScoreSheet scores;
  LayoutValues layout;
  TextSizes sizes;
  TextFrame textFrame;
  int pageId = 0;
  int sheet = 1;       // the sheet being drawn, 1-based (printedPage)
  int sheetCount = 1;  // sheets the page prints (pageCount); a page may change it while drawing
  std::vector<int> adviceWorkTypes;
  // The main window's right and bottom edges on screen, in pixels: the
  // introduction page scales with them, on paper too.
  int windowRight = 1366;
  int windowBottom = 768;
  const CDib* introPicture = nullptr;  // empty or null: the page keeps its texts
};

}  // namespace ktr
