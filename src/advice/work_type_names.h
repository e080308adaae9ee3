// Names of the work types on the work-type advice pages.
#pragma once

#include <string>
#include <string_view>

namespace ktr {

// The short name of a slot (CP932), as titles and sentences use it.
std::string WorkTypeShortName(int workType);

// heading + middle + short name + tail (heading CP932, the others UTF-8).
std::string WorkTypeAdviceTitle(std::string_view heading, const char* middleUtf8, int workType,
                                const char* tailUtf8);

}  // namespace ktr
