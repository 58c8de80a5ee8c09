#pragma once

#include <map>
#include <string>

namespace test {

/// A zip archive of those files, stored as they are.
std::string ZipBytes(const std::map<std::string, std::string>& files);

}  // namespace test
