/*
 * Maps the optional --rules key to a rule set. An absent key gives nullptr; an unknown key is
 * reported through Fail and gives nothing.
 */
#include "cli/rules_option.h"

#include "cli/cli.h"

namespace ktr::cli {

std::optional<const Rules*> ChosenRules(const std::optional<std::string>& key) {
  if (!key) return nullptr;
  const Rules* rules = RulesByKey(*key);
  if (!rules) {
    Fail("不明な審査基準です: " + *key + "（2008、R5.8、R8.7 のいずれか）");
    return std::nullopt;
  }
  return rules;
}

}  // namespace ktr::cli
