#pragma once

#include <string>
#include <vector>

// The process's command-line arguments less the program name, each in strict UTF-8 (an argument that
// is not valid UTF-16 becomes ""). No arguments when the command line cannot be split.
[[nodiscard]] std::vector<std::string> CollectArguments();
