#pragma once
#include <string>

// Writes the bytes to the path, replacing it atomically ("-" is standard output). On
// failure prints a message in the chosen language on standard error and returns false.
bool writeOutput(const std::string& path, const std::string& bytes, bool vietnamese);
