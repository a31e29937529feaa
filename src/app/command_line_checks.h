#pragma once

#include <CLI/CLI.hpp>

#include <filesystem>
#include <string>

namespace quillop::app {

// Checks of the command line that its parser does not make. Each throws UsageError with one
// line that names the option.

// An empty argument ("") and an option given an empty value ("--data-dir=") are refused before
// parsing: they name nothing the game could use.
void RefuseEmptyArguments(int argc, const char* const* argv);

// Validators for options whose numbers CLI11 would wrap, round or describe by a range of
// hundreds of digits: a whole number from `least` to the int's largest, the 64-bit unsigned
// integers, and seconds of at least 0.
CLI::Validator WholeNumberFrom(int least);
CLI::Validator Unsigned64();
CLI::Validator SecondsFromZero();

// An output file must not be the player's store (prefs.db and its -wal and -shm files) nor
// lie in the analytics folder: writing it would destroy them. Paths are compared after
// resolving symbolic links and "..".
void RefuseOutputOverPlayerData(const std::filesystem::path& output, const std::filesystem::path& dataDir,
                                const std::string& option);
// A file the game is told to read must exist and be a regular file: a FIFO would block the
// start-up until something writes to it.
void RequireRegularFile(const std::filesystem::path& file, const std::string& option);

}  // namespace quillop::app
