#pragma once

// One run of a program as a user starts it: a new process, its standard
// output sent to a file, waited for. What it cost is taken from the kernel's
// account of the child (user + system CPU time) and from the wall clock
// around spawn and wait.

#include <string>
#include <vector>

namespace qx::bench {

struct ChildCost {
    bool ok = false; // started and ended with status 0
    double cpuSeconds = 0;
    double wallSeconds = 0;
};

// Runs `argv` (argv[0] looked up in PATH when it holds no slash) with its
// standard output in `stdoutPath` (created or emptied) and its standard
// error discarded.
ChildCost RunChild(const std::vector<std::string>& argv, const std::string& stdoutPath);

} // namespace qx::bench
