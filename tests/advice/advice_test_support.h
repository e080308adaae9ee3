// What the advice tests share: a page state drawn from a record, and the
// drawn text read back without the blank each spaced cell carries.
#pragma once

#include <string>
#include <vector>

#include "platform/cp932.h"
#include "platform/recording_dc.h"
#include "report/page_state.h"
#include "scoring/score_sheet.h"

namespace ktr::advice_test {

inline std::string S(const char* utf8) { return Sjis(utf8); }

inline std::string WithoutBlanks(std::string s) {
  std::erase(s, ' ');
  return s;
}

// Every text drawn (in colour, when given), blanks removed, in order.
inline std::string DrawnText(const RecordingDc& dc, const Colour* colour = nullptr) {
  std::string out;
  for (const Drawn& d : dc.Texts()) {
    if (!colour || d.textColour == *colour) out += d.text;
  }
  return WithoutBlanks(out);
}

inline bool Shows(const RecordingDc& dc, const char* utf8) {
  return DrawnText(dc).find(WithoutBlanks(S(utf8))) != std::string::npos;
}

inline bool ShowsIn(const RecordingDc& dc, Colour colour, const std::string& cp932) {
  return DrawnText(dc, &colour).find(WithoutBlanks(cp932)) != std::string::npos;
}

// A page state as ReportView prepares it, for the record.
inline PageState StateFor(const CInputData& record) {
  PageState state;
  state.record = &record;
  state.layout = MakeLayoutValues(0, 0);
  RecomputeScores(record, Rules2008(), state.inputs, state.scores);
  return state;
}

inline std::vector<Drawn> Items(const RecordingDc& dc, Drawn::Kind kind) {
  std::vector<Drawn> out;
  for (const Drawn& d : dc.items()) {
    if (d.kind == kind) out.push_back(d);
  }
  return out;
}

}  // namespace ktr::advice_test
