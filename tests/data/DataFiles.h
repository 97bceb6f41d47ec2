#pragma once
// Helpers shared by the data checks: reading resources and counting letters.

#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace data_tests {

// Parses resources/<name>.json keeping member order; fails the calling test on error.
nlohmann::ordered_json LoadResource(const std::string& name);

// Names of the top-level members of resources/<name>.json in file order, repeats kept
// (a parsed object silently keeps only one of two equal names).
std::vector<std::string> TopLevelMemberNames(const std::string& name);
std::vector<std::string> TopLevelMemberNamesOfText(const std::string& text);

// Code points of a UTF-8 text (letters are code points, never bytes).
std::u32string CodePoints(const std::string& utf8);

// True when every code point is one of the 32 wheel letters.
bool OnlyWheelLetters(const std::u32string& word);

// The words the crossword search may never keep.
const std::set<std::string>& BannedWords();

// Words of `words` that the letters of `key` spell: length between
// minWordSize and the number of letters, each letter used at most once.
int CountSpelled(const std::u32string& key, const std::vector<std::u32string>& words, int minWordSize);

// Words of tests/data/allow-list.txt (text after '#' is a comment).
std::set<std::string> AllowList();

}  // namespace data_tests
