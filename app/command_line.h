#pragma once
// The program's own commands, run without a display and without a window:
// "--help", and "--check FILE..." for teachers' word files.
#include <optional>

namespace commandline {

// The exit status of a command named on the command line; nothing when the
// program is started to play (no command of its own, or Qt's own options).
std::optional<int> run(int argc, char* argv[]);

} // namespace commandline
