// Records for tests: a record whose every field holds a value of its own, so
// a field written or read in the wrong place shows up.
#pragma once

#include <string>

#include "data/extension_items.h"
#include "data/input_data.h"
#include "data/record_fields.h"
#include "platform/cp932.h"

namespace ktr::test {

// Gives every text a distinct value and every integer a distinct number.
// Also serves the two-argument walks of the extension's composite items.
class DistinctFiller {
 public:
  void Text(const char* name, std::string& s, int slot = -1) {
    s = std::string(name) + (slot >= 0 ? "#" + std::to_string(slot) : "") + "=" +
        std::to_string(++counter_);
  }
  void Int(const char*, std::int32_t& v, int = -1) { v = 1000 + ++counter_; }

 private:
  int counter_ = 0;
};

inline CInputData DistinctRecord() {
  CInputData r;
  DistinctFiller filler;
  WalkRecordFields(filler, r, FileLayout::Current);
  return r;
}

// Every member of the extension away from its default, each with a value of
// its own, and two items of a later build.
inline RecordExtension FullExtension() {
  RecordExtension e;
  e.ruleSet = RuleSetId::Reiwa8;
  e.ruleSetEntered = 1;
  e.baseDate = 20260331;
  e.applicationDate = 20260715;
  for (int k = 0; k < kWorkTypeCount; ++k) e.staffAssistant[k] = std::to_string(k + 1);
  DistinctFiller filler;
  WalkDemolitionFields(filler, e.demolition);
  e.demolition.completedWorkBase = Sjis("１２，３４５");
  e.insuranceSplit = 1;
  e.healthInsurance = kChoiceNo;
  e.pensionInsurance = kChoiceNo;
  e.technicalStaffCount = "24";
  e.youngStaffCount = "6";
  e.newYoungStaffCount = "2";
  e.knowledgePoints = "7";
  e.workLifeBalance = WorkLifeBalance::PlatinumKurumin;
  e.ccus = CcusMeasure::AllConstructionWorks;
  e.selfDeclaration = SelfDeclaration::AsSubcontractor;
  e.declarationDate = 20260801;
  e.rehabilitation = 1;
  e.machineCount = "11";
  e.iso9001 = 1;
  e.iso14001 = 2;
  e.ecoAction21 = 3;
  e.capitalLoans = {{"50,000", 84}, {"", -1}, {"1,200", 0}};
  e.unknownItems = {{0x7F01, {0x01, 0x02, 0x03}}, {0xFFFF, {}}};
  return e;
}

}  // namespace ktr::test
