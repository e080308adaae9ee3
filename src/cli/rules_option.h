// --rules 2008|R5.8|R8.7, shared by the commands that score under chosen rules.
#pragma once

#include <optional>
#include <string>

#include "scoring/rules.h"

namespace ktr::cli {

// The rules --rules names: nullptr when not given; nothing (after the
// message) when it names no rule set.
std::optional<const Rules*> ChosenRules(const std::optional<std::string>& key);

}  // namespace ktr::cli
