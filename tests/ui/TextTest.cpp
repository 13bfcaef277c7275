/*
 * Checks text on its way from the table to the screen: tags become symbols, symbols become letters
 * with a place and a size inside a box, and a label picks its text by key and language. Expected
 * values are written as short strings, so that a failing case can be read at once.
 */
#include "InterfaceTest.h"
#include "engine/ui/Label.h"

using testing::HasSubstr;
using TextTest = InterfaceTest;

namespace {

/// The symbols spelt out: a picture is @, a size follows in brackets, and what has a colour is followed by *.
std::string Spell(std::string_view text) {
    std::vector<TextSymbol> symbols;
    ParseRichText(text, symbols);
    std::string spelt;
    for (const TextSymbol& symbol : symbols) {
        // The cast keeps only the low byte of a character, so the cases must expect plain ASCII.
        spelt += symbol.sprite ? '@' : static_cast<char>(symbol.character);
        if (symbol.size) spelt += fmt::format("({})", *symbol.size);
        if (symbol.color) spelt += '*';
    }
    return spelt;
}

}  // namespace

TEST_F(TextTest, TagsHoldUntilClosedAndAnythingElseIsText) {
    // An inner tag gives way to the outer one when it closes: after </size> the letter c is back
    // at 3, and d has no size. In the last case 0xEB announces three bytes of UTF-8 but only two
    // follow, and the broken rest becomes one question mark.
    const std::pair<const char*, const char*> cases[] = {
        {"<size=6.4><color=#FFFFFF>-1<sprite=1>", "-(6.4)*1(6.4)*@(6.4)*"},
        {"<size=3>a<size=4>b</size>c</size>d</size>", "a(3)b(4)c(3)d"},
        {"<color=#ff0000>a</color>b", "a*b"},
        {"1 < 2 <sprite=0> <b> <sprite=99> <size=x> <", "1 < 2 @ <b> <sprite=99> <size=x> <"},
        {"a\xeb\xa0", "a?"},
    };
    for (const auto& [text, spelt] : cases) EXPECT_EQ(Spell(text), spelt);
}

TEST_F(TextTest, EveryTextOfTheTableCanBeDrawnAndStaysInsideABox) {
    const Rect area = Rect::Around({}, {300, 80});
    TextBlock block;
    for (const char* language : Localization::LANGUAGES) {
        Localization::SetLanguage(language);
        for (const std::string& key : Localization::AllKeys()) {
            EXPECT_EQ(font.Missing(Localization::Text(key)), U"") << key << " in " << language;
            block.Set(Localization::Text(key), {.size = 40, .area = area});
            for (const auto& [symbol, pen, size] : block.Letters()) {
                // A picture is as wide as the letter size, and a character takes its advance times
                // that size. Both the pen and a point half a size above the letter's far end are
                // checked, the latter with 2 units to spare.
                const float width = symbol->sprite ? size : size * font.Advance(symbol->character, 0);
                ASSERT_TRUE(area.Contains(pen) && area.Grown(2).Contains(pen + Vec2{width, size / 2})) << key;
            }
        }
    }
    // Line breaks and pictures need no glyph, so only the emoji is reported.
    EXPECT_EQ(font.Missing("a\n<sprite=0>\U0001F600"), U"\U0001F600");
}

TEST_F(TextTest, TextWrapsBeforeItShrinks) {
    const auto set = [](const char* text, Vec2 room) {
        TextBlock block;
        block.Set(text, {.size = 40, .area = Rect::Around({}, room)});
        // First and last letter on different heights mean more than one line. The text must have
        // letters, as front() and back() need them.
        const bool isWrapped = block.Letters().front().pen.y != block.Letters().back().pen.y;
        return std::string(isWrapped ? "wrapped" : "one line") + (block.Scale() < 1 ? ", shrunk" : "");
    };
    EXPECT_EQ(set("Play again", {300, 100}), "one line");
    EXPECT_EQ(set("Play again", {150, 100}), "wrapped");
    // Two lines of size 40 do not fit into a height of 40, so the text shrinks on one line. The
    // next case has no space to break at, and in the last one the empty line counts too: three
    // lines need at least 120 of the 100.
    EXPECT_EQ(set("Play again", {150, 40}), "one line, shrunk");
    EXPECT_EQ(set("Playagain", {150, 100}), "one line, shrunk");
    EXPECT_EQ(set("Play\n\nagain", {300, 100}), "wrapped, shrunk");
}

TEST_F(TextTest, ALabelFollowsTheLanguageUntilItIsGivenAText) {
    Show("[{name: Level, Label: {key: Common/LevelText}}]");
    Label& label = *At("Level").Get<Label>();
    int changes = 0;
    const Subscription counting = Localization::LanguageChanged().Subscribe([&] { ++changes; });

    EXPECT_EQ(label.Block().Letters()[0].symbol->character, U'L');
    Localization::SetLanguage("kr");
    EXPECT_EQ(label.Block().Letters()[0].symbol->character, U'레');
    label.SetText("");
    EXPECT_TRUE(label.Block().Letters().empty());
    // An unknown language still counts as a change, hence the 2 below, and the table then answers
    // in English. The label keeps its empty text, because SetText has cut it off from its key.
    Localization::SetLanguage("no such language");
    EXPECT_EQ(label.Text(), "");
    EXPECT_EQ(Localization::Text("/Common/LevelText"), "Level");
    EXPECT_EQ(changes, 2);
}

TEST_F(TextTest, FaultsOfTheTableNameTheirPlace) {
    overlay.Write("text/Short.yaml", "A: {en: a, kr: b, vi: c}\nB: {en: a, kr: b}");
    // The comma is not quoted, so YAML reads "done" as a key of its own beside "en".
    overlay.Write("text/Comma.yaml", "A: {en: Well, done, kr: b, vi: c}");
    EXPECT_THAT(ErrorOf("Label: {key: /Common/Nope}"), HasSubstr(R"(test.yaml:1: unknown text key "/Common/Nope")"));
    // A is complete, yet asking for it reports B: the whole table is checked, not just the key in
    // question.
    EXPECT_THAT(ErrorOf("Label: {key: /Short/A}"), HasSubstr(R"(Short.yaml:2: "B" has no text in "vi")"));
    EXPECT_THAT(ErrorOf("Label: {key: /Comma/A}"), HasSubstr(R"(unknown language "done")"));
}
