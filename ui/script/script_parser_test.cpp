// The script grammar: every step parses, and bad lines get their line number
// and what was expected.
#include <gtest/gtest.h>

#include "ui/script/driver.h"
#include "ui/script/transcript.h"

namespace {

TEST(ScriptGrammar, BadLinesSayWhatWasExpected) {
  using namespace std::string_literals;
  struct Case {
    std::string script;
    const char* error;
  } cases[] = {
      {"clik 5", "line 1: unknown step \"clik\""},
      {"click", "line 1: expected a control id at the end of the line"},
      {"click abc", "line 1: expected a control id, found \"abc\""},
      {"click 0x10", "line 1: expected a control id, found \"0x10\""},
      {"click 5 row", "line 1: expected a row number at the end of the line"},
      {"dialog", "line 1: expected an IDD at the end of the line"},
      {"type 101 \"abc", "line 1: unterminated string"},
      {"type \"a\\q\"", "line 1: unknown escape \\q"},
      {"type \"\\x4\"", "line 1: \\x needs two hex digits"},
      // What an error quotes is printable and whole, a NUL included.
      {"type \"a\\\x1B\"", "line 1: unknown escape \\\\x1B"},
      {"dialog 9\0\x7F x"s, "line 1: expected an IDD, found \"9\\x00\\x7F\""},
      {"type 101", "line 1: expected a text in double quotes at the end of the line"},
      {"key 101 VK_ENTR", "line 1: unknown key \"VK_ENTR\""},
      {"key 101 13", "line 1: expected a key (VK_ name or 0xHH), found \"13\""},
      {"key 101 0x100", "line 1: expected a key (VK_ name or 0xHH), found \"0x100\""},
      {"message maybe", "line 1: unknown button \"maybe\""},
      {"message", "line 1: expected a button (ok, cancel, yes, no, abort, retry, ignore) at the end of the line"},
      {"ok now", "line 1: unexpected \"now\""},
      {"cancel \"x\"", "line 1: unexpected text \"x\""},
      {"expect 101 bold", "line 1: cannot expect \"bold\""},
      {"expect 101 row 2", "line 1: expected a text in double quotes at the end of the line"},
      {"expect focus x", "line 1: expected a control id, found \"x\""},
      {"file", "line 1: expected a text in double quotes at the end of the line"},
      {"select 5 x", "line 1: expected an entry number or a text in double quotes, found \"x\""},
      {"dialog 900\n\n# comment\n  clik", "line 4: unknown step \"clik\""},
      // Only the first error; a long text is quoted in part.
      {"clik 5\nclak 6\n", "line 1: unknown step \"clik\""},
  };
  for (const Case& c : cases) {
    ui::script::Driver d;
    EXPECT_FALSE(d.Load(c.script)) << c.script;
    ASSERT_EQ(d.Errors().size(), 1u) << c.script;
    EXPECT_EQ(d.Errors()[0], c.error) << c.script;
    EXPECT_FALSE(d.Finished());
  }
  ui::script::Driver d;
  EXPECT_FALSE(d.Load("ok \"" + std::string(500, 'x') + "\"\n"));
  ASSERT_EQ(d.Errors().size(), 1u);
  EXPECT_EQ(d.Errors()[0], "line 1: unexpected text \"" + std::string(80, 'x') + "...\"");
}

// A transcript quotes a text as a script writes it: the named escapes, and
// every other control byte (DEL too) as \xHH, so none reaches the terminal.
TEST(ScriptGrammar, QuotedTextsHoldNoControlBytes) {
  EXPECT_EQ(ui::script::Quoted(std::string("a\"b\\c\n\r\t\x1B\x7F\0", 11)), "\"a\\\"b\\\\c\\n\\r\\t\\x1B\\x7F\\x00\"");
}

TEST(ScriptGrammar, EveryStepParses) {
  ui::script::Driver d;
  const char* script =
      "# every step once\n"
      "dialog 900\r\n"
      "focus 101\n"
      "click 118   # trailing comment\n"
      "click 109 row 2\n"
      "dblclick 109 row 1\n"
      "dblclick 118\n"
      "select 107 1\n"
      "select 107 \"b\"\n"
      "check 116\n"
      "uncheck 116\n"
      "type 101 \"12,5 \\\"\\x41\\\\\"\n"
      "type \"\xC3\x9C"
      "ber\"\n"
      "key VK_RETURN\n"
      "key 101 VK_OEM_COMMA shift+VK_TAB 0x0d vk_a\n"
      "settext 101 \"\"\n"
      "ok\n"
      "cancel\n"
      "message ok\n"
      "message YES \"Frage?\"\n"
      "file \"C:\\\\ORV\\\\x.tba\"\n"
      "file cancel\n"
      "expect caption \"Formular\"\n"
      "expect 101 text \"12\"\n"
      "expect 101 enabled\n"
      "expect 101 disabled\n"
      "expect 101 visible\n"
      "expect 101 hidden\n"
      "expect 116 checked\n"
      "expect 116 unchecked\n"
      "expect 109 selected -1\n"
      "expect 109 count 3\n"
      "expect 109 row 0 \"a\"\n"
      "expect focus 101\n"
      "expect focus none\n";
  EXPECT_TRUE(d.Load(script)) << d.Report();
  EXPECT_TRUE(d.Errors().empty());
  // Nothing ran: the first step is still waiting.
  EXPECT_EQ(d.Report(), "line 2: expected dialog 900, no dialog is open\n");
}

}  // namespace
