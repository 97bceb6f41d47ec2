/*
 * Shows one inbox message and carries out its actions. Init fills the widgets and keeps the raw
 * link, gift code and message id, which OpenLink, GiveGift and SetMessageShowd use later, so it
 * has to run first. The read state lives in the preferences under a key made from the id, so it
 * outlasts the row.
 */
#include "competitions/UIMessageItem.h"

#include "core/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/text/Shaper.h"
#include "engine/ui/Collider.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Panel.h"
#include "shell/UrlOpener.h"
#include "shell/WordSpliter.h"

namespace competitions {

namespace {
constexpr const char* kReceived = "دریافت شد";
constexpr int kWordsPerRow = 9;
void Show(engine::GameObject* o, bool on) {
  if (o) o->SetActive(on);
}
}  // namespace

void UIMessageItem::Init(const std::string& title, const std::string& msg, const std::string& msgDate,
                         const std::string& gift, const std::string& address, const std::string& id) {
  // An id with no stored value reads as 0 and counts as unread.
  Show(newMsg, engine::Prefs::GetInt(ReadKey(id), 0) == 0);
  if (msgResiveTimeLbl) msgResiveTimeLbl->setText(msgDate);
  if (titleLbl) titleLbl->setText(engine::text::Shape(title));
  if (msgLbl) {
    // Rows of a few words; a text taller than its window scrolls there from its start.
    msgLbl->setText(shell::WordSpliter().SplitTheWord(msg, kWordsPerRow));
    // Measured after setText, since printedSize depends on the text just set.
    const bool tall = msgScroller && msgScroller->panel() &&
                      msgLbl->printedSize().y > msgScroller->panel()->viewSize().y;
    if (msgScroller) msgScroller->ResetPosition();
    longText = tall;
    // The collider is on only for tall text, so a short one offers nothing to drag.
    if (msgScrollerCollider) msgScrollerCollider->setEnabled(tall);
  }
  Show(giftGo, !gift.empty());
  if (giveGiftLbl) giveGiftLbl->setValue(gift);
  Show(uirGo, !address.empty());
  if (uri) uri->setText(address);
  link = address;
  giftId = gift;
  messageId = id;
}

void UIMessageItem::SetMessageShowd() {
  engine::Prefs::SetInt(ReadKey(messageId), 1);
  Show(newMsg, false);
}

bool UIMessageItem::OpenLink() {
  if (!shell::UrlOpener::IsWebAddress(link)) {
    engine::Log::Warning("Message: \"" + link + "\" is not a web address; not opened");
    return false;
  }
  return shell::UrlOpener::current().Open(link);
}

void UIMessageItem::GiveGift() {
  if (!giveGiftLbl || !core::GameManager::instance) return;
  core::GameManager::instance->ValidationGiftToken(giveGiftLbl);
  // The received text appears only if the field still holds this message's code after the call;
  // any other value is left showing.
  if (giveGiftLbl->value() == giftId) {
    giveGiftLbl->setValue(kReceived);  // the field shows its value shaped
    if (giveGiftLbl->label) giveGiftLbl->label->setColor(engine::Color{1, 0, 0, 1});
  }
}

void UIMessageItem::ResetMsgScroler() {
  if (msgScroller) msgScroller->ResetPosition();
  // Each call flips the collider, so a second call restores it.
  if (msgScrollerCollider) msgScrollerCollider->setEnabled(!msgScrollerCollider->enabled());
}

}  // namespace competitions
