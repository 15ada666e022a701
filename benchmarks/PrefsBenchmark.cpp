/*
 * Compares saving one pref through the engine with a bare SQLite commit of the same key. Each side
 * works on a database in its own temporary folder, and the goal table passes both loops to
 * TimeRatio with a limit of 1.5.
 */
#include "benchmarks/Goal.h"
#include "engine/Application.h"
#include "engine/storage/Prefs.h"
#include "tests/support/TempFolder.h"

#include <sqlite3.h>

namespace Benchmarks {

namespace {

constexpr const char* Key = "live_softCurrencyCount";

void SavedPrefWrite(benchmark::State& state) {
    const Testing::TempFolder folder;
    const Engine::Application application({.dataFolder = folder.Path()});
    int value = 0;
    for ([[maybe_unused]] auto _ : state) {
        // The number grows each round, so that no Save finds the value it stored last.
        Engine::Prefs::SetInt(Key, ++value);
        Engine::Prefs::Save();
    }
}

void BareCommit(benchmark::State& state) {
    const Testing::TempFolder folder;
    sqlite3* database = nullptr;
    sqlite3_open((folder / "bare.db").c_str(), &database);
    // In WAL mode, NORMAL leaves syncing to the checkpoints, so that a commit does not wait for
    // the disk.
    sqlite3_exec(database,
                 "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                 "CREATE TABLE prefs(key TEXT PRIMARY KEY, value) WITHOUT ROWID",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* write = nullptr;
    sqlite3_prepare_v2(database, "INSERT OR REPLACE INTO prefs VALUES(?, ?)", -1, &write, nullptr);
    int value = 0;
    for ([[maybe_unused]] auto _ : state) {
        sqlite3_bind_text(write, 1, Key, -1, SQLITE_STATIC);
        sqlite3_bind_int(write, 2, ++value);
        // Outside a transaction each step commits by itself.
        sqlite3_step(write);
        sqlite3_reset(write);
    }
    sqlite3_finalize(write);
    sqlite3_close(database);
}

const GoalTable Goals = {{"saved pref write / bare SQLite commit", 1.5, TimeRatio(SavedPrefWrite, BareCommit)}};

} // namespace

} // namespace Benchmarks
