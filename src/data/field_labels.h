// What the user calls a field of the document: the entry dialog it is typed
// in and its label there, so that a message about a damaged file names an
// item the user can find rather than the record's member name.
#pragma once

#include <string>
#include <string_view>

namespace ktr {

// UTF-8, e.g. "経営状況の流動資産（基準決算）" or "工事種類 010：土木一式の
// 完成工事高（前期）". field is a record member's name as the document file
// walks it ("extension." and the item's name for the extension block);
// slot is its work-type slot, or -1.
std::string FieldLabel(std::string_view field, int slot);

}  // namespace ktr
