/*
 * Keeps the preferences in a map in memory and mirrors each change to one SQLite table. Opening
 * loads the whole table into the map; from then on reads come from the map alone. Setters write
 * the row first and the map second, and a failed write still leaves the value readable for the
 * session. When the file cannot be used, the database handle stays null and the same calls work on
 * the map alone. All state sits in one Store, and the helpers that take a Store rely on their
 * caller to hold its mutex.
 */
#include "engine/core/Prefs.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>

#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

// One stored preference; kind tells which of the three fields counts, and the others keep their
// defaults.
struct Value {
  Prefs::Kind kind = Prefs::Kind::None;
  int i = 0;
  float f = 0;
  std::string s;
};

// The state behind all the static methods. A null db with open set means the session runs in
// memory, either by request or because the file could not be used; readOnly tells the second case
// from the first.
struct Store {
  std::recursive_mutex mutex;
  sqlite3* db = nullptr;
  bool open = false;
  std::string path;
  std::string setAside;
  bool readOnly = false;
  std::map<std::string, Value, std::less<>> values;
  bool writeErrorLogged = false;
  int transactionDepth = 0;
  bool transactionOpen = false;  // the database's own, begun by the outermost Transaction
};

Store& St() {
  static Store s;
  return s;
}

[[maybe_unused]] bool Exec(sqlite3* db, const char* sql) {
  char* err = nullptr;
  int rc = sqlite3_exec(db, sql, nullptr, nullptr, &err);
  if (rc != SQLITE_OK) {
    Log::Error(std::string("prefs: ") + sql + ": " + (err ? err : sqlite3_errstr(rc)));
    sqlite3_free(err);
    return false;
  }
  return true;
}

// Only what SQLite itself calls damage; a locked, busy or failing file is not.
bool IsDamage(int rc) { return (rc & 0xff) == SQLITE_CORRUPT || (rc & 0xff) == SQLITE_NOTADB; }

// Opens and checks the database; on any failure closes it and returns null, and tells
// whether the failure was damage to the file.
sqlite3* OpenChecked(const std::string& path, std::string& problem, bool& damaged) {
  damaged = false;
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    // SQLite can hand back a handle even when opening fails, so the message is taken from it and
    // it is closed here too.
    problem = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    sqlite3_close(db);
    return nullptr;
  }
  ::chmod(path.c_str(), 0600);  // the player's alone; the journal files take the same mode
  // Set before the first statement, so that a lock held by another process is waited on for up to
  // two seconds instead of failing at once.
  sqlite3_busy_timeout(db, 2000);
  // SQLite reads the file only when a statement needs it, so a file that is no database fails here
  // and not at the open. With synchronous=FULL the write-ahead log is synced at each commit, which
  // is what makes a finished write durable.
  const char* setup =
      "PRAGMA journal_mode=WAL;"
      "PRAGMA synchronous=FULL;"
      "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL,"
      " ival INTEGER, fval REAL, sval TEXT);";
  char* err = nullptr;
  rc = sqlite3_exec(db, setup, nullptr, nullptr, &err);
  if (rc != SQLITE_OK) {
    // Read before the close, which frees the handle. IsDamage keeps the low byte, so an extended
    // code such as 267 counts as 11, SQLITE_CORRUPT.
    damaged = IsDamage(sqlite3_extended_errcode(db));
    problem = err ? err : sqlite3_errstr(rc);
    sqlite3_free(err);
    sqlite3_close(db);
    return nullptr;
  }
  sqlite3_stmt* st = nullptr;
  std::string check;
  // quick_check answers with the single row "ok", or with rows describing faults; the first row is
  // enough to decide.
  int checkRc = sqlite3_prepare_v2(db, "PRAGMA quick_check;", -1, &st, nullptr);
  if (checkRc == SQLITE_OK) {
    checkRc = sqlite3_step(st);
    if (checkRc == SQLITE_ROW) check = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
  }
  // SQLITE_ROW is kept to mean that the check ran; any other result is swapped for the detailed
  // code while the failed statement is still the latest call.
  if (checkRc != SQLITE_ROW) checkRc = sqlite3_extended_errcode(db);
  sqlite3_finalize(st);
  if (check != "ok") {
    // A check that ran and found faults is damage; one that could not run says nothing.
    damaged = checkRc == SQLITE_ROW || IsDamage(checkRc);
    problem = "integrity check failed: " + (check.empty() ? std::string(sqlite3_errmsg(db)) : check);
    sqlite3_close(db);
    return nullptr;
  }
  return db;
}

