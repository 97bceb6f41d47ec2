/*
 * Reads JSON resources as text and turns UTF-8 words into code points for the data tests. One
 * reader opens the file and throws when that fails; its text is then either parsed into a document
 * or streamed through a parser callback that notes only member names. Words must be decoded with
 * CodePoints before the letter functions see them, so that one element stands for one letter.
 */
#include "DataFiles.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace data_tests {

namespace {

std::string ReadResource(const std::string& name) {
  const std::string path = std::string(WG_RESOURCES_DIR) + "/" + name + ".json";
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("missing resource " + path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

nlohmann::ordered_json LoadResource(const std::string& name) { return nlohmann::ordered_json::parse(ReadResource(name)); }

std::vector<std::string> TopLevelMemberNames(const std::string& name) {
  return TopLevelMemberNamesOfText(ReadResource(name));
}

std::vector<std::string> TopLevelMemberNamesOfText(const std::string& text) {
  std::vector<std::string> names;
  nlohmann::json::parser_callback_t collect = [&names](int depth, nlohmann::json::parse_event_t event,
                                                       nlohmann::json& parsed) {
    // Keys of the outermost object arrive at depth 1: in {"a": {"b": 1}} a is noted and b, at
    // depth 2, is not.
    if (depth == 1 && event == nlohmann::json::parse_event_t::key) names.push_back(parsed.get<std::string>());
    return false;  // keep nothing: only the names are wanted
  };
  static_cast<void>(nlohmann::json::parse(text, collect));
  return names;
}

std::u32string CodePoints(const std::string& utf8) {
  std::u32string out;
  for (size_t i = 0; i < utf8.size();) {
    const unsigned char c = static_cast<unsigned char>(utf8[i]);
    int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
    // A stray continuation byte or a sequence cut off by the end becomes U+FFFD, and decoding
    // resumes at the next byte.
    if (extra < 0 || i + extra >= utf8.size()) {
      out.push_back(U'\uFFFD');
      ++i;
      continue;
    }
    // The mask keeps the payload bits of the lead byte. For D8 A7, 0xD8 & 0x1F is 0x18, shifted by
    // 6 it is 0x600, and the low bits 0x27 of the second byte make U+0627.
    char32_t cp = extra == 0 ? c : (c & (0x3F >> extra));
    for (int k = 1; k <= extra; ++k) cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    out.push_back(cp);
    i += extra + 1;
  }
  return out;
}

bool OnlyWheelLetters(const std::u32string& word) {
  static const std::u32string letters =
      U"\u0627\u0628\u067E\u062A\u062B\u062C\u0686\u062D\u062E\u062F\u0630\u0631\u0632\u0698\u0633\u0634"
      U"\u0635\u0636\u0637\u0638\u0639\u063A\u0641\u0642\u06A9\u06AF\u0644\u0645\u0646\u0648\u0647\u06CC";
  for (char32_t c : word)
    if (letters.find(c) == std::u32string::npos) return false;
  return !word.empty();
}

const std::set<std::string>& BannedWords() {
  static const std::set<std::string> banned = {"لاشی", "تپو", "پتوس", "شوال", "نیره", "کوس"};
  return banned;
}

int CountSpelled(const std::u32string& key, const std::vector<std::u32string>& words, int minWordSize) {
  int count = 0;
  for (const auto& word : words) {
    if (word.size() > key.size() || static_cast<int>(word.size()) < minWordSize) continue;
    // Each word draws from a fresh copy, and erasing a letter once used is what makes aa fail
    // against the key abc.
    std::u32string pool = key;
    size_t matched = 0;
    for (char32_t c : word) {
      const auto at = pool.find(c);
      if (at == std::u32string::npos) break;
      pool.erase(at, 1);
      ++matched;
    }
    if (matched == word.size()) ++count;
  }
  return count;
}

std::set<std::string> AllowList() {
  std::set<std::string> words;
  std::ifstream in(WG_ALLOW_LIST);
  std::string line;
  while (std::getline(in, line)) {
    // Without a '#', find gives npos and the whole line stays.
    line = line.substr(0, line.find('#'));
    std::istringstream fields(line);
    std::string word;
    if (fields >> word) words.insert(word);
  }
  return words;
}

}  // namespace data_tests
