#pragma once

// The messages every qxr command ends with on failure, shared by qxr and by
// the print program it hands that command to.

#include <string>

namespace qxr {

// A wrong number of arguments: `usage` on standard error, exit status 64.
int WrongArguments(const char* usage);

// Prints "qxr COMMAND: PATH : WHAT" on standard error, with " : REASON"
// when there is one, and returns `status`.
int Fail(const char* command, const std::string& path, const std::string& what, const std::string& reason,
         int status);

} // namespace qxr