// Reads a store this session may not write: nothing in it is changed, not even its journal.
// A store another copy holds is read only through its locks: ignoring them could read a
// half-written state.
sqlite3* OpenForReading(const std::string& path, std::string& problem, bool heldByAnother = false) {
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  if (rc == SQLITE_OK) {
    sqlite3_busy_timeout(db, heldByAnother ? 500 : 2000);
    sqlite3_stmt* st = nullptr;
    // Opening alone reads nothing, so a small query proves that the table can be reached through
    // the locks.
    rc = sqlite3_prepare_v2(db, "SELECT count(*) FROM prefs;", -1, &st, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(st) == SQLITE_ROW ? SQLITE_OK : sqlite3_errcode(db);
    sqlite3_finalize(st);
  }
  if (rc != SQLITE_OK && !heldByAnother) {
    // A journal in WAL mode needs its shared-memory file; an unwritable folder cannot make one.
    sqlite3_close(db);
    db = nullptr;
    const std::string uri = "file:" + path + "?immutable=1";
    // No query follows this second open, so a fault in the file shows up only when LoadAll reads
    // it.
    rc = sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  }
  if (rc != SQLITE_OK) {
    problem = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    sqlite3_close(db);
    return nullptr;
  }
  return db;
}

// Copies the table into out, one entry for each row of a known kind. On failure out may already
// hold the rows read before the fault, so the caller has to clear it.
bool LoadAll(sqlite3* db, std::map<std::string, Value, std::less<>>& out, std::string& problem,
             bool* damaged = nullptr) {
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT key, kind, ival, fval, sval FROM prefs;", -1, &st, nullptr) != SQLITE_OK) {
    if (damaged) *damaged = IsDamage(sqlite3_extended_errcode(db));
    problem = sqlite3_errmsg(db);
    return false;
  }
  int rc;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    Value v;
    std::string key = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    // The numbers 1, 2 and 3 are the file's own encoding and must match those Persist writes.
    int kind = sqlite3_column_int(st, 1);
    if (kind == 1) {
      v.kind = Prefs::Kind::Int;
      v.i = sqlite3_column_int(st, 2);
    } else if (kind == 2) {
      v.kind = Prefs::Kind::Float;
      v.f = static_cast<float>(sqlite3_column_double(st, 3));
    } else if (kind == 3) {
      v.kind = Prefs::Kind::String;
      const unsigned char* t = sqlite3_column_text(st, 4);
      int n = sqlite3_column_bytes(st, 4);
      // The byte count is passed along, so a text with a zero byte inside is loaded whole; a NULL
      // column gives length 0 and an empty text.
      v.s.assign(t ? reinterpret_cast<const char*>(t) : "", n);
    } else {
      // A row of an unknown kind is left out of the map but stays in the table.
      continue;
    }
    out[key] = std::move(v);
  }
  if (rc != SQLITE_DONE && damaged) *damaged = IsDamage(sqlite3_extended_errcode(db));
  sqlite3_finalize(st);
  if (rc != SQLITE_DONE) {
    problem = sqlite3_errmsg(db);
    return false;
  }
  return true;
}

void WriteError(Store& s, const std::string& what) {
  // One line per session is enough to diagnose; the value is still kept in memory.
  if (!s.writeErrorLogged) Log::Error("prefs: could not write to " + s.path + ": " + what + " (kept in memory)");
  // Set again to false by the next Open, so each opened store can report once.
  s.writeErrorLogged = true;
}

