// The key/value preference store. Keys are texts; each key holds one 32-bit integer, one
// float or one text. A read returns its default when the key is absent or holds another
// kind. Backed by SQLite in the player's data folder: every write is committed at once,
// so a crash right after a write loses nothing. A database that cannot be read is set aside
// (renamed, logged) and a fresh one started; a file the player may not write is read and
// left where it is, and the store keeps this session's changes in memory and says so.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Prefs {
 public:
  enum class Kind { None, Int, Float, String };

  // Opens (or creates) the database file. Returns false when only memory could be used.
  static bool Open(const std::string& path);
  // A store in memory only (tests).
  static void OpenInMemory();
  static void Close();
  static bool IsOpen();
  static const std::string& Path();
  // The path a damaged database was moved to at the last Open, if any.
  static const std::string& SetAsidePath();
  // True when the file opened at the last Open cannot be written: nothing of this session lasts.
  static bool SavesNothing();

  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0);
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");
  static bool HasKey(std::string_view key);
  static Kind KindOf(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  // Writes are already durable; kept for callers that ask for it.
  static void Save();
  static std::vector<std::string> Keys();

  // Writes made while one lives reach the file together when the outermost one ends: a
  // process that dies before that keeps none of them (reads see every write at once).
  // Nests; main thread only.
  class Transaction {
   public:
    Transaction();
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
  };
};

}  // namespace engine
