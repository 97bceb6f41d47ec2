/*
 * Switches a story page between readable text and a locked notice, and runs the rating page.
 * ShowText and ShowLocked set the same widgets to opposite states, so either can follow the other,
 * and both send their text through PageText. RateBook passes a vote to the book when connected;
 * otherwise the NotConnected routine swaps the buttons for a notice for two seconds.
 */
#include "puzzle/UIStoryPage.h"

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "core/Utils.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/text/Shaper.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Label.h"
#include "puzzle/ShowStory.h"

namespace puzzle {

std::string UIStoryPage::PageText(const std::string& logical, int rowLength) {
  // Rows break between words; each row is shaped on its own so it reads right to left.
  std::string out, row, word;
  // Counted in code points, not bytes, because one letter can take several bytes in UTF-8.
  size_t rowLetters = 0;
  auto flushRow = [&] {
    if (row.empty()) return;
    if (!out.empty()) out += '\n';
    out += engine::text::Shape(row);
    row.clear();
    rowLetters = 0;
  };
  auto addWord = [&] {
    if (word.empty()) return;
    const size_t n = engine::text::CodePointCount(word);
    // With rowLength 30, a row of 25 letters still takes a 4-letter word (25 + 1 + 4 = 30), but a
    // 5-letter word starts a new row. A word longer than rowLength gets a row of its own, uncut.
    if (rowLetters > 0 && rowLetters + 1 + n > static_cast<size_t>(rowLength)) flushRow();
    if (!row.empty()) {
      row += ' ';
      ++rowLetters;
    }
    row += word;
    rowLetters += n;
    word.clear();
  };
  for (char ch : logical) {
    // Neither byte occurs inside a multi-byte UTF-8 character, so scanning by char splits no
    // letter. Repeated spaces and blank lines add nothing, since empty words and rows are skipped.
    if (ch == ' ') addWord();
    else if (ch == '\n') {
      addWord();
      flushRow();
    } else word += ch;
  }
  // The last word has no separator after it, so it is added here.
  addWord();
  flushRow();
  return out;
}

void UIStoryPage::ShowText(const std::string& logical) {
  if (storyLbl) storyLbl->setText(PageText(logical));
  if (commingSoonLbl) commingSoonLbl->setText("");
  if (orLbl) orLbl->SetActive(false);
  if (commingSoonImg) commingSoonImg->SetActive(false);
  if (buyStoryPart) buyStoryPart->SetActive(false);
}

void UIStoryPage::ShowLocked(const std::string& comingSoonText, bool buyable, int price) {
  if (storyLbl) storyLbl->setText("");
  if (commingSoonLbl) commingSoonLbl->setText(PageText(comingSoonText));
  // "or" leads from the notice to the buy button; without the button it would lead nowhere.
  if (orLbl) orLbl->SetActive(buyable);
  if (commingSoonImg) commingSoonImg->SetActive(true);
  if (buyStoryPart) buyStoryPart->SetActive(buyable);
  if (cost) cost->setText(std::to_string(price));
}

void UIStoryPage::BuyStoryPart() {
  const bool group = core::GameManager::shop_test();
  if (book && book->buyBookPack) book->buyBookPack(group);
  else engine::Log::Error("story book: no shop runs in this scene; the book part is not sold");
}

void UIStoryPage::InitRatePageUI(const std::string& seasonName) {
  // The key's presence alone marks the season as rated; its value is not read.
  const bool rated = engine::Prefs::HasKey(seasonName);
  if (rateButtens) rateButtens->SetActive(!rated);
  if (ratedObj) ratedObj->SetActive(rated);
  if (notConnectedObj) notConnectedObj->SetActive(false);
}

void UIStoryPage::RateBook(bool like) {
  if (auto* gm = core::GameManager::instance)
    if (gm->audioManager) gm->audioManager->PlaySoundeffects(gm->audioManager->specialScoreSound);
  if (core::Utils::IsConnected()) {
    if (book) book->RateBook(like);
    if (rateButtens) rateButtens->SetActive(false);
    if (ratedObj) ratedObj->SetActive(true);
    return;
  }
  // Stops the earlier countdown, which would otherwise hide the new notice too soon.
  if (notConnected_) StopRoutine(notConnected_);
  notConnected_ = StartRoutine(NotConnected());
}

engine::Routine UIStoryPage::NotConnected() {
  if (notConnectedObj) notConnectedObj->SetActive(true);
  if (rateButtens) rateButtens->SetActive(false);
  co_await engine::Seconds(2);
  if (notConnectedObj) notConnectedObj->SetActive(false);
  if (rateButtens) rateButtens->SetActive(true);
  notConnected_ = 0;
}

}  // namespace puzzle
