// Small things the native tests share: a scratch folder, and reading and writing files.
#pragma once

#include <string>
#include <vector>

#include "tests/harness/scratch_folder.h"

std::string readFile(const std::string& path);
bool writeFile(const std::string& path, const std::string& bytes);
// The names in a folder, sorted; empty when there is no such folder.
std::vector<std::string> namesIn(const std::string& folder);
