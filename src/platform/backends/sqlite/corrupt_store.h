#pragma once

#include <filesystem>

namespace platform::sqlite {

// False when file exists, is not empty and does not begin with SQLite's header:
// damage found without letting SQLite open the file, which could change its -wal and
// -shm companions. A missing or empty file is a fresh store and passes.
bool HasDatabaseHeader(const std::filesystem::path& file);

// A free name to keep a damaged store under: "<file>.corrupt-<UTC time>", plus "-N"
// when that name (or its -wal or -shm) is taken.
std::filesystem::path AsideName(const std::filesystem::path& file);

// Moves a store file that is not a database out of the way, with the -wal and -shm
// files beside it, to "<file>.corrupt-<UTC time>" (plus "-N" when that name is taken),
// so the player's data stays for inspection and a fresh store can start. Never
// replaces an existing file; the caller holds the folder's DirectoryLock, so no other
// process of ours races it for a name. Returns the
// new name of the main file; throws std::runtime_error when a move fails.
std::filesystem::path MoveCorruptStoreAside(const std::filesystem::path& file);

}  // namespace platform::sqlite
