#pragma once

#include <string>

namespace lesson {

// The whole file as bytes. Throws "Cannot open file <path>" when it is
// missing, a folder or unreadable.
std::string readFileBytes(const std::string& path);

}  // namespace lesson