// Writes one row, replacing what the key held. The columns of the other kinds are set to NULL: a
// key holding the float 0.5 that is then set to the integer 3 ends as kind 1, ival 3, fval NULL.
// Failures are only logged, since the caller updates the map either way. v must have a real kind,
// because anything but Int or Float is written as a text.
void Persist(Store& s, std::string_view key, const Value& v) {
  if (!s.db) return;
  sqlite3_stmt* st = nullptr;
  const char* sql = "INSERT INTO prefs(key, kind, ival, fval, sval) VALUES(?1, ?2, ?3, ?4, ?5)"
                    " ON CONFLICT(key) DO UPDATE SET kind=?2, ival=?3, fval=?4, sval=?5;";
  if (sqlite3_prepare_v2(s.db, sql, -1, &st, nullptr) != SQLITE_OK) {
    WriteError(s, sqlite3_errmsg(s.db));
    return;
  }
  sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  int kind = v.kind == Prefs::Kind::Int ? 1 : v.kind == Prefs::Kind::Float ? 2 : 3;
  sqlite3_bind_int(st, 2, kind);
  if (kind == 1) sqlite3_bind_int(st, 3, v.i); else sqlite3_bind_null(st, 3);
  // Each finite float fits a double exactly, so the value comes back unchanged after the cast in
  // LoadAll.
  if (kind == 2) sqlite3_bind_double(st, 4, v.f); else sqlite3_bind_null(st, 4);
  if (kind == 3) sqlite3_bind_text(st, 5, v.s.data(), static_cast<int>(v.s.size()), SQLITE_TRANSIENT);
  else sqlite3_bind_null(st, 5);
  if (sqlite3_step(st) != SQLITE_DONE) WriteError(s, sqlite3_errmsg(s.db));
  sqlite3_finalize(st);
}

// Deletes the key's row; a key without a row is no error in SQL.
void Remove(Store& s, std::string_view key) {
  if (!s.db) return;
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(s.db, "DELETE FROM prefs WHERE key=?1;", -1, &st, nullptr) != SQLITE_OK) {
    WriteError(s, sqlite3_errmsg(s.db));
    return;
  }
  sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  if (sqlite3_step(st) != SQLITE_DONE) WriteError(s, sqlite3_errmsg(s.db));
  sqlite3_finalize(st);
}

// Renames a damaged store and returns its new path, or an empty text when the rename failed. With
// stamp 1000 the names tried are "<path>.corrupt-1000", then "<path>.corrupt-1000-1", and so on.
// The database must be closed before the call.
std::string SetAside(const std::string& path) {
  auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                   std::chrono::system_clock::now().time_since_epoch()).count();
  std::string target = path + ".corrupt-" + std::to_string(stamp);
  std::error_code ec;
  // Two damaged stores in one second must not overwrite each other.
  for (int n = 1; fs::exists(target, ec); ++n) target = path + ".corrupt-" + std::to_string(stamp) + "-" + std::to_string(n);
  fs::rename(path, target, ec);
  if (ec) return {};
  // The journal files follow the database: a "-wal" left behind would be taken for the journal of
  // the fresh store created at the old path. Failures here are ignored.
  for (const char* side : {"-wal", "-shm"}) {
    std::error_code ec2;
    if (fs::exists(path + side, ec2)) fs::rename(path + side, target + side, ec2);
  }
  return target;
}

}  // namespace

