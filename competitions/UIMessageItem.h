// One inbox row: date, title, text, the unread mark, the gift code to redeem and the link.
#pragma once
#include <string>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
namespace ui {
class Label;
class InputField;
class ScrollView;
class Collider;
}  // namespace ui
}  // namespace engine

namespace competitions {

class UIMessageItem : public engine::Component {
 public:
  engine::GameObject* msgRoot = nullptr;
  engine::GameObject* newMsg = nullptr;
  engine::ui::Label *msgResiveTimeLbl = nullptr, *titleLbl = nullptr, *msgLbl = nullptr;
  engine::GameObject* giftGo = nullptr;
  engine::ui::InputField* giveGiftLbl = nullptr;  // holds the code the redemption reads and answers on
  engine::GameObject* uirGo = nullptr;
  engine::ui::Label* uri = nullptr;
  engine::ui::ScrollView* msgScroller = nullptr;
  engine::ui::Collider* msgScrollerCollider = nullptr;
  std::string link;  // the address as sent (the label shows it shaped)
  bool longText = false;  // the text is taller than its window

  void Init(const std::string& title, const std::string& msg, const std::string& msgDate, const std::string& giftId,
            const std::string& uri, const std::string& id);
  void SetMessageShowd();
  // Opens only web addresses, through the shell's opener (an argument list, never a shell).
  bool OpenLink();
  void GiveGift();
  void ResetMsgScroler();

  static std::string ReadKey(const std::string& id) { return "messageId_" + id; }

 private:
  std::string giftId, messageId;
};

}  // namespace competitions
