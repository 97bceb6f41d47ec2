/*
 * Fetches the player's messages, sorts them into a public and a private list, and shows each list
 * as a column of reusable rows. GetMessages sends the request; its reply goes through
 * ParseMessages into the two member lists, and GenerateMessagesBoard then runs once for each list.
 * Opening the message center also starts a fetch, while switching tabs just swaps panels.
 */
#include "competitions/MessageManager.h"

#include "competitions/UIMessageItem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/ui/ScrollView.h"
#include "engine/core/Prefs.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "services/NuvekServices.h"
#include "services/Social.h"
#include "shell/PopupManager.h"
#include "shell/UIManager.h"
#include "shell/UITab.h"

namespace competitions {

// Null until a manager's Awake runs and again once that same manager is destroyed, so users check
// it first.
MessageManager* MessageManager::instance = nullptr;

namespace {
// Absent and null members become empty text; a number such as 7 becomes "7", so ids may arrive in
// either form.
std::string Str(const engine::Json& o, const char* key) {
  if (!o.contains(key) || o[key].is_null()) return "";
  return o[key].is_string() ? o[key].get<std::string>() : o[key].dump();
}
}  // namespace

void MessageManager::ParseMessages(const std::string& replyData, const std::string& clientId,
                                   std::vector<MessageData>& pub, std::vector<MessageData>& priv) {
  // Parsing comes before the clears, so text that is not JSON throws with both lists unchanged.
  const engine::Json doc = engine::Json::parse(replyData);
  pub.clear();
  priv.clear();
  for (const auto& m : doc.at("messages")) {
    bool isPublic = true, mine = false;
    if (m.contains("clients") && m["clients"].is_array() && !m["clients"].empty()) {
      isPublic = false;
      for (const auto& c : m["clients"])
        if ((c.is_string() ? c.get<std::string>() : c.dump()) == clientId && !clientId.empty()) mine = true;
    }
    if (!isPublic && !mine) continue;
    // The values follow the member order of MessageData; reordering that struct would mix up the
    // texts without a compile error.
    MessageData d{Str(m, "title"), Str(m, "message"), Str(m, "date"), Str(m, "gift"), Str(m, "uri"), Str(m, "id")};
    (isPublic ? pub : priv).push_back(std::move(d));
  }
}

void MessageManager::OpenMessageCenter() {
  // The popup does not depend on the reply, so a failed request still opens it with the rows
  // already there.
  GetMessages();
  if (ui && ui->popupManager && !ui->popupManager->IsOpen(shell::PopupType::message))
    ui->popupManager->OpenPopup(shell::PopupType::message);
}

void MessageManager::GetMessages() {
  auto alive = lifetime();
  services::NuvekServices::social().GetMessages(
      [this, alive](const services::Post::Respond& reply) {
        // The manager may be destroyed before the reply comes, so this check must precede every
        // use of a member.
        if (alive.expired()) return;
        engine::Log::Info("Messages: " + reply.data);
        try {
          ParseMessages(reply.data, engine::Prefs::GetString("client_id", ""), messaageData, clientMessaageData);
        } catch (const std::exception& e) {
          engine::Log::Error(std::string("Messages: the reply cannot be read: ") + e.what());
          return;
        }
        StartRoutine(GenerateMessagesBoard(false));
        StartRoutine(GenerateMessagesBoard(true));
      },
      [](const services::Post::Respond& reply) { engine::Log::Warning("Messages: " + reply.data); });
}

// A readable reply fills both lists, so switching needs neither a new request nor a rebuild.
void MessageManager::ChangeMessages(bool clientMessage) {
  if (uiTab) uiTab->SelectTab(clientMessage ? "private" : "public");
  // The lists' panels swap; the hidden one takes no taps either.
  if (messagePanel) messagePanel->SetActive(!clientMessage);
  if (clientMessagePanel) clientMessagePanel->SetActive(clientMessage);
}

engine::Routine MessageManager::GenerateMessagesBoard(bool client) {
  const auto& list = client ? clientMessaageData : messaageData;
  auto& rows = client ? generatedClientMessages : generatedMessages;
  for (size_t i = 0; i < list.size(); ++i) {
    // Rows are kept between replies and created only when the list outgrows them.
    if (i >= rows.size()) {
      UIMessageItem* row = makeRow ? makeRow(client, static_cast<int>(i)) : nullptr;
      if (!row) break;
      rows.push_back(row);
    }
    const auto& m = list[i];
    rows[i]->gameObject().SetActive(true);
    rows[i]->Init(m.msgTitle, m.msg, m.sendTime, m.gift, m.uri, m.id);
    // Each row sits under the previous one.
    rows[i]->gameObject().setLocalPosition({0, -rowStep * static_cast<float>(i)});
  }
  // Leftover rows are hidden, not destroyed: after 5 messages, a reply with 3 hides rows 3 and 4,
  // and a longer list later wakes them again.
  for (size_t i = list.size(); i < rows.size(); ++i) rows[i]->gameObject().SetActive(false);
  if (engine::GameObject* notice = client ? clientEmptyNotice : emptyNotice) notice->SetActive(list.empty());
  if (engine::ui::ScrollView* window = client ? clientMessageScroll : messageScroll) window->ResetPosition();
  co_return;
}

}  // namespace competitions
