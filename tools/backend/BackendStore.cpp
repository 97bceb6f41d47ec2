/*
 * Keeps the backend's state in one SQLite database and turns each store call into a few prepared
 * SQL statements. The constructor opens the file and applies the schema; after that, public
 * methods take mutex_ directly or through PlayerWhere, so the reads and writes of one call are not
 * interleaved with another thread's on the shared connection. The mutex is recursive because some
 * methods call others while holding it. SQL failures surface as StoreError, while a lookup that
 * finds nothing returns nullopt, zero or an empty list. Several once-only rules rest on primary
 * keys combined with INSERT OR IGNORE, so the schema and the methods must change together.
 */
#include "tools/backend/BackendStore.h"

#include <sqlite3.h>

#include <filesystem>
#include <random>

namespace backend {

// Owns one prepared statement for the length of a scope or of a single expression. Bind returns
// the object itself so calls can be chained, and a temporary lives until the end of the full
// expression, which means Run finishes before the statement is finalized. Parameters count from 1,
// result columns from 0. Pass it by reference: a copy would finalize the same stmt_ twice.
class BackendStore::Statement {
 public:
  Statement(sqlite3* db, const std::string& sql) : db_(db) {
    // Prepares just the first statement in the text; scripts with several statements go through
    // Exec. On failure SQLite leaves stmt_ null, so nothing leaks although the destructor does not
    // run after a throwing constructor.
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt_, nullptr) != SQLITE_OK) {
      throw StoreError(std::string("SQL prepare failed: ") + sqlite3_errmsg(db) + " in " + sql);
    }
  }
  // Finalizing also ends a read that was left before its last row, as the lookups that step once
  // do.
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement& Bind(int i, const std::string& v) {
    // SQLITE_TRANSIENT makes SQLite copy the text during the call, so the string may be gone by
    // the time the statement is stepped. The explicit size saves SQLite from searching for the
    // terminator.
    sqlite3_bind_text(stmt_, i, v.c_str(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
    return *this;
  }
  Statement& Bind(int i, std::int64_t v) {
    sqlite3_bind_int64(stmt_, i, v);
    return *this;
  }
  // True while a row is available.
  bool Step() {
    // Busy, constraint and I/O errors all come out here as StoreError; a busy database is reported
    // after the timeout set in the constructor has run out.
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    throw StoreError(std::string("SQL step failed: ") + sqlite3_errmsg(db_));
  }
  // Steps to completion and drops any rows; a write takes effect through stepping, not through
  // preparing or binding.
  void Run() {
    while (Step()) {
    }
  }
  std::string Text(int col) const {
    const auto* p = sqlite3_column_text(stmt_, col);
    // The text is fetched before its byte count, since sqlite3_column_bytes reports the size of
    // the converted value. SQL NULL becomes an empty string, so callers cannot tell the two apart.
    return p ? std::string(reinterpret_cast<const char*>(p), static_cast<size_t>(sqlite3_column_bytes(stmt_, col))) : "";
  }
  std::int64_t Int(int col) const { return sqlite3_column_int64(stmt_, col); }

 private:
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
};

namespace {

// Draws each character independently from the alphabet, which must not be empty. The generator is
// per thread, so concurrent callers share no state here.
std::string RandomText(size_t length, std::string_view alphabet) {
  thread_local std::mt19937_64 rng{std::random_device{}()};
  // Both bounds are inclusive, hence the minus one: 16 hex digits give indexes 0 to 15.
  std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
  std::string out;
  for (size_t i = 0; i < length; ++i) out += alphabet[pick(rng)];
  return out;
}

constexpr std::string_view kHex = "0123456789abcdef";
// Leaves out I, O, 0 and 1, which are easily confused when a code is read or typed by hand. The 32
// characters left give 32^6, about 1.07 billion, codes of six characters.
constexpr std::string_view kCodeLetters = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";

// Runs at each opening, so its statements must be harmless to repeat. IF NOT EXISTS leaves an
// existing table as it is: a column added to the text here does not reach a database file that
// already has that table. The primary keys carry meaning too, as the ON CONFLICT and OR IGNORE
// clauses further down depend on them. WAL mode lets readers in other connections go on while one
// connection writes.
const char* kSchema = R"SQL(
PRAGMA journal_mode=WAL;
CREATE TABLE IF NOT EXISTS players(
  client_id TEXT PRIMARY KEY, token TEXT UNIQUE NOT NULL, device_id TEXT NOT NULL DEFAULT '',
  savedata TEXT NOT NULL DEFAULT '', exposed_data TEXT NOT NULL DEFAULT '', name TEXT NOT NULL DEFAULT '',
  invite_code TEXT UNIQUE NOT NULL, ab_test TEXT NOT NULL DEFAULT '', remote_data TEXT NOT NULL DEFAULT '',
  invited_pending INTEGER NOT NULL DEFAULT 0, score_online INTEGER NOT NULL DEFAULT 0,
  banned INTEGER NOT NULL DEFAULT 0, created INTEGER NOT NULL DEFAULT (strftime('%s','now')));
CREATE INDEX IF NOT EXISTS players_device ON players(device_id);
CREATE TABLE IF NOT EXISTS invites(device_id TEXT PRIMARY KEY, inviter TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS invited_players(client_id TEXT PRIMARY KEY, inviter TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS tokens(token TEXT PRIMARY KEY, client_id TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS scores(client_id TEXT, type TEXT, period TEXT, score INTEGER NOT NULL,
  PRIMARY KEY(client_id, type, period));
CREATE TABLE IF NOT EXISTS awarded(type TEXT, period TEXT, PRIMARY KEY(type, period));
CREATE TABLE IF NOT EXISTS prizes(id INTEGER PRIMARY KEY, client_id TEXT, reward INTEGER, place INTEGER,
  date TEXT, note TEXT, collected INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS gift_codes(code TEXT PRIMARY KEY, coins INTEGER, max_uses INTEGER, expires INTEGER);
CREATE TABLE IF NOT EXISTS gift_uses(code TEXT, redeemer TEXT, PRIMARY KEY(code, redeemer));
CREATE TABLE IF NOT EXISTS messages(id INTEGER PRIMARY KEY, json TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS events(event_id TEXT PRIMARY KEY, json TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS event_players(event_id TEXT, client_id TEXT, PRIMARY KEY(event_id, client_id));
CREATE TABLE IF NOT EXISTS transactions(id INTEGER PRIMARY KEY, client_id TEXT, item_id TEXT,
  purchase_token TEXT, amount INTEGER, at INTEGER);
CREATE TABLE IF NOT EXISTS pools(key TEXT PRIMARY KEY, total INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS statistics(product_id TEXT, key TEXT, count INTEGER, likes INTEGER,
  PRIMARY KEY(product_id, key));
CREATE TABLE IF NOT EXISTS statistic_values(product_id TEXT, key TEXT, value TEXT);
CREATE TABLE IF NOT EXISTS config(key TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS referral_clicks(address TEXT PRIMARY KEY, inviter TEXT, at INTEGER);
CREATE TABLE IF NOT EXISTS push_gifts(id INTEGER PRIMARY KEY, client_id TEXT, json TEXT, confirmed INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS friends(client_id TEXT, friend_id TEXT, PRIMARY KEY(client_id, friend_id));
)SQL";

}  // namespace

BackendStore::BackendStore(const std::string& dataDir) {
  // The error code overload does not throw; if the folder cannot be made, the open below fails and
  // reports the path.
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  const std::string path = (std::filesystem::path(dataDir) / "backend.sqlite3").string();
  if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK) {
    // SQLite usually hands back a handle even when opening fails. The message belongs to that
    // handle, so it is copied before the close.
    const std::string msg = db_ ? sqlite3_errmsg(db_) : "out of memory";
    sqlite3_close(db_);
    db_ = nullptr;
    throw StoreError("cannot open " + path + ": " + msg);
  }
  // Lets a statement wait up to 2000 ms for a lock held by another connection to the file. It is
  // set before the schema runs so that the schema's statements wait as well.
  sqlite3_busy_timeout(db_, 2000);
  try {
    Exec(kSchema);
  } catch (...) {
    // The destructor does not run when a constructor throws, so the connection is closed here
    // before the error goes on.
    sqlite3_close(db_);
    db_ = nullptr;
    throw;
  }
}

// Statements are locals or temporaries of the methods, so none is left open once those calls have
// returned. No other thread may still be inside a method at this point.
BackendStore::~BackendStore() { sqlite3_close(db_); }

void BackendStore::Exec(const std::string& sql) {
  char* err = nullptr;
  // Unlike a prepared Statement, sqlite3_exec runs every statement in the text, stopping at the
  // first error. It binds no values, so the text must be complete SQL.
  if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
    std::string msg = err ? err : "unknown";
    // The message buffer was allocated by SQLite and must be released with its own function, after
    // the copy above.
    sqlite3_free(err);
    throw StoreError("SQL failed: " + msg);
  }
}

// Inserts a row with freshly drawn ids and lets the table's PRIMARY KEY and UNIQUE constraints
// detect a clash, instead of looking first. The returned Player is not read back: its other fields
// keep their empty, zero or false defaults, which match the column defaults in the schema.
Player BackendStore::CreatePlayer(const std::string& deviceId) {
  std::lock_guard lock(mutex_);
  // Each attempt draws all three random values again; after eight failures the call throws.
  for (int attempt = 0; attempt < 8; ++attempt) {
    Player p;
    p.clientId = RandomText(12, kHex);
    p.token = RandomText(32, kHex);
    p.deviceId = deviceId;
    p.inviteCode = RandomText(6, kCodeLetters);
    try {
      Statement(db_, "INSERT INTO players(client_id, token, device_id, invite_code) VALUES(?,?,?,?)")
          .Bind(1, p.clientId).Bind(2, p.token).Bind(3, p.deviceId).Bind(4, p.inviteCode).Run();
      return p;
    } catch (const StoreError&) {
      // A clash of random ids: draw again.
    }
  }
  throw StoreError("could not create a player");
}

// Shared lookup behind the PlayerBy methods. The column name is pasted into the SQL because names
// cannot be bound, so it must be a constant from this code and never request data; the value is
// bound. Columns are read by position, so the SELECT list and the indexes below must change
// together.
std::optional<Player> BackendStore::PlayerWhere(const std::string& column, const std::string& value) {
  std::lock_guard lock(mutex_);
  Statement s(db_, "SELECT client_id, token, device_id, savedata, exposed_data, name, invite_code, ab_test, remote_data,"
                   " invited_pending, score_online, banned FROM players WHERE " + column + " = ? ORDER BY created DESC LIMIT 1");
  // Several players may share a device_id; the ordering then picks the one created last. The other
  // columns looked up here are unique, so for them the ordering has no effect.
  s.Bind(1, value);
  if (!s.Step()) return std::nullopt;
  Player p;
  p.clientId = s.Text(0);
  p.token = s.Text(1);
  p.deviceId = s.Text(2);
  p.savedata = s.Text(3);
  p.exposedData = s.Text(4);
  p.name = s.Text(5);
  p.inviteCode = s.Text(6);
  p.abTest = s.Text(7);
  p.remoteData = s.Text(8);
  p.invitedPending = s.Int(9);
  p.scoreOnline = s.Int(10);
  p.banned = s.Int(11) != 0;
  return p;
}

// Tries the token stored in the player's own row first, then the additional ones written by
// IssueToken, which lead to the player through client_id.
std::optional<Player> BackendStore::PlayerByToken(const std::string& token) {
  if (token.empty()) return std::nullopt;
  std::lock_guard lock(mutex_);
  // PlayerWhere locks mutex_ again on the same thread, which a plain std::mutex would not allow.
  if (auto p = PlayerWhere("token", token)) return p;
  // Tokens issued to a device registering again stand beside the first one.
  Statement s(db_, "SELECT client_id FROM tokens WHERE token = ?");
  s.Bind(1, token);
  if (!s.Step()) return std::nullopt;
  const std::string clientId = s.Text(0);
  auto p = PlayerWhere("client_id", clientId);
  // The row holds the player's first token; the result carries the one the caller presented
  // instead, so a reply built from it keeps that session's token.
  if (p) p->token = token;
  return p;
}
std::optional<Player> BackendStore::PlayerById(const std::string& id) { return PlayerWhere("client_id", id); }
std::optional<Player> BackendStore::PlayerByDevice(const std::string& d) {
  // device_id defaults to an empty string, so without this check a request with no device would
  // match the newest player stored without one.
  if (d.empty()) return std::nullopt;
  return PlayerWhere("device_id", d);
}
std::optional<Player> BackendStore::PlayerByInviteCode(const std::string& c) { return PlayerWhere("invite_code", c); }

// Adds a row beside the token in players and replaces nothing, so PlayerByToken accepts the old
// and the new one alike.
std::string BackendStore::IssueToken(const std::string& clientId) {
  std::lock_guard lock(mutex_);
  const std::string token = RandomText(32, kHex);
  Statement(db_, "INSERT INTO tokens(token, client_id) VALUES(?,?)").Bind(1, token).Bind(2, clientId).Run();
  return token;
}

void BackendStore::SaveProfile(const std::string& clientId, const std::string& savedata, const std::string& exposedData,
                               const std::string& name, std::int64_t scoreOnline) {
  std::lock_guard lock(mutex_);
  Statement(db_, "UPDATE players SET savedata = ?, exposed_data = ?, name = ?, score_online = ? WHERE client_id = ?")
      .Bind(1, savedata).Bind(2, exposedData).Bind(3, name).Bind(4, scoreOnline).Bind(5, clientId).Run();
}

void BackendStore::SetRemoteData(const std::string& clientId, const std::string& remoteData) {
  std::lock_guard lock(mutex_);
  Statement(db_, "UPDATE players SET remote_data = ? WHERE client_id = ?").Bind(1, remoteData).Bind(2, clientId).Run();
}

void BackendStore::SetBanned(const std::string& clientId, bool banned) {
  std::lock_guard lock(mutex_);
  Statement(db_, "UPDATE players SET banned = ? WHERE client_id = ?").Bind(1, std::int64_t{banned}).Bind(2, clientId).Run();
}

// Reads the count and clears it under one lock, so an invite recorded by another thread lands
// either in this result or in the next. With 3 pending, the first call returns 3 and the second 0;
// an unknown player also gives 0.
std::int64_t BackendStore::TakeInvitedPending(const std::string& clientId) {
  std::lock_guard lock(mutex_);
  Statement s(db_, "SELECT invited_pending FROM players WHERE client_id = ?");
  s.Bind(1, clientId);
  const std::int64_t n = s.Step() ? s.Int(0) : 0;
  Statement(db_, "UPDATE players SET invited_pending = 0 WHERE client_id = ?").Bind(1, clientId).Run();
  return n;
}

// The primary key on the invited player decides whether this invite counts. If B was recorded for
// A, a later call with B and C inserts nothing, returns false and leaves C's pending count
// unchanged.
bool BackendStore::RecordInvite(const std::string& invitedId, const std::string& inviterId) {
  std::lock_guard lock(mutex_);
  Statement s(db_, "INSERT OR IGNORE INTO invited_players(client_id, inviter) VALUES(?,?)");
  s.Bind(1, invitedId).Bind(2, inviterId).Run();
  // Reports the rows changed by the latest write on this connection, so it must be read before
  // another write and with the lock still held. An ignored insert gives 0.
  if (sqlite3_changes(db_) == 0) return false;
  Statement(db_, "UPDATE players SET invited_pending = invited_pending + 1 WHERE client_id = ?").Bind(1, inviterId).Run();
  return true;
}

void BackendStore::AddScore(const std::string& clientId, const std::string& type, const std::string& period,
                            std::int64_t delta) {
  std::lock_guard lock(mutex_);
  // The first score of a period inserts a row; later ones add to it and stop at 2147483647, the
  // largest 32-bit signed value. A stored 2147483600 plus 100 therefore becomes 2147483647.
  Statement(db_, "INSERT INTO scores(client_id, type, period, score) VALUES(?,?,?,?)"
                 " ON CONFLICT(client_id, type, period) DO UPDATE SET score = MIN(score + excluded.score, 2147483647)")
      .Bind(1, clientId).Bind(2, type).Bind(3, period).Bind(4, delta).Run();
}

void BackendStore::RaiseScore(const std::string& clientId, const std::string& type, const std::string& period,
                              std::int64_t score) {
  std::lock_guard lock(mutex_);
  // Keeps the larger of the two values, so repeating a call is harmless: with 50 stored, 30 leaves
  // 50 and 80 makes it 80.
  Statement(db_, "INSERT INTO scores(client_id, type, period, score) VALUES(?,?,?,?)"
                 " ON CONFLICT(client_id, type, period) DO UPDATE SET score = MAX(score, excluded.score)")
      .Bind(1, clientId).Bind(2, type).Bind(3, period).Bind(4, score).Run();
}

std::vector<ScoreRow> BackendStore::TopScores(const std::string& type, const std::string& period, int count) {
  std::lock_guard lock(mutex_);
  // Equal scores are ordered by client_id so that places are stable between calls. Rank counts by
  // the same order and must be changed along with it. The join leaves out banned players and
  // scores whose player row does not exist.
  Statement s(db_, "SELECT s.client_id, s.score, p.exposed_data FROM scores s JOIN players p ON p.client_id = s.client_id"
                   " WHERE s.type = ? AND s.period = ? AND p.banned = 0 ORDER BY s.score DESC, s.client_id LIMIT ?");
  s.Bind(1, type).Bind(2, period).Bind(3, std::int64_t{count});
  std::vector<ScoreRow> rows;
  while (s.Step()) rows.push_back({s.Text(0), s.Int(1), s.Text(2)});
  return rows;
}

std::optional<std::pair<int, std::int64_t>> BackendStore::Rank(const std::string& clientId, const std::string& type,
                                                               const std::string& period) {
  std::lock_guard lock(mutex_);
  Statement mine(db_, "SELECT score FROM scores WHERE client_id = ? AND type = ? AND period = ?");
  mine.Bind(1, clientId).Bind(2, type).Bind(3, period);
  if (!mine.Step()) return std::nullopt;
  const std::int64_t score = mine.Int(0);
  // Counts the unbanned players who come before this one in the TopScores order. With a and b at
  // 100 and c at 70, b has one ahead (a, by the tie rule) and c has two, giving places 1 and 2
  // counted from 0.
  Statement ahead(db_, "SELECT COUNT(*) FROM scores s JOIN players p ON p.client_id = s.client_id WHERE s.type = ?"
                       " AND s.period = ? AND p.banned = 0 AND (s.score > ? OR (s.score = ? AND s.client_id < ?))");
  ahead.Bind(1, type).Bind(2, period).Bind(3, score).Bind(4, score).Bind(5, clientId);
  ahead.Step();
  return std::make_pair(static_cast<int>(ahead.Int(0)), score);
}

// Claims the (type, period) pair first and pays only if the claim was new, so it may be called on
// every request. A period with no scores is claimed as well, and scores added to it later win
// nothing.
void BackendStore::AwardPeriodOnce(const std::string& type, const std::string& period,
                                   const std::vector<std::int64_t>& prizes, const std::string& note) {
  std::lock_guard lock(mutex_);
  Statement mark(db_, "INSERT OR IGNORE INTO awarded(type, period) VALUES(?,?)");
  mark.Bind(1, type).Bind(2, period).Run();
  if (sqlite3_changes(db_) == 0) return;
  // Asking for as many rows as there are prizes keeps prizes[i] in range below; with fewer ranked
  // players the remaining prizes go unpaid.
  const auto top = TopScores(type, period, static_cast<int>(prizes.size()));
  for (size_t i = 0; i < top.size(); ++i) {
    // Places are stored counting from 1, unlike Rank, and the date column receives the period
    // text.
    Statement(db_, "INSERT INTO prizes(client_id, reward, place, date, note) VALUES(?,?,?,?,?)")
        .Bind(1, top[i].clientId).Bind(2, prizes[i]).Bind(3, static_cast<std::int64_t>(i + 1)).Bind(4, period)
        .Bind(5, note).Run();
  }
}

std::vector<PrizeRow> BackendStore::PendingPrizes(const std::string& clientId) {
  std::lock_guard lock(mutex_);
  Statement s(db_, "SELECT reward, place, date, note FROM prizes WHERE client_id = ? AND collected = 0 ORDER BY id");
  s.Bind(1, clientId);
  std::vector<PrizeRow> rows;
  while (s.Step()) rows.push_back({s.Int(0), s.Int(1), s.Text(2), s.Text(3)});
  return rows;
}

std::int64_t BackendStore::CollectPrizes(const std::string& clientId) {
  std::lock_guard lock(mutex_);
  // SUM over no rows is NULL, which COALESCE turns into 0.
  Statement s(db_, "SELECT COALESCE(SUM(reward), 0) FROM prizes WHERE client_id = ? AND collected = 0");
  s.Bind(1, clientId);
  s.Step();
  const std::int64_t sum = s.Int(0);
  // Stays under the same lock as the sum; otherwise a prize added in between would be marked
  // collected without having been paid out.
  Statement(db_, "UPDATE prizes SET collected = 1 WHERE client_id = ?").Bind(1, clientId).Run();
  return sum;
}

void BackendStore::AddGiftCode(const std::string& code, std::int64_t coins, std::int64_t limit, std::int64_t expiresAt) {
  std::lock_guard lock(mutex_);
  // Replacing a code changes its coins, limit and expiry but leaves gift_uses alone, so earlier
  // redemptions still count against the new limit and the same redeemers stay refused.
  Statement(db_, "INSERT OR REPLACE INTO gift_codes(code, coins, max_uses, expires) VALUES(?,?,?,?)")
      .Bind(1, code).Bind(2, coins).Bind(3, limit).Bind(4, expiresAt).Run();
}

// Checks run in a fixed order: unknown code, already redeemed, expired, limit reached. Someone who
// has redeemed a code thus gets AlreadyOwned even after it expires. The coins output is filled for
// any known code, so callers must look at the outcome before crediting it.
GiftOutcome BackendStore::RedeemGift(const std::string& code, const std::string& redeemer, std::int64_t now,
                                     std::int64_t* coins) {
  std::lock_guard lock(mutex_);
  Statement s(db_, "SELECT coins, max_uses, expires FROM gift_codes WHERE code = ?");
  s.Bind(1, code);
  if (!s.Step()) return GiftOutcome::Unknown;
  *coins = s.Int(0);
  const std::int64_t limit = s.Int(1), expires = s.Int(2);
  Statement used(db_, "SELECT 1 FROM gift_uses WHERE code = ? AND redeemer = ?");
  used.Bind(1, code).Bind(2, redeemer);
  if (used.Step()) return GiftOutcome::AlreadyOwned;
  // The expiry second itself is still valid: with expires at 1000, a redemption at 1000 passes and
  // one at 1001 is refused.
  if (expires != 0 && now > expires) return GiftOutcome::Expired;
  if (limit != 0) {
    Statement n(db_, "SELECT COUNT(*) FROM gift_uses WHERE code = ?");
    n.Bind(1, code);
    n.Step();
    // With a limit of 2, counts 0 and 1 pass and 2 is refused. Counting and inserting under one
    // lock keeps two threads from both taking the last use.
    if (n.Int(0) >= limit) return GiftOutcome::LimitReached;
  }
  Statement(db_, "INSERT INTO gift_uses(code, redeemer) VALUES(?,?)").Bind(1, code).Bind(2, redeemer).Run();
  return GiftOutcome::Paid;
}

void BackendStore::AddMessage(const std::string& json) {
  std::lock_guard lock(mutex_);
  Statement(db_, "INSERT INTO messages(json) VALUES(?)").Bind(1, json).Run();
}

std::vector<std::string> BackendStore::Messages() {
  std::lock_guard lock(mutex_);
  Statement s(db_, "SELECT json FROM messages ORDER BY id");
  std::vector<std::string> out;
  while (s.Step()) out.push_back(s.Text(0));
  return out;
}

void BackendStore::AddEvent(const std::string& eventId, const std::string& json) {
  std::lock_guard lock(mutex_);
  // Replacing an event gives its row a new rowid, so it moves to the end of the list returned by
  // Events.
  Statement(db_, "INSERT OR REPLACE INTO events(event_id, json) VALUES(?,?)").Bind(1, eventId).Bind(2, json).Run();
}

std::vector<std::string> BackendStore::Events() {
  std::lock_guard lock(mutex_);
  Statement s(db_, "SELECT json FROM events ORDER BY rowid");
  std::vector<std::string> out;
  while (s.Step()) out.push_back(s.Text(0));
  return out;
}

std::optional<std::string> BackendStore::Event(const std::string& eventId) {
  std::lock_guard lock(mutex_);
  Statement s(db_, "SELECT json FROM events WHERE event_id = ?");
  s.Bind(1, eventId);
  if (!s.Step()) return std::nullopt;
  return s.Text(0);
}

std::int64_t BackendStore::EventPlayers(const std::string& eventId) {
  std::lock_guard lock(mutex_);
  Statement s(db_, "SELECT COUNT(*) FROM event_players WHERE event_id = ?");
  s.Bind(1, eventId);
  s.Step();
  return s.Int(0);
}

void BackendStore::JoinEvent(const std::string& eventId, const std::string& clientId) {
  std::lock_guard lock(mutex_);
  // The key on event and player makes joining twice count once in EventPlayers.
  Statement(db_, "INSERT OR IGNORE INTO event_players(event_id, client_id) VALUES(?,?)").Bind(1, eventId).Bind(2, clientId).Run();
}

void BackendStore::AddTransaction(const std::string& clientId, const std::string& itemId,
                                  const std::string& purchaseToken, std::int64_t amount, std::int64_t at) {
  std::lock_guard lock(mutex_);
  Statement(db_, "INSERT INTO transactions(client_id, item_id, purchase_token, amount, at) VALUES(?,?,?,?,?)")
      .Bind(1, clientId).Bind(2, itemId).Bind(3, purchaseToken).Bind(4, amount).Bind(5, at).Run();
}

std::string BackendStore::TransactionsJson(const std::string& clientId) {
  std::lock_guard lock(mutex_);
  // SQLite builds the JSON, including the escaping. The subquery supplies the rows in id order,
  // and a player without purchases gets an empty array, because an aggregate yields a row even
  // over no input.
  Statement s(db_, "SELECT json_group_array(json_object('item_id', item_id, 'amount', amount, 'date', at))"
                   " FROM (SELECT * FROM transactions WHERE client_id = ? ORDER BY id)");
  s.Bind(1, clientId);
  s.Step();
  return s.Text(0);
}

// Creates the pool at 0 when it is missing, applies the change and returns the new total; a delta
// of 0 just reads it. The total never drops below 0 here: 30 with a delta of -50 becomes 0.
std::int64_t BackendStore::ChangePool(const std::string& key, std::int64_t delta) {
  std::lock_guard lock(mutex_);
  Statement(db_, "INSERT OR IGNORE INTO pools(key, total) VALUES(?, 0)").Bind(1, key).Run();
  Statement(db_, "UPDATE pools SET total = max(total + ?, 0) WHERE key = ?").Bind(1, delta).Bind(2, key).Run();
  Statement s(db_, "SELECT total FROM pools WHERE key = ?");
  s.Bind(1, key);
  s.Step();
  return s.Int(0);
}

void BackendStore::AddStatistic(const std::string& productId, const std::string& key, const std::string& value) {
  std::lock_guard lock(mutex_);
  // The comparison is exact and case sensitive; other values still raise the count, just not the
  // likes.
  const bool like = value == "1" || value == "like" || value == "true";
  Statement(db_, "INSERT INTO statistics(product_id, key, count, likes) VALUES(?,?,1,?)"
                 " ON CONFLICT(product_id, key) DO UPDATE SET count = count + 1, likes = likes + excluded.likes")
      .Bind(1, productId).Bind(2, key).Bind(3, std::int64_t{like}).Run();
  // Keeps the raw value of each call, one row apiece, beside the running totals above.
  Statement(db_, "INSERT INTO statistic_values(product_id, key, value) VALUES(?,?,?)")
      .Bind(1, productId).Bind(2, key).Bind(3, value).Run();
}

std::optional<std::pair<std::int64_t, std::int64_t>> BackendStore::Statistic(const std::string& productId,
                                                                             const std::string& key) {
  std::lock_guard lock(mutex_);
  Statement s(db_, "SELECT count, likes FROM statistics WHERE product_id = ? AND key = ?");
  s.Bind(1, productId).Bind(2, key);
  if (!s.Step()) return std::nullopt;
  return std::make_pair(s.Int(0), s.Int(1));
}

std::optional<std::string> BackendStore::Config(const std::string& key) {
  std::lock_guard lock(mutex_);
  Statement s(db_, "SELECT value FROM config WHERE key = ?");
  s.Bind(1, key);
  if (!s.Step()) return std::nullopt;
  return s.Text(0);
}

void BackendStore::SetConfig(const std::string& key, const std::string& value) {
  std::lock_guard lock(mutex_);
  Statement(db_, "INSERT OR REPLACE INTO config(key, value) VALUES(?,?)").Bind(1, key).Bind(2, value).Run();
}

void BackendStore::RecordReferralClick(const std::string& address, const std::string& inviterId, std::int64_t at) {
  std::lock_guard lock(mutex_);
  // An address has one row, so a later click replaces both the inviter and the time.
  Statement(db_, "INSERT OR REPLACE INTO referral_clicks(address, inviter, at) VALUES(?,?,?)")
      .Bind(1, address).Bind(2, inviterId).Bind(3, at).Run();
}

// Returns the inviter if the click happened at or after `since`; the caller sets the window
// through that argument. The click is deleted either way, so it is used at most once and a stale
// one is cleared.
std::optional<std::string> BackendStore::TakeReferralClick(const std::string& address, std::int64_t since) {
  std::lock_guard lock(mutex_);
  Statement s(db_, "SELECT inviter FROM referral_clicks WHERE address = ? AND at >= ?");
  s.Bind(1, address).Bind(2, since);
  std::optional<std::string> inviter;
  if (s.Step()) inviter = s.Text(0);
  Statement(db_, "DELETE FROM referral_clicks WHERE address = ?").Bind(1, address).Run();
  return inviter;
}

void BackendStore::AddPushGift(const std::string& clientId, const std::string& giftJson) {
  std::lock_guard lock(mutex_);
  Statement(db_, "INSERT INTO push_gifts(client_id, json) VALUES(?,?)").Bind(1, clientId).Bind(2, giftJson).Run();
}

bool BackendStore::HasPushGift(const std::string& clientId, const std::string& giftJson) {
  std::lock_guard lock(mutex_);
  // Compares the JSON text exactly and includes confirmed gifts, so a gift already delivered still
  // counts as present.
  Statement s(db_, "SELECT 1 FROM push_gifts WHERE client_id = ? AND json = ? LIMIT 1");
  s.Bind(1, clientId).Bind(2, giftJson);
  return s.Step();
}

// Looks without consuming: the oldest unconfirmed gift comes back on each call until
// ConfirmPushGift is given its id.
std::optional<std::pair<std::int64_t, std::string>> BackendStore::NextPushGift(const std::string& clientId) {
  std::lock_guard lock(mutex_);
  Statement s(db_, "SELECT id, json FROM push_gifts WHERE client_id = ? AND confirmed = 0 ORDER BY id LIMIT 1");
  s.Bind(1, clientId);
  if (!s.Step()) return std::nullopt;
  return std::make_pair(s.Int(0), s.Text(1));
}

void BackendStore::ConfirmPushGift(const std::string& clientId, std::int64_t id) {
  std::lock_guard lock(mutex_);
  // Matching on client_id as well means a client cannot confirm a gift that belongs to another.
  Statement(db_, "UPDATE push_gifts SET confirmed = 1 WHERE client_id = ? AND id = ?").Bind(1, clientId).Bind(2, id).Run();
}

// Stores one direction only; the friend's own list changes only through a call with the arguments
// swapped. Repeating a pair has no effect.
void BackendStore::SetFriend(const std::string& clientId, const std::string& friendId) {
  std::lock_guard lock(mutex_);
  Statement(db_, "INSERT OR IGNORE INTO friends(client_id, friend_id) VALUES(?,?)").Bind(1, clientId).Bind(2, friendId).Run();
}

std::vector<std::string> BackendStore::Friends(const std::string& clientId) {
  std::lock_guard lock(mutex_);
  Statement s(db_, "SELECT friend_id FROM friends WHERE client_id = ? ORDER BY friend_id");
  s.Bind(1, clientId);
  std::vector<std::string> out;
  while (s.Step()) out.push_back(s.Text(0));
  return out;
}

}  // namespace backend
