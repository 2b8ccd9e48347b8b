#pragma once

#include <cstddef>
#include <string>

#include "ProcessRun.h"

namespace test {

// The game's command line for a script over the save in `dir`, seeded as the tutorial scripts are.
std::string TutorialKestrune(const TempDir& dir, const std::string& script);

// The output from the last `look` on.
std::string LastLook(const std::string& output);

// Plays the first `count` of the main tutorial's lessons over the save in `dir`, as a new player of
// seed 3 meets them once the wizard is behind them (all of them when `count` is past the last), then
// the script `after`: the game's whole output and its exit code.
ProcessResult PlayTutorialLessons(const TempDir& dir, std::size_t count, const std::string& after = "");
std::size_t TutorialLessonCount();

class LiveProcess;

// Plays lessons `from` up to `to` (not included) on a game reading its script from its input, as
// `TutorialKestrune(dir, "/dev/stdin")` does; false when the game stopped in a lesson played from
// what it shows.
bool PlayTutorialLessons(LiveProcess& game, std::size_t from, std::size_t to);

}  // namespace test
