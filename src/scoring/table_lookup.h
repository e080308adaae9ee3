// One lookup per table shape. A lookup returns its score together with the
// NextStep the advice pages read: how far the input has to go to reach the
// next higher row or level.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <span>

#include "scoring/score_tables.h"

namespace ktr {

// Empty when the input lies below every row: there the lookup names no step.
using NextStep = std::optional<std::int32_t>;

struct TableScore {
  std::int32_t score = 0;
  NextStep nextStep;

  bool operator==(const TableScore&) const = default;
};

// For test failure messages: "score (next n)" or "score (no next step)".
void PrintTo(const TableScore& s, std::ostream* os);

// amount in thousand yen. NextStep: the amount (thousand yen) where the next
// higher row starts; 0 at the top.
TableScore LookUpAmount(const AmountTable& table, std::int64_t amount);

// NextStep: the staff value still missing to reach the next row; 0 at the top.
TableScore LookUpStaff(const StaffTable& table, std::int64_t staffValue);

// size d in 100 million yen; NextStep: the accountant value still missing to
// reach the next level; 0 at the highest.
TableScore LookUpAccountantPoints(std::span<const AccountantRow> table, std::int64_t size,
                                  std::int64_t accountantValue);

// Points of the first band whose lower bound b reaches; 0 below the last.
std::int32_t LookUpBand(std::span<const Band> bands, double b);

}  // namespace ktr
