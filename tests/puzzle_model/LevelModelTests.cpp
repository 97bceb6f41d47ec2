/*
 * Checks how a puzzle level is built, copied, written as JSON and read back, along with its letter
 * codes and the LevelData save record. Place and SampleLevel build a small board in memory. The
 * round-trip tests send it through ToJson and Parse and compare the result field by field, while
 * the refusal tests feed bad text and expect an empty result plus a logged error. The last tests
 * read level files by resource name through the same Parse, so the reader is tried on both built
 * text and stored files.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "puzzle/Harf.h"
#include "puzzle/Level.h"
#include "puzzle/LevelData.h"
#include "puzzle/LevelJson.h"
#include "TestWords.h"

using namespace puzzle;
using namespace testwords;

namespace {

// A horizontal word runs right to left from (x, y); a vertical one runs down.
BoardWordPtr Place(const std::string& word, int x, int y, bool horizontal) {
  // The word's text is gathered from the tiles as they are made, so word and tiles agree by
  // construction. Level::Parse refuses a word that differs from its tiles, so a test that edits
  // one side must edit the other before it expects a successful read.
  auto w = std::make_shared<BoardWord>();
  for (size_t i = 0; i < word.size();) {
    unsigned char c = static_cast<unsigned char>(word[i]);
    // The lead byte gives the length of a UTF-8 character: below 0x80 one byte, below 0xE0 two,
    // below 0xF0 three, otherwise four. ش is two bytes, so it fills one tile and i moves on by 2;
    // stepping byte by byte would cut letters in half.
    size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    auto t = std::make_shared<WordTile>(x, y);
    t->text = word.substr(i, n);
    // The result is ignored on purpose of layout: a character that is no letter still gets its
    // tile and its text.
    TryParseHarf(t->text, t->harf);
    if (horizontal) {
      t->horizontalActive = true;
      --x;
    } else {
      t->verticalActive = true;
      ++y;
    }
    w->tiles.push_back(t);
    w->word += t->text;
    i += n;
  }
  return w;
}

// ترش fills (5,3), (4,3) and (3,3), and شر fills (3,3) and (3,4), so the two words cross at ش.
// Each word owns its own tile for that cell, which lets the reader test tell which of the two ends
// up in the grid.
Level SampleLevel() {
  // ترش across row 3 from column 5 leftward, شر down from its ش at column 3.
  Level l(12, 7, std::vector<Harf>{H::Teh, H::Reh, H::Sheen}, {Place(Torsh(), 5, 3, true), Place(Shar(), 3, 3, false)},
          {W({H::Reh, H::Teh})});
  // Each flag is set on a different tile or word, so a reader or writer that mixes up two flags,
  // or two tiles, shows up in the round trip. The coin lies at (4,3), the lit tile at (3,4) and
  // the block at (5,3).
  l.boardWords[0]->tiles[1]->hasCoin = true;
  l.boardWords[1]->isOn = true;
  l.boardWords[1]->tiles[1]->isOn = true;
  l.boardWords[0]->tiles[0]->block = true;
  l.modified = true;
  return l;
}

}  // namespace

// The table pins some letters to fixed Unicode code points, and the loop below then takes each
// number from 1 to kLastHarf through its name and back. The loop also proves the names distinct,
// since two letters with one name could not both return to their own number.
TEST(Harf, NamesAreTheLettersAndBack) {
  struct Case {
    Harf harf;
    char32_t cp;
  } cases[] = {{H::Alef, 0x0627}, {H::Peh, 0x067E}, {H::Keheh, 0x06A9}, {H::Gaf, 0x06AF},
               {H::Heh, 0x0647},  {H::Waw, 0x0648}, {H::FarsiYeh, 0x06CC}};
  for (const auto& c : cases) {
    EXPECT_EQ(HarfCodePoint(c.harf), c.cp);
    EXPECT_EQ(HarfFromCodePoint(c.cp), c.harf);
    Harf back = H::None;
    ASSERT_TRUE(TryParseHarf(HarfName(c.harf), back));
    EXPECT_EQ(back, c.harf);
  }
  // None has a printable name but no letter behind it, which is why the loop starts at 1.
  EXPECT_EQ(HarfName(H::None), "None");
  for (int i = 1; i <= kLastHarf; ++i) {
    Harf back = H::None;
    ASSERT_TRUE(TryParseHarf(HarfName(static_cast<Harf>(i)), back));
    EXPECT_EQ(static_cast<int>(back), i);
  }
}

TEST(Harf, ArabicFormsAndOtherTextsAreNoLetters) {
  // Arabic yeh and kaf, alef madda, a blank, two letters, nothing.
  for (const char* text : {"\u064A", "\u0643", "\u0622", " ", "\u0627\u0628", ""}) {
    // Starting from a real letter keeps the check on the returned bool; a caller must go by that
    // result and not by what h holds.
    Harf h = H::Alef;
    EXPECT_FALSE(TryParseHarf(text, h)) << text;
  }
  EXPECT_EQ(HarfFromCodePoint(0x064A), H::None);
  EXPECT_EQ(HarfFromCodePoint(0x0643), H::None);
}

TEST(LevelConstructors, FromANumberAlone) {
  Level l(5);
  EXPECT_EQ(l.levelNumber, 5);
  // A level made from a number alone starts with seven empty letter slots, not with an empty list.
  // The writer test has to clear them to get an empty Items array.
  EXPECT_EQ(l.Horoof, std::vector<Harf>(7, H::None));
  EXPECT_TRUE(l.boardWords.empty());
  EXPECT_TRUE(l.hidenWords.empty());
  EXPECT_EQ(l.boardSize, 15);
  EXPECT_EQ(l.minWordSize, 3);
  EXPECT_FALSE(l.modified);
  EXPECT_EQ(l.crossWord, nullptr);
  EXPECT_TRUE(l.allValidWords.empty());
}

TEST(LevelConstructors, GeneratorFormHasNoBoardWords) {
  // The two words passed here land in allValidWords as they are and in the given order; no board
  // tile is made for them.
  Level l(-1, 9, 2, {H::Teh, H::Reh, H::Sheen}, {Torsh(), Shar()});
  EXPECT_EQ(l.levelNumber, -1);
  EXPECT_EQ(l.boardSize, 9);
  EXPECT_EQ(l.minWordSize, 2);
  EXPECT_EQ(l.Horoof.size(), 3u);
  EXPECT_EQ(l.allValidWords, (std::vector<std::string>{Torsh(), Shar()}));
  EXPECT_TRUE(l.boardWords.empty());
}

// Copy duplicates the vectors but not what their shared pointers refer to. Run state is reset:
// modified, isDone and bundleVersion are set on the original and come back at their defaults,
// while the found hidden words are carried over.
TEST(LevelConstructors, CopySharesGridAndWordsButNotLists) {
  Level original = SampleLevel();
  original.crossWord = std::make_shared<Crossword>(7, 7);
  original.isDone = true;
  original.bundleVersion = "41";
  original.findHidenWords = {"x"};
  Level copy = Level::Copy(original);
  EXPECT_EQ(copy.levelNumber, 12);
  EXPECT_EQ(copy.boardSize, 7);
  EXPECT_EQ(copy.crossWord, original.crossWord);
  ASSERT_EQ(copy.boardWords.size(), 2u);
  // This compares the shared pointers, not the words' contents, so it passes only if both levels
  // hold the same BoardWord object.
  EXPECT_EQ(copy.boardWords[0], original.boardWords[0]);
  EXPECT_FALSE(copy.modified);
  EXPECT_FALSE(copy.isDone);
  EXPECT_EQ(copy.bundleVersion, "");
  EXPECT_EQ(copy.findHidenWords, original.findHidenWords);
  // Lighting a word in the copy marks it in the original; the lists themselves are apart.
  copy.boardWords[0]->isOn = true;
  EXPECT_TRUE(original.boardWords[0]->isOn);
  copy.boardWords.pop_back();
  copy.hidenWords.push_back("y");
  EXPECT_EQ(original.boardWords.size(), 2u);
  EXPECT_EQ(original.hidenWords.size(), 1u);
}

// The comparison is on the exact text, so member order, spacing and quoting are all part of the
// format. Level number, board size and modified are written as strings, whereas tile coordinates
// and flags are bare JSON values and letters are their enum numbers, here 4, 12 and 16.
TEST(LevelJsonWriter, CompactMembersInFileOrder) {
  Level l(3, 8, std::vector<Harf>{H::Teh, H::Reh}, {Place(Shar(), 4, 2, true)}, {"h"});
  // Cutting شر to its first tile at (4,2) keeps the expected text short. The word is stored apart
  // from the tiles, so the next line has to shorten it as well.
  l.boardWords[0]->tiles.resize(1);
  l.boardWords[0]->word = HarfName(H::Sheen);
  std::string expected = std::string("{\"levelNumber\":\"3\",\"boardSize\":\"8\",\"Horoof\":{\"Items\":[4,12]},") +
                         "\"boardWords\":{\"Items\":[{\"tiles\":[{\"x\":4,\"y\":2,\"block\":false,"
                         "\"horizontalActive\":true,\"verticalActive\":false,\"hasCoin\":false,\"harf\":16,"
                         "\"text\":\"" + HarfName(H::Sheen) + "\",\"isOn\":false}],\"word\":\"" +
                         HarfName(H::Sheen) + "\",\"isOn\":false}]},\"hidenWords\":{\"Items\":[\"h\"]},"
                         "\"modified\":\"False\"}";
  EXPECT_EQ(l.ToJson(), expected);
  Level empty(4);
  empty.Horoof.clear();
  EXPECT_EQ(empty.ToJson(),
            "{\"levelNumber\":\"4\",\"boardSize\":\"15\",\"Horoof\":{\"Items\":[]},\"boardWords\":{\"Items\":[]},"
            "\"hidenWords\":{\"Items\":[]},\"modified\":\"False\"}");
}

// Uses a level whose flags are not all at their defaults, so a member that was dropped on the way
// would show. Besides the stored fields it checks what the reader derives: the list of valid words
// and the grid.
TEST(LevelJsonReader, RoundTripKeepsEveryField) {
  Level l = SampleLevel();
  std::optional<Level> back = Level::Parse(l.ToJson());
  ASSERT_TRUE(back);
  EXPECT_EQ(back->levelNumber, l.levelNumber);
  EXPECT_EQ(back->boardSize, l.boardSize);
  EXPECT_EQ(back->Horoof, l.Horoof);
  EXPECT_EQ(back->hidenWords, l.hidenWords);
  EXPECT_EQ(back->modified, true);
  ASSERT_EQ(back->boardWords.size(), l.boardWords.size());
  for (size_t i = 0; i < l.boardWords.size(); ++i) {
    const BoardWord& a = *l.boardWords[i];
    const BoardWord& b = *back->boardWords[i];
    EXPECT_EQ(a.word, b.word);
    EXPECT_EQ(a.isOn, b.isOn);
    ASSERT_EQ(a.tiles.size(), b.tiles.size());
    for (size_t j = 0; j < a.tiles.size(); ++j) {
      const WordTile &s = *a.tiles[j], &t = *b.tiles[j];
      // Tying the fields compares them in one go, and a new WordTile field that is saved must be
      // added to both ties or its loss goes unnoticed.
      EXPECT_EQ(std::tie(s.x, s.y, s.block, s.horizontalActive, s.verticalActive, s.hasCoin, s.harf, s.text, s.isOn),
                std::tie(t.x, t.y, t.block, t.horizontalActive, t.verticalActive, t.hasCoin, t.harf, t.text, t.isOn));
    }
  }
  // The hidden words come first and the board words follow in board order, giving رت, ترش, شر.
  EXPECT_EQ(back->allValidWords, (std::vector<std::string>{W({H::Reh, H::Teh}), Torsh(), Shar()}));
  EXPECT_TRUE(back->findHidenWords.empty());
  // Writing the parsed level again must give the same text, which also catches differences the
  // field checks above don't name.
  EXPECT_EQ(back->ToJson(), l.ToJson());
  // The grid: one new tile per occupied cell, carrying the letter and the cell's flags.
  ASSERT_TRUE(back->crossWord);
  EXPECT_EQ(back->crossWord->rows(), 7);
  EXPECT_EQ(back->TileAt(4, 3)->text, HarfName(H::Reh));
  EXPECT_TRUE(back->TileAt(4, 3)->hasCoin);
  EXPECT_FALSE(back->TileAt(4, 3)->isOn);
  EXPECT_EQ(back->TileAt(3, 4)->text, HarfName(H::Reh));
  // The crossing cell holds the later word's copy.
  EXPECT_TRUE(back->TileAt(3, 3)->verticalActive);
  EXPECT_FALSE(back->TileAt(3, 3)->horizontalActive);
  // Both tiles stand for cell (3,3) of the same word, yet the pointers differ: the grid holds its
  // own tile, so changing one does not change the other.
  EXPECT_NE(back->TileAt(3, 3), back->boardWords[1]->tiles[0]);
  EXPECT_EQ(back->TileAt(0, 0), nullptr);
}

// Numbers may come quoted or bare, and modified may be a boolean, a 0 or 1, or one of these in
// quotes. The fragments are pasted in raw, quotes included, so each case controls the JSON type as
// well as the value.
TEST(LevelJsonReader, ModifiedAndNumbersInEveryAcceptedSpelling) {
  struct Case {
    const char* levelNumber;
    const char* modified;
    int number;
    bool isModified;
  } cases[] = {
      {"\"7\"", "\"False\"", 7, false}, {"7", "false", 7, false},  {"\"7\"", "0", 7, false},
      {"\"-2\"", "\"True\"", -2, true}, {"-2", "true", -2, true},  {"7", "1", 7, true},
      {"7", "\"1\"", 7, true},
  };
  for (const auto& c : cases) {
    std::string text = std::string("{\"levelNumber\":") + c.levelNumber +
                       ",\"boardSize\":\"9\",\"Horoof\":{\"Items\":[1]},\"boardWords\":{\"Items\":[]},"
                       "\"hidenWords\":{\"Items\":[\"a\"]},\"modified\":" + c.modified + "}";
    std::optional<Level> l = Level::Parse(text);
    ASSERT_TRUE(l) << text;
    EXPECT_EQ(l->levelNumber, c.number) << text;
    EXPECT_EQ(l->modified, c.isModified) << text;
    // No board words: an all-empty grid, and the valid words are the hidden words.
    EXPECT_EQ(l->allValidWords, std::vector<std::string>{"a"});
    for (int x = 0; x < 9; ++x)
      for (int y = 0; y < 9; ++y) EXPECT_TRUE(l->crossWord->IsEmpty(x, y));
  }
}

TEST(LevelJsonReader, TheBooleanRewriteAltersLatinWordsOnly) {
  // A text from elsewhere: the rewrite runs over the whole text, words included.
  std::string foreign = std::string("{\"levelNumber\":\"1\",\"boardSize\":\"5\",\"Horoof\":{\"Items\":[4]},") +
                        "\"boardWords\":{\"Items\":[]},\"hidenWords\":{\"Items\":[\"untrue\",\"falsehood\"," +
                        "\"Trueman\",\"" + Torsh() + "\"]},\"modified\":\"False\"}";
  std::optional<Level> read = Level::Parse(foreign);
  ASSERT_TRUE(read);
  // Each true becomes 1 and each false becomes 0 even inside a word: "untrue" turns into "un1",
  // "falsehood" into "0hood" and "Trueman" into "1man". ترش holds no Latin letters and passes
  // through untouched.
  EXPECT_EQ(read->hidenWords, (std::vector<std::string>{"un1", "0hood", "1man", Torsh()}));
  // What the game writes reads back unchanged: the words' letters are escaped past the rewrite.
  Level l(1, 5, std::vector<Harf>{H::Teh}, {}, {"untrue", "falsehood", "Trueman", "FALSE", Torsh()});
  l.modified = true;
  std::string text = l.ToJson();
  // The plain spelling must be missing from the written text, because the reader's rewrite would
  // otherwise change the word. The modified flag stays in its plain form, as the rewrite is meant
  // to reach it.
  EXPECT_EQ(text.find("untrue"), std::string::npos);
  EXPECT_NE(text.find("\"modified\":\"True\""), std::string::npos);
  std::optional<Level> back = Level::Parse(text);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->hidenWords, l.hidenWords);
  EXPECT_TRUE(back->modified);
  EXPECT_EQ(back->ToJson(), text);
}

// Each case breaks one rule of the format, and Parse must answer with no level and an error that
// carries the name it was given.
TEST(LevelJsonReader, BadLevelsFailCleanly) {
  const std::string good = Place(Torsh(), 5, 3, true)->word;
  // The arguments are raw JSON, so a case can hand over "\"5\"", -5 or "\"big\"" and thereby
  // choose between a string, a number and nonsense.
  auto level = [](const std::string& boardSize, const std::string& letters, const std::string& words) {
    return "{\"levelNumber\":\"1\",\"boardSize\":" + boardSize + ",\"Horoof\":{\"Items\":" + letters +
           "},\"boardWords\":{\"Items\":" + words + "},\"hidenWords\":{\"Items\":[]},\"modified\":\"False\"}";
  };
  // Leaves out the flags, which the reader accepts, as the well-formed base case shows.
  auto tile = [](int x, int y, const std::string& text) {
    return "{\"x\":" + std::to_string(x) + ",\"y\":" + std::to_string(y) + ",\"text\":\"" + text + "\"}";
  };
  const std::string sh = HarfName(H::Sheen), re = HarfName(H::Reh), te = HarfName(H::Teh);
  // Puts ش at (2,2) and ر at (1,2). The mismatched crossing case adds a second word with ت at
  // (2,2), so one cell would need two different letters.
  const std::string shar = "{\"tiles\":[" + tile(2, 2, sh) + "," + tile(1, 2, re) + "],\"word\":\"" + sh + re + "\"}";
  // On a board of size 5 the coordinates run from 0 to 4, so the tile at x = 5 is the first one
  // outside. An empty word or an empty tile is refused even though its text and tiles agree.
  struct Case {
    const char* what;
    std::string text;
  } cases[] = {
      {"not JSON", "{\"levelNumber\":"},
      {"not an object", "[1,2]"},
      {"missing member", "{\"levelNumber\":\"1\",\"boardSize\":\"5\"}"},
      {"huge board", level("\"2000000000\"", "[1]", "[]")},
      {"zero board", level("\"0\"", "[1]", "[]")},
      {"negative board", level("-5", "[1]", "[]")},
      {"board size not a number", level("\"big\"", "[1]", "[]")},
      {"letter out of range", level("\"5\"", "[33]", "[]")},
      {"negative letter", level("\"5\"", "[-1]", "[]")},
      {"letter as text", level("\"5\"", "[\"a\"]", "[]")},
      {"list without Items", "{\"levelNumber\":\"1\",\"boardSize\":\"5\",\"Horoof\":[1],\"boardWords\":{\"Items\":[]},"
                             "\"hidenWords\":{\"Items\":[]},\"modified\":\"False\"}"},
      {"tile outside", level("\"5\"", "[1]", "[{\"tiles\":[" + tile(5, 0, sh) + "],\"word\":\"" + sh + "\"}]")},
      {"negative tile", level("\"5\"", "[1]", "[{\"tiles\":[" + tile(-1, 0, sh) + "],\"word\":\"" + sh + "\"}]")},
      {"word unlike its tiles", level("\"5\"", "[1]", "[{\"tiles\":[" + tile(2, 2, sh) + "],\"word\":\"" + te + "\"}]")},
      {"word without tiles", level("\"5\"", "[1]", "[{\"tiles\":[],\"word\":\"\"}]")},
      {"empty tile", level("\"5\"", "[1]", "[{\"tiles\":[" + tile(2, 2, "") + "],\"word\":\"\"}]")},
      {"mismatched crossing",
       level("\"5\"", "[1]", "[" + shar + ",{\"tiles\":[" + tile(2, 2, te) + "],\"word\":\"" + te + "\"}]")},
      {"tile coordinate as text", level("\"5\"", "[1]", "[{\"tiles\":[{\"x\":\"1\",\"y\":0,\"text\":\"" + sh +
                                                           "\"}],\"word\":\"" + sh + "\"}]")},
      {"hidden word not text", "{\"levelNumber\":\"1\",\"boardSize\":\"5\",\"Horoof\":{\"Items\":[]},\"boardWords\":{"
                               "\"Items\":[]},\"hidenWords\":{\"Items\":[3]},\"modified\":\"False\"}"},
      {"modified not a number", "{\"levelNumber\":\"1\",\"boardSize\":\"5\",\"Horoof\":{\"Items\":[]},\"boardWords\":{"
                                "\"Items\":[]},\"hidenWords\":{\"Items\":[]},\"modified\":\"maybe\"}"},
  };
  // Proves that the helpers produce a readable level; without it the cases below could fail for a
  // cause they all share and still look right.
  EXPECT_TRUE(Level::Parse(level("\"5\"", "[1]", "[" + shar + "]"))) << "the well-formed base case";
  for (const auto& c : cases) {
    // A new capture for each case keeps an error logged by an earlier one from satisfying the
    // check.
    engine::LogCapture log;
    EXPECT_FALSE(Level::Parse(c.text, "LevelData/1")) << c.what;
    EXPECT_TRUE(log.Contains("LevelData/1", engine::LogLevel::Error)) << c.what;
  }
  // FromJson leaves the level as it was.
  Level kept = SampleLevel();
  std::string before = kept.ToJson();
  // The number, size and letters here are valid and only the tile at (9,9) lies off the board. A
  // reader that filled the level as it went would already have replaced those members, so this
  // requires the whole text to be checked before anything is stored.
  EXPECT_FALSE(kept.FromJson(level("\"5\"", "[1]", "[{\"tiles\":[" + tile(9, 9, sh) + "],\"word\":\"" + sh + "\"}]")));
  EXPECT_EQ(kept.ToJson(), before);
}

// LevelData::Of takes over the level's BoardWord pointers, so a record made from a level still
// shares its words until it has been through JSON.
TEST(LevelDataRecord, RoundTripAndSharedWords) {
  Level l = SampleLevel();
  l.findHidenWords = {W({H::Reh, H::Teh})};
  LevelData d = LevelData::Of(l, "57");
  EXPECT_EQ(d.boardWord[0], l.boardWords[0]);
  engine::Json j = d.ToJson();
  std::vector<std::string> keys;
  for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
  // The keys are compared in the order of iteration, which is the order they were added, not
  // alphabetical order.
  EXPECT_EQ(keys, (std::vector<std::string>{"levelNO", "isDone", "horoof", "boardWord", "hidenWord", "foundHidenWord",
                                            "modified", "version"}));
  LevelData back;
  std::string error;
  // Dumping and parsing again sends the record through real text, not just through the Json object
  // in memory.
  ASSERT_TRUE(LevelData::FromJson(engine::Json::parse(j.dump()), back, error)) << error;
  EXPECT_EQ(back.levelNO, 12);
  EXPECT_EQ(back.horoof, l.Horoof);
  EXPECT_EQ(back.foundHidenWord, l.findHidenWords);
  EXPECT_EQ(back.version, "57");
  EXPECT_TRUE(back.modified);
  ASSERT_EQ(back.boardWord.size(), 2u);
  EXPECT_TRUE(back.boardWord[1]->isOn);
  EXPECT_TRUE(back.boardWord[0]->tiles[1]->hasCoin);

  LevelData empty;
  EXPECT_TRUE(empty.horoof.empty() && empty.boardWord.empty() && empty.hidenWord.empty() && empty.foundHidenWord.empty());
  EXPECT_EQ(empty.version, "");
  // The level number 1 is valid and the letter 40 is not, so a levelNO still at 12 shows that
  // nothing is taken from a refused record.
  auto bad = engine::Json::parse(R"({"levelNO":1,"horoof":[40]})");
  EXPECT_FALSE(LevelData::FromJson(bad, back, error));
  EXPECT_EQ(back.levelNO, 12) << "left unchanged";
  // A level number beyond 32 bits is refused, not wrapped into another level.
  for (const char* text : {R"({"levelNO":4294967297})", R"({"levelNO":-3000000000})"}) {
    EXPECT_FALSE(LevelData::FromJson(engine::Json::parse(text), back, error)) << text;
    EXPECT_EQ(back.levelNO, 12);
  }
}

#include "engine/core/Resources.h"
#include "Fixtures.h"

class LevelFiles : public FixtureResources {};

TEST_F(LevelFiles, CampaignFilesReadByName) {
  for (int n : {1, 2, 3}) {
    const std::string name = "LevelData/" + std::to_string(n);
    // The name serves twice, as the resource to load and as the label for errors in the log.
    std::optional<Level> level = Level::Parse(engine::Resources::LoadText(name), name);
    ASSERT_TRUE(level) << name;
    EXPECT_EQ(level->levelNumber, n);
    EXPECT_GE(level->boardWords.size(), 2u);
    // The valid words are both lists joined, and the sizes add up only if no word is dropped.
    EXPECT_EQ(level->allValidWords.size(), level->hidenWords.size() + level->boardWords.size());
  }
  std::optional<Level> first = Level::Parse(engine::Resources::LoadText("LevelData/1"), "LevelData/1");
  ASSERT_TRUE(first);
  EXPECT_EQ(first->boardWords[0]->word, Torsh());
  EXPECT_EQ(first->boardWords[1]->word, Shar());
}

TEST_F(LevelFiles, BrokenFilesAreRefused) {
  // Whatever LoadText returns for these names goes straight to Parse, which has to refuse it and
  // name the resource in the log.
  for (const char* name : {"LevelData/98", "LevelData/99", "LevelData/404"}) {
    engine::LogCapture log;
    EXPECT_FALSE(Level::Parse(engine::Resources::LoadText(name), name)) << name;
    EXPECT_TRUE(log.Contains(name, engine::LogLevel::Error)) << name;
  }
}