// Tries the file in order: no write permission means reading it only, a sound file that fails to
// open means the same, and a damaged one is moved away and replaced. In each case the store ends
// up open; the result only tells whether changes reach the disk. A fresh store after damage
// therefore still returns true.
bool Prefs::Open(const std::string& path) {
  // Ends the previous store first, which also leaves db null for the branches below that return
  // without setting it.
  Close();
  Store& s = St();
  std::lock_guard<std::recursive_mutex> lock(s.mutex);
  s.path = path;
  s.setAside.clear();
  s.readOnly = false;
  s.writeErrorLogged = false;
  std::string problem;
  std::map<std::string, Value, std::less<>> loaded;
  std::error_code ec;
  const bool exists = fs::exists(path, ec);
  const std::string folder = fs::path(path).parent_path().empty() ? "." : fs::path(path).parent_path().string();
  // The folder matters as well as the file, because SQLite creates its journal files beside the
  // database.
  if (exists && (::access(path.c_str(), W_OK) != 0 || ::access(folder.c_str(), W_OK) != 0)) {
    // A store the player may read but not write is not damaged: play from what it holds,
    // keep this session's changes in memory, and leave the file where it is.
    s.readOnly = true;
    sqlite3* reader = ::access(path.c_str(), R_OK) == 0 ? OpenForReading(path, problem) : nullptr;
    if (!reader && problem.empty()) problem = std::strerror(EACCES);
    // Rows read before a fault are dropped, so the session starts from the whole store or from
    // nothing.
    if (reader && !LoadAll(reader, loaded, problem)) loaded.clear();
    sqlite3_close(reader);
    s.values = std::move(loaded);
    s.open = true;
    Log::Error("prefs: the store " + path + " cannot be written" + (reader ? "" : " nor read (" + problem + ")") +
               "; this session plays in memory and saves nothing");
    return false;
  }
  bool damaged = false;
  sqlite3* db = OpenChecked(path, problem, damaged);
  if (db && !LoadAll(db, loaded, problem, &damaged)) {
    sqlite3_close(db);
    db = nullptr;
  }
  // An empty file holds nothing to keep, so it does not count as a store here or in the damage
  // branch below.
  if (!db && !damaged && fs::exists(path, ec) && fs::file_size(path, ec) > 0) {
    // Locked by another copy of the game, or a passing I/O fault: the file is sound, so it
    // stays where it is. Play from what can be read, keep this session's changes in memory.
    s.readOnly = true;
    loaded.clear();
    sqlite3* reader = OpenForReading(path, problem, true);
    const bool read = reader && LoadAll(reader, loaded, problem);
    if (!read) loaded.clear();
    sqlite3_close(reader);
    s.values = std::move(loaded);
    s.open = true;
    Log::Error("prefs: the store " + path + " cannot be written now (" + problem + ")" +
               (read ? "" : " nor read") + "; this session plays in memory and saves nothing");
    return false;
  }
  if (!db && fs::exists(path, ec) && fs::file_size(path, ec) > 0) {
    // Unreadable: keep the damaged file for inspection, never delete it.
    s.setAside = SetAside(path);
    Log::Error("prefs: the store " + path + " is damaged (" + problem + "); set aside as " +
               (s.setAside.empty() ? std::string("(could not rename)") : s.setAside) + ", starting a fresh store");
    loaded.clear();
    // If the rename failed, the damaged file is still at this path, so it is not opened again and
    // the session stays in memory.
    if (!s.setAside.empty()) db = OpenChecked(path, problem, damaged);
  }
  s.values = std::move(loaded);
  s.db = db;
  s.open = true;
  // Also reached when no file could be created at all, for instance in a folder that does not
  // exist.
  if (!db) {
    s.readOnly = true;
    Log::Error("prefs: cannot open " + path + " (" + problem + "); the store works in memory only this session");
    return false;
  }
  return true;
}

// With db null, Persist and Remove return at once, and readOnly stays false, so SavesNothing does
// not report a problem.
void Prefs::OpenInMemory() {
  Close();
  Store& s = St();
  std::lock_guard<std::recursive_mutex> lock(s.mutex);
  s.path.clear();
  s.setAside.clear();
  s.readOnly = false;
  s.open = true;
}

// Drops the map and the handle. The path, the set-aside path and the read-only flag stay readable
// until the next open.
void Prefs::Close() {
  Store& s = St();
  std::lock_guard<std::recursive_mutex> lock(s.mutex);
  // A store closed inside a transaction ends like a process that died there: nothing of it.
  if (s.db && s.transactionOpen) sqlite3_exec(s.db, "ROLLBACK;", nullptr, nullptr, nullptr);
  s.transactionOpen = false;
  // A Transaction still alive finds depth 0 in its destructor and does nothing.
  s.transactionDepth = 0;
  if (s.db) sqlite3_close(s.db);
  s.db = nullptr;
  s.open = false;
  s.values.clear();
}

bool Prefs::IsOpen() { return St().open; }
const std::string& Prefs::Path() { return St().path; }
const std::string& Prefs::SetAsidePath() { return St().setAside; }
bool Prefs::SavesNothing() { return St().readOnly; }

// Replaces any earlier value of the key, whatever its kind; the other setters do the same.
void Prefs::SetInt(std::string_view key, int value) {
  Store& s = St();
  std::lock_guard<std::recursive_mutex> lock(s.mutex);
  Value v;
  v.kind = Kind::Int;
  v.i = value;
  Persist(s, key, v);
  s.values[std::string(key)] = std::move(v);
}

void Prefs::SetFloat(std::string_view key, float value) {
  Store& s = St();
  std::lock_guard<std::recursive_mutex> lock(s.mutex);
  Value v;
  v.kind = Kind::Float;
  v.f = value;
  Persist(s, key, v);
  s.values[std::string(key)] = std::move(v);
}

