// The events board and the inbox through the real game scene against the local backend.
#include "CompetitionsFixture.h"
#include "Contrast.h"
#include "competitions/EventManager.h"
#include "competitions/MessageManager.h"
#include "competitions/UIEventItem.h"
#include "competitions/UIMessageItem.h"
#include "core/GameManager.h"
#include "engine/core/Prefs.h"
#include "engine/text/Shaper.h"
#include "services/NuvekServices.h"
#include "services/Social.h"
#include "shell/UrlOpener.h"
#include "engine/ui/Collider.h"
#include "engine/ui/Grid.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UI.h"
#include "shell/UITab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "tools/backend/SeedLoader.h"
#include <filesystem>
#include <fstream>

using competitions::EventManager;
using competitions::MessageManager;
using core::GameManager;

namespace {
// Stands in for the shell's opener and records what it accepts. An address that fails IsWebAddress
// gives false and leaves no entry, so the size of `opened` counts accepted links alone.
struct RecordingOpener : shell::UrlOpener {
  std::vector<std::string> opened;
  bool Open(const std::string& url) override {
    if (!IsWebAddress(url)) return false;
    opened.push_back(url);
    return true;
  }
};
}  // namespace

// Adds a recording link opener to the competition fixture. The opener is a member, so it lives
// through the whole test, and it is current only between this SetUp and this TearDown.
class EventsInboxTest : public CompetitionsTest {
 public:
  RecordingOpener opener;
  void SetUp() override {
    CompetitionsTest::SetUp();
    // SetCurrent is given the address of a fixture member, which is why TearDown has to take it
    // back before the fixture is destroyed.
    shell::UrlOpener::SetCurrent(&opener);
  }
  void TearDown() override {
    // Cleared before the base teardown, so nothing that runs there can still reach the recorder.
    shell::UrlOpener::SetCurrent(nullptr);
    CompetitionsTest::TearDown();
  }
  // Looks the button up by name at the moment of the call, through `ui`, so the tests boot the
  // scene before they use it.
  engine::GameObject* SideButton(const char* name) { return ui->rightPanel->gameObject().Find(name); }
};

