// The inbox: public messages for everybody and private ones addressed to this player, each
// with an optional gift code and link; a message is unread until its row is read.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class ScrollView;
}
namespace shell {
class UIManager;
class UITab;
}  // namespace shell

namespace competitions {

class UIMessageItem;

class MessageManager : public engine::Component {
 public:
  struct MessageData {
    std::string msgTitle, msg, sendTime, gift, uri, id;
  };
  // Splits a reply's "messages" into the public list and this client's private list; a message
  // addressed to other players goes to neither. Throws when the text is no such reply.
  static void ParseMessages(const std::string& replyData, const std::string& clientId, std::vector<MessageData>& pub,
                            std::vector<MessageData>& priv);

  static MessageManager* instance;
  std::function<UIMessageItem*(bool client, int index)> makeRow;
  engine::GameObject *messagePanel = nullptr, *clientMessagePanel = nullptr;
  engine::GameObject *emptyNotice = nullptr, *clientEmptyNotice = nullptr;  // "no messages" of each list
  engine::ui::ScrollView *messageScroll = nullptr, *clientMessageScroll = nullptr;  // the lists' windows
  shell::UITab* uiTab = nullptr;
  std::vector<MessageData> messaageData, clientMessaageData;
  std::vector<UIMessageItem*> generatedMessages, generatedClientMessages;
  shell::UIManager* ui = nullptr;
  float rowStep = 279;  // a row and the gap to the next

  void OpenMessageCenter();
  void GetMessages();
  void ChangeMessages(bool clientMessage);
  engine::Routine GenerateMessagesBoard(bool client);

  void Awake() override { instance = this; }
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }
};

}  // namespace competitions