void Prefs::SetString(std::string_view key, std::string_view value) {
  Store& s = St();
  std::lock_guard<std::recursive_mutex> lock(s.mutex);
  Value v;
  v.kind = Kind::String;
  v.s = std::string(value);
  Persist(s, key, v);
  s.values[std::string(key)] = std::move(v);
}

// Kinds are not converted: after SetInt("a", 3), GetFloat("a", 1) returns 1. The other getters
// follow the same rule.
int Prefs::GetInt(std::string_view key, int defaultValue) {
  Store& s = St();
  std::lock_guard<std::recursive_mutex> lock(s.mutex);
  auto it = s.values.find(key);
  return it != s.values.end() && it->second.kind == Kind::Int ? it->second.i : defaultValue;
}

float Prefs::GetFloat(std::string_view key, float defaultValue) {
  Store& s = St();
  std::lock_guard<std::recursive_mutex> lock(s.mutex);
  auto it = s.values.find(key);
  return it != s.values.end() && it->second.kind == Kind::Float ? it->second.f : defaultValue;
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
  Store& s = St();
  std::lock_guard<std::recursive_mutex> lock(s.mutex);
  auto it = s.values.find(key);
  return it != s.values.end() && it->second.kind == Kind::String ? it->second.s : std::string(defaultValue);
}

bool Prefs::HasKey(std::string_view key) {
  Store& s = St();
  std::lock_guard<std::recursive_mutex> lock(s.mutex);
  return s.values.find(key) != s.values.end();
}

Prefs::Kind Prefs::KindOf(std::string_view key) {
  Store& s = St();
  std::lock_guard<std::recursive_mutex> lock(s.mutex);
  auto it = s.values.find(key);
  return it == s.values.end() ? Kind::None : it->second.kind;
}

void Prefs::DeleteKey(std::string_view key) {
  Store& s = St();
  std::lock_guard<std::recursive_mutex> lock(s.mutex);
  auto it = s.values.find(key);
  // An absent key costs no database write.
  if (it == s.values.end()) return;
  Remove(s, key);
  s.values.erase(it);
}

// Clears the map even if the SQL delete fails; the rows would then be loaded again at the next
// Open.
void Prefs::DeleteAll() {
  Store& s = St();
  std::lock_guard<std::recursive_mutex> lock(s.mutex);
  if (s.db) {
    char* err = nullptr;
    if (sqlite3_exec(s.db, "DELETE FROM prefs;", nullptr, nullptr, &err) != SQLITE_OK) WriteError(s, err ? err : "?");
    sqlite3_free(err);
  }
  s.values.clear();
}

void Prefs::Save() {}

Prefs::Transaction::Transaction() {
  Store& s = St();
  std::lock_guard<std::recursive_mutex> lock(s.mutex);
  // The depth is counted even without a database, so nested objects stay balanced. IMMEDIATE takes
  // the write lock now, so a conflict with another writer shows here and not at the first write.
  // If BEGIN fails, the flag stays false and each write commits on its own.
  if (s.transactionDepth++ == 0 && s.db) s.transactionOpen = Exec(s.db, "BEGIN IMMEDIATE;");
}

Prefs::Transaction::~Transaction() {
  Store& s = St();
  std::lock_guard<std::recursive_mutex> lock(s.mutex);
  // Only the outermost object goes on: with two nested, the inner one takes the depth from 2 to 1
  // and returns, the outer one from 1 to 0 and commits.
  if (s.transactionDepth == 0 || --s.transactionDepth > 0) return;
  if (s.db && s.transactionOpen && !Exec(s.db, "COMMIT;")) {
    WriteError(s, sqlite3_errmsg(s.db));
    // A failed commit can leave the transaction open, which would swallow later writes; the
    // rollback ends it. The map keeps the new values.
    sqlite3_exec(s.db, "ROLLBACK;", nullptr, nullptr, nullptr);
  }
  s.transactionOpen = false;
}

// Returns copies in the map's sorted order.
std::vector<std::string> Prefs::Keys() {
  Store& s = St();
  std::lock_guard<std::recursive_mutex> lock(s.mutex);
  std::vector<std::string> out;
  for (auto& [k, v] : s.values) out.push_back(k);
  return out;
}

}  // namespace engine
