// The lamps of the account window's fields and its two account buttons.

#include <gtest/gtest.h>

#include "account_fields.h"

using namespace vortel::online;

// By these cases, 1 refuses the text for its length or a character, 2 accepts it with a Cyrillic
// letter, and 3 accepts it with only Latin letters, digits and the listed punctuation. Lengths
// count characters, not bytes: nick 2 to 12, city up to 15, password 4 to 12, email up to 30.
// Broken or overlong UTF-8 is refused, and so is '+' in an email.
TEST(AccountFields, ClassOfEachField) {
  const struct {
    FieldKind kind;
    const char* text;
    int expected;
  } cases[] = {
      {FieldKind::kNick, "", 1},
      {FieldKind::kNick, "A", 1},
      {FieldKind::kNick, "Я", 1},                // one character in two bytes
      {FieldKind::kNick, "Al", 3},
      {FieldKind::kNick, "Player_12345", 3},     // 12
      {FieldKind::kNick, "Player_123456", 1},    // 13
      {FieldKind::kNick, "Ёжик_и_Ёлка1", 2},     // 12 characters, 22 bytes
      {FieldKind::kNick, "Ёжик_и_Ёлка12", 1},
      {FieldKind::kNick, "Vasya Pupkin", 1},     // a space is not allowed
      {FieldKind::kNick, "Vasya#1", 1},
      {FieldKind::kNick, "Ivan$", 1},
      {FieldKind::kNick, "Zoë", 1},              // Latin-1 letters are not Latin here
      {FieldKind::kNick, "Їжак", 1},             // Ukrainian Ї is outside the set
      {FieldKind::kNick, "Ab\xD0", 1},           // broken UTF-8
      {FieldKind::kNick, "A\xC1\x81", 1},        // overlong "A"
      {FieldKind::kNick, "!(),-.@_", 3},
      {FieldKind::kNick, "Ann!Мари", 2},
      {FieldKind::kCity, "Saint-Petersbur", 3},  // 15
      {FieldKind::kCity, "Saint-Petersburg", 1}, // 16
      {FieldKind::kCity, "Санкт-Петербург", 2},  // 15 characters, 29 bytes
      {FieldKind::kCity, "Ст", 2},
      {FieldKind::kCity, "ёлки", 2},
      {FieldKind::kPassword, "abc", 1},
      {FieldKind::kPassword, "abcd", 3},
      {FieldKind::kPassword, "abcdefghijkl", 3},
      {FieldKind::kPassword, "abcdefghijklm", 1},
      {FieldKind::kPassword, "пароль", 2},
      {FieldKind::kEmail, "a@b.c", 3},
      {FieldKind::kEmail, "abcdefghij@abcdefghij.abcdefgh", 3},   // 30
      {FieldKind::kEmail, "abcdefghij@abcdefghij.abcdefghi", 1},  // 31
      {FieldKind::kEmail, "ivan+1@mail.ru", 1},
      {FieldKind::kEmail, "иван@почта.рф", 2},
  };
  for (const auto& c : cases) EXPECT_EQ(FieldClass(c.kind, c.text), c.expected) << c.text;
}

// Creating an account needs to be logged out, a nick and city of class 2 or 3, and a password and
// email of class 3 exactly.
TEST(AccountFields, CreateAccountWantsLatinPasswordAndEmail) {
  const struct {
    bool loggedIn;
    int nick, city, password, email;
    bool expected;
  } cases[] = {
      {false, 3, 3, 3, 3, true},  {false, 2, 2, 3, 3, true},  {true, 3, 3, 3, 3, false},
      {false, 1, 3, 3, 3, false}, {false, 3, 1, 3, 3, false}, {false, 3, 3, 2, 3, false},
      {false, 3, 3, 3, 2, false}, {false, 3, 3, 1, 3, false}, {false, 3, 3, 3, 1, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CreateAccountEnabled(c.loggedIn, c.nick, c.city, c.password, c.email), c.expected)
        << c.loggedIn << c.nick << c.city << c.password << c.email;
}

// Logged out, login needs a nick of class 2 or 3 and a class-3 password. Logged in, the button
// stays enabled whatever the fields hold.
TEST(AccountFields, LoginWantsANickAndALatinPasswordSignOutAlwaysWorks) {
  const struct {
    bool loggedIn;
    int nick, password;
    bool expected;
  } cases[] = {
      {false, 3, 3, true}, {false, 2, 3, true}, {false, 1, 3, false}, {false, 3, 2, false},
      {false, 3, 1, false}, {true, 1, 1, true}, {true, 2, 2, true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(LoginEnabled(c.loggedIn, c.nick, c.password), c.expected) << c.loggedIn << c.nick << c.password;
}
