#pragma once

// What a command line tool takes from the system and gives to its standard
// streams, the same on every system.

#include <string>
#include <vector>

namespace qx::platform {

// The tool's arguments after its own name, in UTF-8. Windows hands main()
// its arguments in the ANSI code page, which holds no "Ł" on a French
// machine: there they are read again from the UTF-16 command line.
std::vector<std::string> ToolArguments(int argc, char** argv);

// The standard output and error carry the tool's bytes as written (Windows
// adds no "\r" before "\n", and its console shows the UTF-8 as such), and a
// write to a pipe whose reader has gone fails (with EPIPE) instead of ending
// the process, so that the command says so and cleans up.
void PrepareToolStreams();

} // namespace qx::platform