// Five messages go in: three for everybody (an empty clients list), one for this player and one
// for a stranger. The inbox must sort them into three public rows and one private row, and the
// stranger's must show up nowhere.
TEST_F(EventsInboxTest, TheInboxShowsPublicAndOwnMessagesAndOpensOnlyWebLinks) {
  UseLocalBackend();
  Boot();
  // The private message below is addressed with this id, so it has to be known before the messages
  // are seeded.
  const std::string me = engine::Prefs::GetString("client_id", "");
  ASSERT_FALSE(me.empty());
  // The public rows keep the order of seeding: this one becomes row 0, the bad link row 1 and the
  // long text row 2. The stranger's message takes no row in between.
  backendStore->AddMessage(R"({"title":"خبر تازه","message":"جدول هفتگی آغاز شد","date":"2026-12-29","gift":"",)"
                           R"("uri":"https://example.org/news","clients":[]})");
  backendStore->AddMessage(R"({"title":"other","message":"not yours","date":"2026-12-29","gift":"",)"
                           R"("uri":"","clients":["someone-else"]})");
  backendStore->AddMessage(R"({"title":"bad link","message":"x","date":"2026-12-29","gift":"",)"
                           R"("uri":"file:///etc/passwd","clients":[]})");
  backendStore->AddMessage(R"({"title":"بلند","message":"این پیام بلند است و چند خط دارد تا همه بازیکنان بدانند که جدول هفتگی از فردا آغاز می شود و جایزه های تازه ای در انتظار برندگان است پس زود بیایید و بازی کنید","date":"2026-12-29","gift":"",)"
                           R"("uri":"","clients":[]})");
  backendStore->AddMessage(R"({"title":"برای شما","message":"هدیه","date":"2026-12-29","gift":"WELCOME100",)"
                           R"("uri":"","clients":[")" + me + R"("]})");
  // The backend hands out no message addressed to somebody else.
  std::string raw;
  // Both callbacks fill `raw`, so a failed request ends the wait as well. Its text then starts
  // with "error " and is printed by the check that follows.
  services::NuvekServices::social().GetMessages([&](const services::Post::Respond& r) { raw = r.data; },
                                                 [&](const services::Post::Respond& r) { raw = "error " + r.data; });
  ASSERT_TRUE(Pump([&] { return !raw.empty(); }));
  EXPECT_EQ(raw.find("someone-else"), std::string::npos) << raw;
  // Guards the check above: a reply that left out every addressed message would pass that one but
  // fails here.
  EXPECT_NE(raw.find(me), std::string::npos);

  auto* inbox = MessageManager::instance;
  ASSERT_NE(inbox, nullptr);
  testing_frames::Tap(SideButton("Messages"));
  // The open popup alone is not enough to wait for, since the rows depend on the backend's reply.
  // Three counts the public rows; the player's own message is kept in a separate list.
  ASSERT_TRUE(Pump([&] { return ui->popupManager->IsOpen(shell::PopupType::message) && inbox->generatedMessages.size() == 3; }));
  ASSERT_EQ(inbox->generatedClientMessages.size(), 1u);
  EXPECT_FALSE(inbox->emptyNotice->activeSelf());
  auto* news = inbox->generatedMessages[0];
  // The label holds the output of Shape and not the seeded string, so the expected text goes
  // through the same function.
  EXPECT_EQ(news->titleLbl->text(), engine::text::Shape("خبر تازه"));
  EXPECT_TRUE(news->newMsg->activeSelf());
  EXPECT_FALSE(news->giftGo->activeSelf());
  // Asserted, not just expected, because the next tap needs the Open button below this object.
  ASSERT_TRUE(news->uirGo->activeSelf());
  // The link opens through the shell's opener and the message counts as read, across openings.
  testing_frames::Tap(news->uirGo->Find("Open"));
  EXPECT_EQ(opener.opened, std::vector<std::string>{"https://example.org/news"});
  EXPECT_FALSE(news->newMsg->activeSelf());
  // The read mark lives in Prefs under a key built from the message's id, not in the row. That is
  // how it outlasts the row and is still there when the inbox is opened again at the end.
  EXPECT_EQ(engine::Prefs::GetInt(competitions::UIMessageItem::ReadKey("1"), 0), 1);
  // A link that is no web address is never handed on.
  EXPECT_FALSE(inbox->generatedMessages[1]->OpenLink());
  // Still the one address from the tap above: the refused link added nothing.
  EXPECT_EQ(opener.opened.size(), 1u);
  // A short text stays put; a long one is broken into rows and drags up inside its window.
  EXPECT_FALSE(news->msgScrollerCollider->enabled());
  // Index 2 and not 3, because the message to the stranger was never listed.
  auto* longRow = inbox->generatedMessages[2];
  // The seeded text has no line break, so one found here was put in when the row laid the text
  // out.
  EXPECT_NE(longRow->msgLbl->text().find('\n'), std::string::npos);
  // This collider decides whether the text takes drags. It is off for the short message above and
  // on for a text with more rows than the window shows.
  ASSERT_TRUE(longRow->msgScrollerCollider->enabled());
  // Positions are compared from here on, so the popup's entrance must be over; otherwise its own
  // movement could pass for scrolling.
  engine::App::Advance(0.6);
  const engine::Vec2 before = longRow->msgLbl->gameObject().position();
  engine::GameObject* window = &longRow->msgScroller->gameObject();
  const engine::Vec2 at = window->position();
  // The press, each move and the release get a frame of their own, so the input code sees a drag
  // and not one jump. The moves go up by 6 units each: 6, 12 and so on to 36, and the release
  // comes at the same 36.
  engine::ui::UI::InjectPointerDown(at.x, at.y);
  engine::App::Step();
  for (int i = 1; i <= 6; ++i) {
    engine::ui::UI::InjectPointerMove(at.x, at.y + 6.0f * static_cast<float>(i));
    engine::App::Step();
  }
  engine::ui::UI::InjectPointerUp(at.x, at.y + 36);
  engine::App::Step();
  engine::ui::UI::InjectPointerMove(-5000, -5000);  // the pointer leaves: no row stays hovered
  // 36 units of pointer travel must move the text by more than 10. The exact distance is left
  // open, so the drag need not map one to one.
  EXPECT_GT(longRow->msgLbl->gameObject().position().y, before.y + 10) << "the long text did not scroll";
  // The chosen tab shows it.
  ASSERT_NE(inbox->uiTab, nullptr);
  // Asserted so that a missing current tab ends the test here and the name is not read through a
  // null pointer.
  ASSERT_TRUE(inbox->uiTab->current());
  EXPECT_EQ(inbox->uiTab->current()->name, "public");
  // The private tab holds the gift message.
  testing_frames::Tap(ui->popupManager->Entry(shell::PopupType::message)->popup->Find("Card/Tabs/PrivateTab"));
  EXPECT_EQ(inbox->uiTab->current()->name, "private");
  // The two tabs share the card, so exactly one of the panels may be on: choosing the private one
  // has to switch the public one off too.
  EXPECT_TRUE(inbox->clientMessagePanel->activeSelf());
  EXPECT_FALSE(inbox->messagePanel->activeSelf());
  EXPECT_TRUE(inbox->generatedClientMessages[0]->giftGo->activeSelf());
  // The pointer is tested before it is used, so a notice that was never wired up fails the check
  // without a crash.
  EXPECT_TRUE(inbox->clientEmptyNotice && !inbox->clientEmptyNotice->activeSelf());
  // The rows' texts stand out from their rows, on both tabs.
  auto* card = ui->popupManager->Entry(shell::PopupType::message)->popup;
  engine::App::Advance(0.6);  // the card has come in
  contrast::ExpectReadableUnder({card});
  // Goes back to the public tab, so its rows are the ones on show for the second contrast check.
  testing_frames::Tap(card->Find("Card/Tabs/PublicTab"));
  contrast::ExpectReadableUnder({card});
  // Read again later: the read mark stays off.
  inbox->OpenMessageCenter();
  ASSERT_TRUE(Pump([&] { return inbox->generatedMessages[0]->titleLbl->text() == engine::text::Shape("خبر تازه"); }));
  engine::App::Advance(0.5);
  EXPECT_FALSE(inbox->generatedMessages[0]->newMsg->activeSelf());
}

// Nothing is seeded, so both popups have to fall back to their notices. The second half checks
// that each notice is there exactly once and that no other "EmptyNote" object sits beside it.
TEST_F(EventsInboxTest, AnEmptyInboxAndBoardSaySo) {
  UseLocalBackend();
  Boot();
  auto* inbox = MessageManager::instance;
  testing_frames::Tap(SideButton("Messages"));
  // activeSelf is asked on both notices, because the private tab's notice must be switched on even
  // while the public tab is the one in front.
  ASSERT_TRUE(Pump([&] { return inbox->emptyNotice->activeSelf() && inbox->clientEmptyNotice->activeSelf(); }));
  auto* board = EventManager::instance;
  ui->popupManager->CloseAll();
  // Closing takes some frames. The board is opened only after the count is back to zero, so the
  // inbox is out of the way for the next tap.
  ASSERT_TRUE(Pump([&] { return ui->popupManager->count() == 0; }));
  testing_frames::Tap(SideButton("Events"));
  ASSERT_TRUE(Pump([&] { return ui->popupManager->IsOpen(shell::PopupType::events) && board->emptyNotice->activeSelf(); }));
  // Each list says it once: one visible notice in each popup (the public tab's in the inbox).
  auto visibleTexts = [](engine::GameObject* root) {
    // Gathers the labels below the root, then keeps those that have text and a final alpha above
    // 0.01. A label that exists but is faded out is therefore not counted as seen.
    std::vector<engine::ui::Label*> labels;
    root->GetComponentsInChildren(labels);
    std::vector<std::string> out;
    for (auto* l : labels)
      if (!l->text().empty() && l->finalAlpha() > 0.01f) out.push_back(l->text());
    return out;
  };
  // Counts equal texts and does not just look for one, so a notice shown twice gives 2 and fails.
  auto count = [](const std::vector<std::string>& texts, const std::string& t) { return std::count(texts.begin(), texts.end(), t); };
  const auto onBoard = visibleTexts(ui->popupManager->Entry(shell::PopupType::events)->popup);
  EXPECT_EQ(count(onBoard, board->emptyNotice->GetComponent<engine::ui::Label>()->text()), 1);
  EXPECT_EQ(ui->popupManager->Entry(shell::PopupType::events)->popup->Find("Card/EmptyNote"), nullptr);
  EXPECT_EQ(ui->popupManager->Entry(shell::PopupType::message)->popup->Find("Card/EmptyNote"), nullptr);
  // With the notice counted once above, a total of two leaves room for the title and nothing else.
  ASSERT_EQ(onBoard.size(), 2u) << "the title and the notice";
}

// Two events that differ in their fee: 50, which the player can pay, and 100000, which the player
// can't. Both are seeded before Boot, and the rows come in the same order, e1 first.
TEST_F(EventsInboxTest, TheEventsBoardListsEventsAndAnEntryPaysItsFee) {
  UseLocalBackend();
  backendStore->AddEvent("e1", R"({"event_id":"e1","name":"جام زمستان","state":"open","start":"2026-12-29",)"
                               R"("end":"2027-01-05","active":true,"data":{"fee":50,"description":"desc"}})");
  backendStore->AddEvent("e2", R"({"event_id":"e2","name":"big","state":"open","start":"2026-12-29",)"
                               R"("end":"2027-01-05","active":true,"data":{"fee":100000,"description":"desc"}})");
  Boot();
  auto* board = EventManager::instance;
  testing_frames::Tap(SideButton("Events"));
  ASSERT_TRUE(Pump([&] { return board->generatedEvents.size() == 2; }));
  EXPECT_FALSE(board->emptyNotice->activeSelf());
  auto* row = board->generatedEvents[0];
  EXPECT_EQ(row->feeLbl->text(), "50");
  EXPECT_EQ(row->id, "e1");
  // Joining registers the player with the backend.
  testing_frames::Tap(row->startEventPanel->Find("Join"));
  // Waits on the backend's own count, which shows that the join arrived there and did not just
  // change the row.
  ASSERT_TRUE(Pump([&] { return backendStore->EventPlayers("e1") == 1; }));
  // Read after joining and right before Enter, so the difference below is the fee alone.
  const int coins = GameManager::goldCoin.get();
  testing_frames::Tap(row->startEventPanel->Find("Enter"));
  // Checked with no wait after the tap: the fee is taken as part of handling it. The panel switch
  // below is checked the same way.
  EXPECT_EQ(GameManager::goldCoin.get(), coins - 50);
  EXPECT_TRUE(row->eventPanel->activeSelf());
  // Too few coins: nothing changes.
  board->generatedEvents[1]->PeyEventFeeAndEnter();
  EXPECT_EQ(GameManager::goldCoin.get(), coins - 50);
  // The start panel staying on shows that the refused entry left the row where it was, in addition
  // to leaving the coins alone.
  EXPECT_TRUE(board->generatedEvents[1]->startEventPanel->activeSelf());
  engine::App::Advance(0.6);  // the card has come in
  contrast::ExpectReadableUnder({ui->popupManager->Entry(shell::PopupType::events)->popup});
}

// Offline no list ever comes: the board says there are no events instead of standing blank.
TEST_F(EventsInboxTest, OfflineTheBoardSaysThereAreNoEvents) {
  Boot();
  // UseLocalBackend was not called, so the game must have come up offline; otherwise the checks
  // below would prove nothing about that case.
  ASSERT_FALSE(online);
  auto* board = EventManager::instance;
  testing_frames::Tap(SideButton("Events"));
  ASSERT_TRUE(Pump([&] { return ui->popupManager->IsOpen(shell::PopupType::events); }));
  engine::App::Advance(1.0);  // the request has failed by now
  ASSERT_NE(board->emptyNotice, nullptr);
  // Asks for activeInHierarchy, so the notice's parents have to be on as well. The alpha check
  // below adds that it is not merely active but faded out.
  EXPECT_TRUE(board->emptyNotice->activeInHierarchy());
  EXPECT_GT(board->emptyNotice->GetComponent<engine::ui::Label>()->finalAlpha(), 0.5f);
  EXPECT_TRUE(board->generatedEvents.empty());
}

// The operator's sample seed loaded as the backend's README says: joining an event counts the
// player, and the row shows the new count; entering then pays the fee and keeps that count.
TEST_F(EventsInboxTest, JoiningASeededEventCountsThePlayerOnItsRow) {
  UseLocalBackend();
  // The seed is found relative to the folder above the resources. A trailing slash in
  // WG_RESOURCES_DIR would break this, since parent_path would then drop just the slash.
  std::ifstream in(std::filesystem::path(WG_RESOURCES_DIR).parent_path() / "tools/backend/seed-example.json");
  // A file that can't be opened gives no characters here, which the next check reports as an empty
  // seed.
  const std::string seed((std::istreambuf_iterator<char>(in)), {});
  ASSERT_FALSE(seed.empty());
  // LoadSeed returns what it has to complain about, so an empty result means that the whole seed
  // was taken.
  EXPECT_TRUE(backend::LoadSeed(*backendStore, seed).empty());
  Boot();
  auto* board = EventManager::instance;
  testing_frames::Tap(SideButton("Events"));
  ASSERT_TRUE(Pump([&] { return board->generatedEvents.size() == 1; }));
  auto* row = board->generatedEvents[0];
  EXPECT_EQ(row->playersCountLbl->text(), "0");
  engine::App::Advance(0.6);
  testing_frames::Tap(row->startEventPanel->Find("Join"));
  // Waits on the row's label, not on the store: the new count has to travel back to the board
  // without the popup being opened again.
  ASSERT_TRUE(Pump([&] { return row->playersCountLbl->text() == "1"; }, 8000)) << row->playersCountLbl->text();
  EXPECT_EQ(backendStore->EventPlayers(row->id), 1);
  // Joining is not entering: the row stays on its start panel, and the Enter button there is what
  // takes the fee.
  EXPECT_TRUE(row->startEventPanel->activeSelf());
  const int coins = GameManager::goldCoin.get();
  testing_frames::Tap(row->startEventPanel->Find("Enter"));
  EXPECT_EQ(GameManager::goldCoin.get(), coins - 50);
  EXPECT_TRUE(row->eventPanel->activeSelf());
  // Leaves a second for late replies, then checks count and panel again, so a refresh that puts
  // the row back to its earlier state would be noticed.
  engine::App::Advance(1.0);
  EXPECT_EQ(row->playersCountLbl->text(), "1");
  EXPECT_TRUE(row->eventPanel->activeSelf());
}

// Every button of a message row sits inside the row's card, whatever parts the message has;
// a tap on a long message's row puts its text back at the start and hands drags over it to
// the list, a second tap lets the text scroll again.
TEST_F(EventsInboxTest, AMessageRowKeepsItsButtonsAndATapFoldsItsLongText) {
  UseLocalBackend();
  Boot();
  // The four messages cover each mix of extras: none, a gift, a link, and both at once. Row 0 is
  // the long text that the second half of the test folds.
  backendStore->AddMessage(R"({"title":"بلند","message":"این پیام بلند است و چند خط دارد تا همه بازیکنان بدانند که جدول هفتگی از فردا آغاز می شود و جایزه های تازه ای در انتظار برندگان است پس زود بیایید و بازی کنید","date":"2026-12-29","gift":"",)"
                           R"("uri":"","clients":[]})");
  backendStore->AddMessage(R"({"title":"هدیه","message":"یک کد هدیه","date":"2026-12-27","gift":"WINTER50",)"
                           R"("uri":"","clients":[]})");
  backendStore->AddMessage(R"({"title":"خبر","message":"جدول","date":"2026-12-29","gift":"",)"
                           R"("uri":"https://example.org/news","clients":[]})");
  backendStore->AddMessage(R"({"title":"هر دو","message":"کد و پیوند","date":"2026-12-29","gift":"SPRING20",)"
                           R"("uri":"https://example.org/spring","clients":[]})");
  auto* inbox = MessageManager::instance;
  testing_frames::Tap(SideButton("Messages"));
  ASSERT_TRUE(Pump([&] { return inbox->generatedMessages.size() == 4; }));
  engine::App::Advance(0.6);
  for (auto* row : inbox->generatedMessages) {
    engine::ui::Sprite* cardArt = row->gameObject().GetComponent<engine::ui::Sprite>();
    ASSERT_NE(cardArt, nullptr);
    // World rectangles are used for the card and for its buttons, so they can be compared at
    // whatever depth a button sits.
    const engine::ui::Rect card = cardArt->worldRect();
    std::vector<engine::ui::Button*> buttons;
    row->gameObject().GetComponentsInChildren(buttons);
    for (auto* b : buttons) {
      // The search also returns the row's own button, which is the card itself, and buttons of
      // parts this message doesn't have. Neither says anything about the layout.
      if (&b->gameObject() == &row->gameObject() || !b->gameObject().activeInHierarchy()) continue;
      auto* art = b->gameObject().GetComponent<engine::ui::Sprite>();
      ASSERT_NE(art, nullptr);
      const engine::ui::Rect r = art->worldRect();
      // The bounds are inclusive: a button flush with the card's edge still counts as inside.
      EXPECT_TRUE(r.xMin >= card.xMin && r.xMax <= card.xMax && r.yMin >= card.yMin && r.yMax <= card.yMax)
          << row->titleLbl->text() << " / " << b->gameObject().name() << " sticks out of its card";
    }
  }
  auto* longRow = inbox->generatedMessages[0];
  ASSERT_TRUE(longRow->msgScrollerCollider->enabled());
  const engine::Vec2 start = longRow->msgLbl->gameObject().position();
  // Scrolls the text by 40 units directly, without a drag. The check below makes sure that it
  // really moved, or the return to `start` after the tap would prove nothing.
  longRow->msgScroller->MoveRelative({0, 40});
  ASSERT_GT(longRow->msgLbl->gameObject().position().y, start.y + 10);
  // A tap on the row, on its title.
  auto tapRow = [&] {
    const engine::Vec2 at = longRow->titleLbl->gameObject().position();
    // Hit tests the title's position first: the row has to be what answers there, with nothing
    // lying over it, or the tap would test some other object.
    engine::GameObject* hit = engine::ui::UI::HitTest(at);
    ASSERT_EQ(hit, &longRow->gameObject()) << (hit ? hit->name() : "nothing");
    testing_frames::Tap(&longRow->titleLbl->gameObject());
    engine::App::Advance(0.3);
  };
  tapRow();
  // Back at the resting place, with a tolerance of one unit for the movement's end.
  EXPECT_NEAR(longRow->msgLbl->gameObject().position().y, start.y, 1.0f);
  // With the collider off, a drag that starts on the text no longer stops at it. The same tap also
  // marks the message as read, though it has no link to open.
  EXPECT_FALSE(longRow->msgScrollerCollider->enabled());
  EXPECT_FALSE(longRow->newMsg->activeSelf());
  tapRow();
  // The tap is a toggle: the second one gives the text its drags back.
  EXPECT_TRUE(longRow->msgScrollerCollider->enabled());
}
