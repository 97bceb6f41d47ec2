// Row breaking and label shaping. Expected rows are written in reading order and turned into
// their display form with the shaper, so the tables say what the player reads.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/text/Shaper.h"
#include "engine/ui/Label.h"
#include "shell/ScrLableFaConvertor.h"
#include "shell/ScrLableFaConvertor_onChange.h"
#include "shell/WordSpliter.h"

using engine::text::Shape;
using shell::WordSpliter;

namespace {

// Five distinct Persian words, w[0] first in reading order.
const std::vector<std::string> w = {"\u0633\u0644\u0627\u0645", "\u062F\u0648\u0633\u062A", "\u0645\u0646",
                                    "\u062E\u0648\u0628", "\u0627\u0633\u062A"};

// The display form of one word.
std::string S(const std::string& word) { return Shape(word); }

// One text, the number of words allowed in a row and the display form expected. The name doubles
// as the gtest case name, so it may hold only letters, digits and underscores.
struct SplitCase {
  const char* name;
  std::string text;
  // Zero or less turns row breaking off.
  int wordNum;
  std::string expected;
};
// Lets gtest print the short name in place of the whole structure.
void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.name; }

class WordSpliterTable : public ::testing::TestWithParam<SplitCase> {};

TEST_P(WordSpliterTable, BreaksIntoRows) {
  const SplitCase& c = GetParam();
  EXPECT_EQ(WordSpliter().SplitTheWord(c.text, c.wordNum), c.expected);
}

const std::string sp = " ";
// Namespace-scope strings are built in order of definition, so this line and the next must stay
// below w and sp, which they read.
const std::string line5 = w[0] + sp + w[1] + sp + w[2] + sp + w[3] + sp + w[4];
const std::string line4 = w[0] + sp + w[1] + sp + w[2] + sp + w[3];

