/*
 * Types into text inputs through the driver's events and compares what an input holds with what it
 * shows. The two differ while a word is being composed and while the input is masked. Text and
 * keys carry no target: they go to the input with the focus, which input() gives to the one it has
 * just made.
 */
#include "common/Utf8.h"
#include "support/ScreenDriver.h"
#include "ui/TextInput.h"

namespace palace {
namespace {

class TextInputTest : public ScreenTest {
protected:
    TextInput& input(InputStyle style = {}) {
        TextInput& made = screens.canvas().root().add<TextInput>(Vec2{300, 40}, std::move(style));
        made.setPosition({500, 300});
        made.focus();
        return made;
    }
};

TEST_F(TextInputTest, EditsWholeCharactersAtTheCaret) {
    TextInput& name = input();
    type("宫女");
    key(KeyCode::backspace);
    EXPECT_EQ(name.text(), "宫");
    key(KeyCode::home);
    type("小");
    key(KeyCode::end);
    type("娥");
    // The caret goes back before 娥, and erase takes the character after the caret, where backspace
    // takes the one before it.
    key(KeyCode::left);
    key(KeyCode::erase);
    EXPECT_EQ(name.text(), "小宫");
    key(KeyCode::left);
    key(KeyCode::right);
    // Left and right cancel out, so the flower joins at the end, as one character of four bytes in
    // UTF-8.
    type("🌸");
    EXPECT_EQ(name.text(), "小宫🌸");
}

TEST_F(TextInputTest, DropsControlCharactersAndWhatPassesTheLength) {
    TextInput& name = input({.maxLength = 4});
    // The tab and the \x01 use up none of the length: L, i, u and the space make four, and Qing is
    // cut off.
    type("Li\tu\x01 Qing");
    EXPECT_EQ(name.text(), "Liu ");
    name.setText("a\nb\rc");
    EXPECT_EQ(name.text(), "abc");
}

TEST_F(TextInputTest, ShowsAComposedWordAtTheCaretUntilItIsTyped) {
    TextInput& name = input();
    type("林");
    screens.handle(CompositionEvent{"dai yu"});
    EXPECT_EQ(name.text(), "林");
    EXPECT_EQ(name.shownText(), "林dai yu");
    key(KeyCode::backspace);  // the input method's to handle
    EXPECT_EQ(name.text(), "林");
    screens.handle(CompositionEvent{""});
    type("黛玉");
    EXPECT_EQ(name.text(), "林黛玉");
    EXPECT_EQ(name.shownText(), "林黛玉");
}

TEST_F(TextInputTest, AMaskedInputShowsADotForEachCharacter) {
    TextInput& password = input({.masked = true});
    type("春眠secret");
    EXPECT_EQ(password.text(), "春眠secret");
    EXPECT_EQ(password.shownText().find("secret"), std::string::npos);
    // The text has 2 + 6 = 8 characters but 12 bytes, so a dot for each byte would fail here.
    EXPECT_EQ(characterCount(password.shownText()), 8u);
    password.setMasked(false);
    EXPECT_EQ(password.shownText(), "春眠secret");
}

TEST_F(TextInputTest, EnterSubmitsAndTabMovesToTheNextInput) {
    TextInput& first = input();
    TextInput& second = input();
    // Making the second input took the focus away from the first.
    first.focus();
    int submitted = 0;
    first.onSubmit([&] { ++submitted; });
    key(KeyCode::enter);
    EXPECT_EQ(submitted, 1);
    key(KeyCode::tab);
    EXPECT_TRUE(second.focused());
    type("x");
    EXPECT_EQ(first.text(), "");
    EXPECT_EQ(second.text(), "x");
}

}  // namespace
}  // namespace palace
