// Records for tests: a record whose every field holds a value of its own, so
// a field written or read in the wrong place shows up.
#pragma once

#include <string>

#include "data/input_data.h"
#include "data/record_fields.h"

namespace ktr::test {

// Gives every text a distinct value and every integer a distinct number.
class DistinctFiller {
 public:
  void Text(const char* name, std::string& s, int slot) {
    s = std::string(name) + (slot >= 0 ? "#" + std::to_string(slot) : "") + "=" +
        std::to_string(++counter_);
  }
  void Int(const char*, std::int32_t& v, int) { v = 1000 + ++counter_; }

 private:
  int counter_ = 0;
};

inline CInputData DistinctRecord() {
  CInputData r;
  DistinctFiller filler;
  WalkRecordFields(filler, r, FileLayout::Current);
  return r;
}

}  // namespace ktr::test
