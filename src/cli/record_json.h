// The record as JSON, for dump and load: the 2008 fields under their names
// in file order, then "extension" with the members of RecordExtension. Texts
// are UTF-8 strings, or {"cp932hex": "…"} where the bytes would not come back
// unchanged through UTF-8 (not CP932, or one of CP932's duplicate codes).
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "data/input_data.h"
#include "platform/expected.h"

namespace ktr::cli {

inline constexpr const char* kHexTextKey = "cp932hex";

nlohmann::ordered_json RecordToJson(const CInputData& record);

// The inverse of RecordToJson. Every key is required except "extension"
// (older dumps lack it: defaults); an unknown key, a wrong type, a number out
// of range or a character CP932 cannot hold is refused with one Japanese line
// naming the key.
Expected<CInputData, std::string> RecordFromJson(const nlohmann::json& json);

std::string HexOf(const std::uint8_t* bytes, std::size_t size);

}  // namespace ktr::cli