// The top row takes the remainder: 5 words by 2 leave 5 % 2 = 1 word on top, and by 3 they leave
// 2. Words within a row are expected last to first, and each is followed by a blank, which is why
// rows end in " \n" and the text in " ". In doubleBlank the words are w[0], an empty one and w[1];
// 3 % 2 = 1 puts w[0] on top, and the second row is w[1], its blank, then the empty word's blank.
INSTANTIATE_TEST_SUITE_P(
    Rows, WordSpliterTable,
    ::testing::Values(
        // No breaking: just the display form.
        SplitCase{"zero", line5, 0, Shape(line5)},
        SplitCase{"negative", line5, -2, Shape(line5)},
        // Top row holds the remainder: w1 / w2 w3 / w4 w5.
        SplitCase{"fiveByTwo", line5, 2,
                  S(w[0]) + " \n" + S(w[2]) + " " + S(w[1]) + " \n" + S(w[4]) + " " + S(w[3]) + " "},
        SplitCase{"fourByTwo", line4, 2, S(w[1]) + " " + S(w[0]) + " \n" + S(w[3]) + " " + S(w[2]) + " "},
        SplitCase{"fiveByThree", line5, 3,
                  S(w[1]) + " " + S(w[0]) + " \n" + S(w[4]) + " " + S(w[3]) + " " + S(w[2]) + " "},
        SplitCase{"onePerRow", w[0] + sp + w[1] + sp + w[2], 1,
                  S(w[0]) + " \n" + S(w[1]) + " \n" + S(w[2]) + " "},
        SplitCase{"moreThanWords", w[0] + sp + w[1], 5, S(w[1]) + " " + S(w[0]) + " "},
        // Two blanks make an empty word that takes a place in its row.
        SplitCase{"doubleBlank", w[0] + "  " + w[1], 2, S(w[0]) + " \n" + S(w[1]) + "  "},
        SplitCase{"doubleBlankOnePerRow", w[0] + "  " + w[1], 1, S(w[0]) + " \n \n" + S(w[1]) + " "},
        // Every Unicode blank cuts, not only the ASCII one.
        SplitCase{"noBreakSpace", w[0] + "\u00A0" + w[1], 1, S(w[0]) + " \n" + S(w[1]) + " "},
        SplitCase{"ideographicSpace", w[0] + "\u3000" + w[1], 1, S(w[0]) + " \n" + S(w[1]) + " "},
        // Lines are filled across line ends, so the second line comes out on top.
        SplitCase{"twoLines", w[0] + sp + w[1] + "\n" + w[2] + sp + w[3], 2,
                  S(w[3]) + " " + S(w[2]) + " \n" + S(w[1]) + " " + S(w[0]) + " "},
        SplitCase{"empty", "", 2, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Without a word count only the order of the lines is turned round; the words in a line keep
// theirs. A closing line end counts as an empty last line, so it moves to the front.
TEST(WordSpliter, LineFormReversesLines) {
  WordSpliter s;
  EXPECT_EQ(s.SplitTheWord("a\nb\nc"), "c\nb\na");
  EXPECT_EQ(s.SplitTheWord("one line"), "one line");
  EXPECT_EQ(s.SplitTheWord("a\n"), "\na");
}

// Line ends, tabs and the no-break space go as well, but a blank between words stays. A text of
// blanks alone becomes empty.
TEST(WordSpliter, TrimCutsUnicodeBlanksAtBothEnds) {
  EXPECT_EQ(WordSpliter::Trim(" \n\u00A0a b\t\n"), "a b");
  EXPECT_EQ(WordSpliter::Trim("   "), "");
}

// Resets the engine on both sides of a test, so labels and convertors made in one never get a
// frame in another.
class LabelShapingTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::App::Reset(); }
  void TearDown() override { engine::App::Reset(); }

  // The label belongs to its game object, so the pointer is good only as long as that object
  // lives.
  engine::ui::Label* MakeLabel(const std::string& text) {
    auto* go = engine::GameObject::Create("label");
    return go->AddComponent<engine::ui::Label>(text);
  }
};

// The convertor works once, in the first frame it sees. One word per row is treated like no
// breaking at this point, unlike in ChekInputsOnChange below; two per row splits three words into
// 1 and 2.
TEST_F(LabelShapingTest, ShapesOnceWhenFirstShown) {
  struct Case {
    int wordsNumInRow;
    std::string expected;
  };
  const std::string text = w[0] + sp + w[1] + sp + w[2];
  for (const Case& c : {Case{0, Shape(text)}, Case{1, Shape(text)},
                        Case{2, S(w[0]) + " \n" + S(w[2]) + " " + S(w[1]) + " "}}) {
    SCOPED_TRACE(c.wordsNumInRow);
    auto* label = MakeLabel(text);
    auto* conv = label->gameObject().AddComponent<shell::ScrLableFaConvertor>();
    conv->wordsNumInRow = c.wordsNumInRow;
    EXPECT_EQ(label->text(), text) << "nothing happens before the first frame";
    engine::App::Step();
    EXPECT_EQ(label->text(), c.expected);
    // Later texts stay as they are.
    label->setText(w[3]);
    // A second frame gives the convertor the chance to shape again, which it must not take.
    engine::App::Step();
    EXPECT_EQ(label->text(), w[3]);
  }
}

// The message takes another path than the first frame: the same count of 1 that left the text in
// one row there gives a row per word here.
TEST_F(LabelShapingTest, ChekInputsOnChangeBreaksEvenWithOneWordPerRow) {
  const std::string text = w[0] + sp + w[1];
  auto* label = MakeLabel(text);
  auto* conv = label->gameObject().AddComponent<shell::ScrLableFaConvertor>();
  conv->wordsNumInRow = 1;
  engine::App::Step();
  EXPECT_EQ(label->text(), Shape(text));
  // The label holds display text by now, so the plain text is put back before asking for rows.
  label->setText(text);
  label->gameObject().SendMessage("ChekInputsOnChange", {}, engine::SendMode::RequireReceiver);
  // No frame is run in between: the message does its work before SendMessage returns.
  EXPECT_EQ(label->text(), S(w[0]) + " \n" + S(w[1]) + " ");
}

TEST_F(LabelShapingTest, LabelSetInTheSceneIsUsed) {
  auto* label = MakeLabel(w[0] + sp + w[1]);
  auto* holder = engine::GameObject::Create("holder");
  auto* conv = holder->AddComponent<shell::ScrLableFaConvertor>();
  // The holder has no label of its own, so the convertor can only reach the text through this
  // field.
  conv->lable = label;
  engine::App::Step();
  EXPECT_EQ(label->text(), Shape(w[0] + sp + w[1]));
}

TEST_F(LabelShapingTest, DisabledConvertorLeavesTheLabelAlone) {
  auto* label = MakeLabel(w[0]);
  auto* conv = label->gameObject().AddComponent<shell::ScrLableFaConvertor>();
  // Must come before the first frame, which is when the convertor would shape.
  conv->setEnabled(false);
  engine::App::Step();
  EXPECT_EQ(label->text(), w[0]);
}

TEST_F(LabelShapingTest, MissingLabelIsReportedNotFatal) {
  engine::LogCapture log;
  engine::GameObject::Create("bare")->AddComponent<shell::ScrLableFaConvertor>();
  engine::GameObject::Create("bare2")->AddComponent<shell::ScrLableFaConvertor_onChange>();
  engine::App::AdvanceFrames(3);
  // Three frames with two convertors would give 6 errors if each frame reported; 2 means one
  // report per convertor.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2) << log.All();
}

TEST_F(LabelShapingTest, OnChangeShapesAfterEveryFrameWithANewText) {
  const std::string text = w[0] + sp + w[1] + sp + w[2];
  auto* label = MakeLabel(text);
  auto* conv = label->gameObject().AddComponent<shell::ScrLableFaConvertor_onChange>();
  conv->wordsNumInRow = 2;
  const std::string rows = S(w[0]) + " \n" + S(w[2]) + " " + S(w[1]);  // trailing blank trimmed
  engine::App::Step();
  EXPECT_EQ(label->text(), rows);
  // str remembers the shaped result, not the plain input. Comparing the label with it is what
  // tells a new text from one already shaped.
  EXPECT_EQ(conv->str, rows);

  // The shaped text left in place is not shaped again.
  engine::App::AdvanceFrames(2);
  EXPECT_EQ(label->text(), rows);

  // A new text is shaped at the end of the frame it was set in.
  struct Setter : engine::Component {
    engine::ui::Label* label = nullptr;
    std::string next;
    void Update() override {
      if (!next.empty()) label->setText(std::move(next));
      // A moved-from string has an unspecified value, so it is emptied explicitly; otherwise the
      // next frame might set the label again.
      next.clear();
    }
  };
  auto* setter = engine::GameObject::Create("setter")->AddComponent<Setter>();
  setter->label = label;
  setter->next = w[3] + sp + w[4];
  engine::App::Step();
  // Set and shaped within the same Step(), so the convertor runs after the Update() that changed
  // the text. Two words by 2 leave no remainder and fill one row.
  EXPECT_EQ(label->text(), S(w[4]) + " " + S(w[3]));

  // The same plain text again is shaped again.
  setter->next = w[3] + sp + w[4];
  engine::App::Step();
  EXPECT_EQ(label->text(), S(w[4]) + " " + S(w[3]));
}

// The row count is left at its default. Blanks and line ends around the text must vanish, and an
// empty label must stay empty rather than gain any characters.
TEST_F(LabelShapingTest, OnChangeWithoutRowsTrimsAndLeavesAnUnsetLabelAlone) {
  auto* empty = MakeLabel("");
  empty->gameObject().AddComponent<shell::ScrLableFaConvertor_onChange>();
  auto* padded = MakeLabel("\n " + w[0] + sp + w[1] + " \n");
  padded->gameObject().AddComponent<shell::ScrLableFaConvertor_onChange>();
  engine::App::Step();
  EXPECT_EQ(empty->text(), "");
  EXPECT_EQ(padded->text(), WordSpliter::Trim(Shape(w[0] + sp + w[1])));
}

}  // namespace
