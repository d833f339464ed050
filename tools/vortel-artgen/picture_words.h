#pragma once
// The few words that are painted into pictures, per image language code.

#include <QString>
#include <string_view>

namespace artgen {

enum class Word {
  CardGame, EliteClub, NetworkClub, Options, Speed, Passport, EndOfGame, History, MyAccount, MyResults, Chat,
};

// The word in the language of an image code ("Eng", "Rus", ...).
QString PictureWord(Word word, std::string_view code);
// A font family that has the language's letters.
QString FamilyFor(std::string_view code, bool serif = true);

}  // namespace artgen
