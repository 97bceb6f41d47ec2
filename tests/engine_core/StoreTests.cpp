/*
 * Exercises the stores that outlive a run: the preferences database, the owner-only secret files,
 * named resources and the JSON helpers. Preferences are one global store, so tests write, close
 * and reopen it to prove that a value came from disk and not from memory. Much of the code deals
 * with opens that fail: a damaged file is moved aside and replaced, while a file that is locked or
 * may not be written is left in place and the session goes on in memory. Each test has its own
 * temporary folder, and the store must be closed before that folder is removed.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>

#include <fstream>

#include "TempDir.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "engine/core/SecureStore.h"

using namespace engine;

namespace {

// Closes the store after each test, while its folder still exists. The folder member is removed
// later, with the fixture.
class StoreTest : public ::testing::Test {
 protected:
  TempDir dir;
  void TearDown() override { Prefs::Close(); }
};

TEST_F(StoreTest, EveryKindSurvivesCloseAndReopen) {
  std::string path = dir.file("prefs.db");
  ASSERT_TRUE(Prefs::Open(path));
  Prefs::SetInt("coin", 300);
  Prefs::SetInt("negative", -7);
  Prefs::SetFloat("ratio", 2.5f);
  Prefs::SetString("name", "بازیکن");
  Prefs::SetString("empty", "");
  // Keys are kept exactly: the trailing blank is part of this one, and the same text without it is
  // another key.
  Prefs::SetString("winGameStart ", "trailing blank key");
  Prefs::SetInt("gone", 1);
  Prefs::DeleteKey("gone");
  Prefs::Close();

  ASSERT_TRUE(Prefs::Open(path));
  EXPECT_EQ(Prefs::GetInt("coin", 0), 300);
  EXPECT_EQ(Prefs::GetInt("negative", 0), -7);
  EXPECT_FLOAT_EQ(Prefs::GetFloat("ratio", 0), 2.5f);
  EXPECT_EQ(Prefs::GetString("name"), "بازیکن");
  // An empty string is a stored value, not a missing one, so HasKey is what tells them apart.
  EXPECT_TRUE(Prefs::HasKey("empty"));
  EXPECT_EQ(Prefs::GetString("winGameStart "), "trailing blank key");
  EXPECT_FALSE(Prefs::HasKey("winGameStart"));
  EXPECT_FALSE(Prefs::HasKey("gone"));
}

// Writes inside a transaction land together at the outermost end; a store that goes away
// before then (the process died) keeps none of them, whatever the nesting.
TEST_F(StoreTest, ATransactionsWritesLandTogetherOrNotAtAll) {
  std::string path = dir.file("prefs.db");
  ASSERT_TRUE(Prefs::Open(path));
  Prefs::SetInt("coin", 100);
  Prefs::SetString("owed", "pack");
  {
    Prefs::Transaction outer;
    Prefs::SetInt("coin", 600);
    {
      Prefs::Transaction inner;
      // The inner end must not commit. If it did, the deletion would survive the Close below and
      // "owed" would be lost while the coins fell back to 100.
      Prefs::DeleteKey("owed");
    }
    EXPECT_EQ(Prefs::GetInt("coin", 0), 600);  // reads see the writes at once
    EXPECT_FALSE(Prefs::HasKey("owed"));
    // The outer transaction object ends after this, with the store already closed, so its end must
    // cope with that and write nothing.
    Prefs::Close();  // dies before the outer end
  }
  ASSERT_TRUE(Prefs::Open(path));
  EXPECT_EQ(Prefs::GetInt("coin", 0), 100);
  EXPECT_EQ(Prefs::GetString("owed"), "pack");

  {
    // The same writes again, this time with the outer end reached, so both must be on disk.
    Prefs::Transaction outer;
    Prefs::SetInt("coin", 600);
    Prefs::DeleteKey("owed");
  }
  Prefs::SetInt("after", 1);  // outside any transaction: at once, as before
  Prefs::Close();
  ASSERT_TRUE(Prefs::Open(path));
  EXPECT_EQ(Prefs::GetInt("coin", 0), 600);
  EXPECT_FALSE(Prefs::HasKey("owed"));
  EXPECT_EQ(Prefs::GetInt("after", 0), 1);
}

// Kinds are not converted: the text "300" read as an int gives the default, and so does an int
// read as a float.
TEST_F(StoreTest, ReadOfAnotherKindGivesTheDefault) {
  Prefs::OpenInMemory();
  Prefs::SetString("coin", "300");
  Prefs::SetInt("ratio", 3);
  Prefs::SetFloat("name", 1.5f);
  EXPECT_EQ(Prefs::GetInt("coin", -1), -1);
  EXPECT_FLOAT_EQ(Prefs::GetFloat("ratio", -1), -1);
  EXPECT_EQ(Prefs::GetString("name", "def"), "def");
  EXPECT_EQ(Prefs::GetInt("absent", 42), 42);
  Prefs::SetInt("coin", 5);  // a rewrite may change the kind
  EXPECT_EQ(Prefs::GetInt("coin", -1), 5);
}

// Reopening shows that the rows are gone from the file and not just from memory.
TEST_F(StoreTest, DeleteAllEmptiesTheFileToo) {
  std::string path = dir.file("prefs.db");
  Prefs::Open(path);
  Prefs::SetInt("a", 1);
  Prefs::SetInt("b", 2);
  Prefs::DeleteAll();
  Prefs::Close();
  Prefs::Open(path);
  EXPECT_TRUE(Prefs::Keys().empty());
}

TEST_F(StoreTest, CorruptFileIsSetAsideAndAFreshStoreStarts) {
  std::string path = dir.file("prefs.db");
  Prefs::Open(path);
  Prefs::SetInt("coin", 999);
  Prefs::Close();
  {
    // Overwrite the header and first pages with garbage.
    std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
    // 8192 bytes cover the SQLite header, without which the file is no longer recognised as a
    // database.
    std::string junk(8192, '\x5a');
    f.write(junk.data(), junk.size());
  }
  LogCapture log;
  Prefs::Open(path);
  EXPECT_TRUE(log.Contains("damaged", LogLevel::Error));
  // The damaged file is renamed and kept, so its contents can still be looked at.
  EXPECT_FALSE(Prefs::SetAsidePath().empty());
  EXPECT_TRUE(std::filesystem::exists(Prefs::SetAsidePath()));
  EXPECT_EQ(Prefs::GetInt("coin", 300), 300);
  Prefs::SetInt("coin", 10);
  Prefs::Close();
  // The fresh store must be a real file: reading 10 and not the default 300 proves that it saves.
  Prefs::Open(path);
  EXPECT_EQ(Prefs::GetInt("coin", 300), 10);
}

TEST_F(StoreTest, UnwritableFolderKeepsWorkingInMemory) {
  // Root ignores permission bits, so the folder would not be read-only for it.
  if (::geteuid() == 0) GTEST_SKIP() << "root can write anywhere";
  std::filesystem::create_directories(dir.path / "ro");
  ::chmod((dir.path / "ro").c_str(), 0500);
  LogCapture log;
  EXPECT_FALSE(Prefs::Open(dir.file("ro/prefs.db")));
  // Open returned false, yet writes and reads must still work for this session.
  Prefs::SetInt("coin", 5);
  EXPECT_EQ(Prefs::GetInt("coin", 0), 5);
  EXPECT_GT(log.Count(LogLevel::Error), 0);
  ::chmod((dir.path / "ro").c_str(), 0700);
}

// Runs `body` in a child process as an ordinary player (root writes whatever the modes
// say); the child's failures fail the test.
void AsThePlayer(const std::filesystem::path& folder, const std::function<void()>& body) {
  // A separate process is needed because giving up root cannot be undone, and the rest of the run
  // would be left without it.
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    if (::geteuid() == 0) {
      const uid_t nobody = 65534;
      // Ownership is handed over while the child is still root; afterwards it could neither change
      // owners nor use the folder. The folder itself comes last because the iterator lists only
      // what is inside it.
      for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) ::chown(entry.path().c_str(), nobody, nobody);
      ::chown(folder.c_str(), nobody, nobody);
      // The group goes first, since a process that has given up its root user may no longer change
      // its group. Exit code 3 tells this failure from failed checks, which give 1.
      if (::setgid(nobody) != 0 || ::setuid(nobody) != 0) ::_exit(3);
    }
    // The child leaves through _exit, so no destructors run and it does not remove the temporary
    // folder that the parent still uses.
    body();
    ::_exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  // A child killed by a signal has no exit code, so that is checked before the code is.
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the child's checks failed (see above)";
}

// A store the player may not write is no damaged store: it is read, the session plays in
// memory, and the file stays where it is, as it was.
TEST_F(StoreTest, AnUnwritableStoreIsReadAndLeftAlone) {
  struct Case {
    const char* name;
    mode_t file;
    mode_t folder;
  };
  // Both cases block writing. With the folder read-only the file itself could be written, but
  // SQLite cannot create its journal beside it.
  const Case cases[] = {{"file read-only", 0400, 0700}, {"folder read-only", 0600, 0500}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir here;
    std::filesystem::create_directories(here.path / "data");
    const std::string path = (here.path / "data" / "prefs.db").string();
    AsThePlayer(here.path, [&] {
      // The store is created inside the child, so the player owns it and can change its mode.
      ASSERT_TRUE(Prefs::Open(path));
      Prefs::SetInt("coin", 9000);
      Prefs::SetInt("lastLevel", 40);
      Prefs::Close();
      ::chmod(path.c_str(), c.file);
      ::chmod((here.path / "data").c_str(), c.folder);
      {
        LogCapture log;
        EXPECT_FALSE(Prefs::Open(path));
        EXPECT_TRUE(Prefs::SavesNothing());
        EXPECT_TRUE(Prefs::SetAsidePath().empty());
        EXPECT_TRUE(log.Contains("cannot be written", LogLevel::Error));
        // Unlike a corrupt file, this one must not be reported as damaged or moved: the player's
        // data is intact.
        EXPECT_FALSE(log.Contains("damaged", LogLevel::Info));
        // The values saved earlier are still read, so the session starts from the player's real
        // progress and not from the defaults.
        EXPECT_EQ(Prefs::GetInt("coin", 300), 9000);
        EXPECT_EQ(Prefs::GetInt("lastLevel", 0), 40);
        Prefs::SetInt("coin", 8000);  // this session's change, in memory
        EXPECT_EQ(Prefs::GetInt("coin", 300), 8000);
        Prefs::Close();
      }
      for (const auto& entry : std::filesystem::directory_iterator(here.path / "data"))
        EXPECT_EQ(entry.path().filename().string().find("corrupt"), std::string::npos) << entry.path();
      ::chmod((here.path / "data").c_str(), 0700);
      ::chmod(path.c_str(), 0600);
      EXPECT_TRUE(Prefs::Open(path));
      EXPECT_FALSE(Prefs::SavesNothing());
      // 9000 and not 8000: the change made in memory was not carried into the file once it could
      // be written again.
      EXPECT_EQ(Prefs::GetInt("coin", 300), 9000);
      Prefs::Close();
    });
  }
}

// Another copy of the game holding the store is no damage either: the open waits a while,
// then the session plays in memory, and the file stays where it is with all it held.
TEST_F(StoreTest, AStoreHeldByAnotherCopyIsLeftWhereItIs) {
  const std::string path = dir.file("prefs.db");
  ASSERT_TRUE(Prefs::Open(path));
  Prefs::SetInt("coin", 9000);
  Prefs::SetInt("lastLevel", 40);
  Prefs::Close();

  // A second SQLite connection in the same process plays the other copy of the game.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
  // In exclusive locking mode a write keeps the file locked until the connection closes.
  ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;"
                         " INSERT OR REPLACE INTO prefs(key, kind, ival) VALUES('held', 1, 1); COMMIT;",
                         nullptr, nullptr, nullptr), SQLITE_OK);
  {
    LogCapture log;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(Prefs::Open(path));
    // Waiting for the lock must have an end, or the game would hang at start.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_TRUE(Prefs::SavesNothing());
    EXPECT_TRUE(Prefs::SetAsidePath().empty());
    EXPECT_FALSE(log.Contains("damaged", LogLevel::Info));
    Prefs::SetInt("coin", 100);  // this session's change stays in memory
    EXPECT_EQ(Prefs::GetInt("coin", 300), 100);
    Prefs::Close();
  }
  // Closing the connection releases the lock, so the next open can succeed.
  sqlite3_close(other);
  for (const auto& entry : std::filesystem::directory_iterator(dir.path))
    EXPECT_EQ(entry.path().filename().string().find("corrupt"), std::string::npos) << entry.path();
  ASSERT_TRUE(std::filesystem::exists(path));
  EXPECT_TRUE(Prefs::Open(path));
  EXPECT_FALSE(Prefs::SavesNothing());
  EXPECT_EQ(Prefs::GetInt("coin", 300), 9000);
  EXPECT_EQ(Prefs::GetInt("lastLevel", 0), 40);
  // The row written by the other connection is there too, so the file is the same one and was not
  // rebuilt.
  EXPECT_EQ(Prefs::GetInt("held", 0), 1);
  Prefs::Close();
}

// The mask 0777 drops the file type bits and leaves only the permissions: read and write for the
// owner on the file, plus entry on the folder. A name that climbs out of the folder is refused.
TEST_F(StoreTest, SecureStoreFilesAreOwnerOnly) {
  SecureStore::SetFolder(dir.file("secure"));
  ASSERT_TRUE(SecureStore::Write("token", "abc.def"));
  EXPECT_EQ(SecureStore::Read("token"), "abc.def");
  struct stat st {};
  ASSERT_EQ(::stat(dir.file("secure/token").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  ASSERT_EQ(::stat(dir.file("secure").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_EQ(SecureStore::Read("missing", "none"), "none");
  EXPECT_FALSE(SecureStore::Write("../escape", "x"));
}

// Resources are asked for without their extension: "LevelData/3" finds 3.json. A missing one gives
// an empty text and an error that names it, and a path above the root also gives an empty text.
TEST_F(StoreTest, ResourcesByNameAndMissingOnes) {
  std::filesystem::create_directories(dir.path / "LevelData");
  std::ofstream(dir.file("LevelData/3.json")) << "{\"levelNumber\":\"3\"}";
  // The root is global, so it is saved here and put back at the end for the tests that follow.
  std::string old = Resources::Root();
  Resources::SetRoot(dir.path.string());
  EXPECT_EQ(Resources::LoadText("LevelData/3"), "{\"levelNumber\":\"3\"}");
  LogCapture log;
  EXPECT_EQ(Resources::LoadText("LevelData/4"), "");
  EXPECT_TRUE(log.Contains("LevelData/4", LogLevel::Error));
  EXPECT_EQ(Resources::LoadText("../etc/passwd"), "");
  Resources::SetRoot(old);
}

TEST_F(StoreTest, JsonKeepsMemberOrderAndReadsLeniently) {
  // "b" stands before "a" on purpose: a parser that sorted its members would fail the round trip.
  auto j = ParseJson(R"({"b":"1","a":2,"c":true,"d":"x"})");
  ASSERT_TRUE(j);
  EXPECT_EQ(ToCompactJson(*j), R"({"b":"1","a":2,"c":true,"d":"x"})");
  // Numbers stored as text are read as numbers, and numbers can be read as text. Text that is no
  // number, such as "x", gives the default.
  EXPECT_EQ(JsonInt(*j, "b"), 1);
  EXPECT_EQ(JsonInt(*j, "a"), 2);
  EXPECT_EQ(JsonInt(*j, "d", -1), -1);
  EXPECT_TRUE(JsonBool(*j, "c"));
  EXPECT_EQ(JsonText(*j, "a"), "2");
  LogCapture log;
  // The second argument names the source, so that the logged error says which input was broken.
  EXPECT_FALSE(ParseJson("{broken", "level file"));
  EXPECT_TRUE(log.Contains("level file", LogLevel::Error));
  Json o;
  o["x"] = "1";
  o["y"] = "2";
  EXPECT_EQ(ToIndentedJson(o), "{\n  \"x\": \"1\",\n  \"y\": \"2\"\n}");
}

}  // namespace

namespace {
// A plain file stands where a folder is needed, so the open fails even for root, whom a read-only
// folder would not stop.
TEST(StoreUnusable, PathThatCannotHoldAFileWorksInMemory) {
  TempDir dir;
  std::ofstream(dir.file("plainfile")) << "x";
  LogCapture log;
  EXPECT_FALSE(Prefs::Open(dir.file("plainfile/prefs.db")));
  EXPECT_TRUE(log.Contains("in memory", LogLevel::Error));
  Prefs::SetString("name", "x");
  EXPECT_EQ(Prefs::GetString("name"), "x");
  Prefs::Close();
}
}  // namespace
