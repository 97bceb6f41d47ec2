// The events board and the inbox in their popups, opened from the main menu's side buttons.
#include "competitions/CompetitionsScene.h"
#include "competitions/EventManager.h"
#include "competitions/MessageManager.h"
#include "competitions/SceneWidgets.h"
#include "competitions/UIEventItem.h"
#include "competitions/UIMessageItem.h"
#include "engine/ui/Grid.h"
#include "engine/ui/InputField.h"
#include "shell/GameSceneParts.h"
#include "shell/PopupManager.h"
#include "shell/UITab.h"
#include "shell/UIManager.h"

namespace competitions {

using engine::Color;
using engine::GameObject;
using namespace engine::ui;
using namespace widgets;

namespace {

constexpr const char* kNoEvents = "فعلا رویدادی در جریان نیست";
constexpr const char* kNoMessages = "پیامی ندارید";
constexpr const char* kNoPrivateMessages = "پیام شخصی ندارید";
constexpr const char* kPublic = "همگانی";
constexpr const char* kPrivate = "شخصی";
constexpr const char* kJoin = "ثبت نام";
constexpr const char* kEnter = "ورود";
constexpr const char* kEntered = "وارد شدید";
constexpr const char* kFee = "ورودی";
constexpr const char* kUntil = "تا";
constexpr const char* kPlayers = "بازیکن";
constexpr const char* kGetGift = "دریافت";
constexpr const char* kOpenLink = "باز کردن پیوند";

constexpr Color kCardText{0.3f, 0.15f, 0.05f, 1};

GameObject* CardOf(shell::UIManager* ui, shell::PopupType kind) {
  if (!ui || !ui->popupManager) return nullptr;
  auto* e = ui->popupManager->Entry(kind);
  return e && e->popup && e->popup->childCount() > 0 ? e->popup->child(0) : nullptr;
}

// The shell's card says "nothing here" until a list fills it; our lists carry their own notice.
void DropPlaceholder(GameObject* card) {
  if (GameObject* note = card->Find("EmptyNote")) {
    note->SetParent(nullptr);
    GameObject::Destroy(note);
  }
}

UIEventItem* MakeEventRow(ScrollView* list, int index) {
  // From the top of the window down.
  const float top = list->panel()->viewSize().y * 0.5f - 85;
  GameObject* r = Node(&list->gameObject(), "Event" + std::to_string(index), {0, top - 175.0f * static_cast<float>(index)});
  Pic(r, "event_row", {540, 165}, Color{0.93f, 0.86f, 0.7f, 1}, 3);
  auto* row = r->AddComponent<UIEventItem>();
  row->titleLbl = Text(r, "Title", "", 28, {120, 55}, 4, kCardText);
  row->stateLbl = Text(r, "State", "", 20, {-200, 55}, 4, Color{0.1f, 0.32f, 0.1f, 1});
  row->infoLbl = Text(r, "Info", "", 20, {80, 18}, 4, kCardText);
  row->startLbl = Text(r, "Start", "", 18, {180, -14}, 4, kCardText);
  row->endLbl = Text(r, "End", "", 18, {-20, -14}, 4, kCardText);
  Text(r, "Until", engine::text::Shape(kUntil), 18, {80, -14}, 4, kCardText);  // start "to" end
  Text(r, "FeeCaption", engine::text::Shape(kFee), 18, {-150, 18}, 4, kCardText);
  row->feeLbl = Text(r, "Fee", "", 22, {-210, 18}, 4, kCardText);
  Text(r, "PlayersCaption", engine::text::Shape(kPlayers), 18, {-150, -14}, 4, kCardText);
  row->playersCountLbl = Text(r, "Players", "", 22, {-210, -14}, 4, kCardText);
  row->startEventPanel = Node(r, "Before", {0, -56});
  MakeButton(row->startEventPanel, "Join", "button_blue", {150, 44}, {110, 0}, kJoin, 5, Color{0.15f, 0.35f, 0.7f, 1},
             [row] { row->OnOpen(); });
  MakeButton(row->startEventPanel, "Enter", "button_green", {150, 44}, {-110, 0}, kEnter, 5,
             Color{0.35f, 0.8f, 0.35f, 1}, [row] { row->PeyEventFeeAndEnter(); });
  row->eventPanel = Node(r, "Entered", {0, -56});
  MakeButton(row->eventPanel, "Play", "button_green", {200, 44}, {0, 0}, kEntered, 5, Color{0.35f, 0.8f, 0.35f, 1},
             [row] { row->StartEventLevel(); });
  row->eventLeaderboardPanel = Node(r, "Leaderboard", {0, -56});
  DragsList(r, list);
  return row;
}

UIMessageItem* MakeMessageRow(GameObject* list, ScrollView* window, bool client, int index) {
  GameObject* r = Node(list, std::string(client ? "Private" : "Public") + std::to_string(index));
  Pic(r, "message_row", {540, 150}, Color{0.93f, 0.86f, 0.7f, 1}, 3);
  r->AddComponent<Collider>();
  auto* row = r->AddComponent<UIMessageItem>();
  // A tap on the row reads it; on a long text it also puts the text back at its start and
  // switches its own dragging off (drags there move the list) or on again.
  r->AddComponent<Button>()->onClick.Add([row] {
    row->SetMessageShowd();
    if (row->longText) row->ResetMsgScroler();
  });
  row->msgRoot = r;
  row->titleLbl = Text(r, "Title", "", 26, {110, 50}, 4, kCardText);
  row->msgResiveTimeLbl = Text(r, "Date", "", 18, {-190, 50}, 4, kCardText);
  // The text in a window of its own: a long message scrolls there, dragged up and down.
  ScrollView* text = ScrollList(r, "TextWindow", {0, 16}, {500, 48});
  row->msgScroller = text;
  row->msgLbl = Text(&text->gameObject(), "Text", "", 20, {0, 24}, 4, kCardText);
  row->msgLbl->setPivot(Pivot::Top);
  // Its touch area is the window's own box: a see-through sprite on it would fade the text.
  row->msgScrollerCollider = text->gameObject().AddComponent<Collider>();
  row->msgScrollerCollider->size = {500, 48};
  text->gameObject().AddComponent<DragScrollView>(text);
  row->newMsg = Node(r, "Unread", {255, 60});
  Pic(row->newMsg, "new_mark", {24, 24}, Color{0.95f, 0.3f, 0.3f, 1}, 5);
  // The code and its button side by side inside the row's left half.
  row->giftGo = Node(r, "Gift", {-120, -38});
  GameObject* code = Node(row->giftGo, "Code", {60, 0});
  Pic(code, "input_field", {170, 40}, Color::White(), 4);
  row->giveGiftLbl = code->AddComponent<InputField>();
  row->giveGiftLbl->label = Text(code, "Text", "", 20, {}, 5, Color{0.1f, 0.1f, 0.1f, 1});
  Button* get = MakeButton(row->giftGo, "Get", "button_green", {120, 44}, {-80, 0}, kGetGift, 5,
                           Color{0.35f, 0.8f, 0.35f, 1}, [row] { row->GiveGift(); });
  FitText(get->gameObject().Find("Caption")->GetComponent<Label>(), {112, 60});  // inside its button, clear of the code
  row->uirGo = Node(r, "Link", {140, -28});
  MakeButton(row->uirGo, "Open", "button_blue", {200, 36}, {0, 0}, kOpenLink, 5, Color{0.15f, 0.35f, 0.7f, 1},
             [row] {
               row->SetMessageShowd();
               row->OpenLink();
             });
  row->uri = Text(row->uirGo, "Address", "", 13, {0, -24}, 5, Color{0.2f, 0.3f, 0.7f, 1});
  FitText(row->uri, {300, 30});  // a long address shrinks to the row
  DragsList(r, window);
  return row;
}

}  // namespace

void BuildEventsAndInbox(shell::GameSceneContext& ctx) {
  shell::UIManager* ui = ctx.ui;
  GameObject* root = Node(ctx.hub, "EventsAndInbox");
  auto* events = root->AddComponent<EventManager>();
  auto* inbox = root->AddComponent<MessageManager>();
  events->ui = ui;
  inbox->ui = ui;
  if (GameObject* card = CardOf(ui, shell::PopupType::events)) {
    DropPlaceholder(card);
    ScrollView* list = ScrollList(card, "Events", {0, -30}, {560, 520});
    events->eventsScroll = list;
    events->makeRow = [list](int i) { return MakeEventRow(list, i); };
    events->emptyNotice = &Text(card, "Empty", engine::text::Shape(kNoEvents), 30, {0, 0}, 4, kCardText)->gameObject();
    // Until a list brings events (offline none ever comes) the board says there are none.
    events->emptyNotice->SetActive(true);
  }
  if (GameObject* card = CardOf(ui, shell::PopupType::message)) {
    DropPlaceholder(card);
    // Each list in its own window; the first row's top meets the window's.
    ScrollView* pubWindow = ScrollList(card, "PublicWindow", {0, -60}, {560, 440});
    ScrollView* privWindow = ScrollList(card, "PrivateWindow", {0, -60}, {560, 440});
    inbox->messageScroll = pubWindow;
    inbox->clientMessageScroll = privWindow;
    inbox->messagePanel = Node(&pubWindow->gameObject(), "PublicList", {0, 145});
    inbox->clientMessagePanel = Node(&privWindow->gameObject(), "PrivateList", {0, 145});
    inbox->rowStep = 160;
    inbox->emptyNotice =
        &Text(inbox->messagePanel, "Empty", engine::text::Shape(kNoMessages), 30, {0, -100}, 4, kCardText)->gameObject();
    inbox->clientEmptyNotice =
        &Text(inbox->clientMessagePanel, "Empty", engine::text::Shape(kNoPrivateMessages), 30, {0, -100}, 4, kCardText)
             ->gameObject();
    inbox->clientMessagePanel->SetActive(false);
    GameObject* pub = inbox->messagePanel;
    GameObject* priv = inbox->clientMessagePanel;
    inbox->makeRow = [pub, priv, pubWindow, privWindow](bool client, int i) {
      return MakeMessageRow(client ? priv : pub, client ? privWindow : pubWindow, client, i);
    };
    // The tabs: the chosen one stands taller in the active look.
    GameObject* tabRow = Node(card, "Tabs", {0, 215});
    auto* tabs = tabRow->AddComponent<shell::UITab>();
    tabs->from = 56;
    tabs->to = 68;
    Button* pubTab = MakeButton(tabRow, "PublicTab", "tab_inactive", {200, 56}, {110, 0}, kPublic, 4,
                                Color{0.55f, 0.3f, 0.1f, 1}, [inbox] { inbox->ChangeMessages(false); });
    Button* privTab = MakeButton(tabRow, "PrivateTab", "tab_inactive", {200, 56}, {-110, 0}, kPrivate, 4,
                                 Color{0.55f, 0.3f, 0.1f, 1}, [inbox] { inbox->ChangeMessages(true); });
    tabs->tabs.push_back({"public", pubTab, nullptr});
    tabs->tabs.push_back({"private", privTab, nullptr});
    inbox->uiTab = tabs;
    inbox->ChangeMessages(false);
  }
  // The main menu's side buttons open the board and the inbox.
  if (ui && ui->rightPanel) {
    GameObject& side = ui->rightPanel->gameObject();
    if (GameObject* b = side.Find("Events"))
      if (auto* button = b->GetComponent<Button>())
        button->onClick.Set([events, ui] {
          if (ui->popupManager && !ui->popupManager->IsOpen(shell::PopupType::events))
            ui->popupManager->OpenPopup(shell::PopupType::events);
          events->GetEvents();
        });
    if (GameObject* b = side.Find("Messages"))
      if (auto* button = b->GetComponent<Button>()) button->onClick.Set([inbox] { inbox->OpenMessageCenter(); });
  }
}

}  // namespace competitions
