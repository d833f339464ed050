/*
 * Constant tables for choosing the computer's lead. The honour rules are triples of bit masks: the
 * honours held, the honours already played, and the honour to lead. Each sure holding is one or
 * two plain-suit cards plus the ranks that must already be gone for the top card to win. The
 * arrays are file-local and reach callers only as read-only spans from the three accessors at the
 * end.
 */
#include "lead_tables.h"

namespace vortel::ai {

namespace {

// A row matches when its held bits are all in the hand's honours and its played bits are all among
// the played honours. Since extra honours may be held, rows needing more come first and the first
// match wins. Example: holding Q, K and A with the J played, rows 1 to 13 fail (each needs the ten
// or the jack held), and row 14 leads the ace.
constexpr HonourRule kHonourRules[] = {
    // held                          played                        lead
    {kT10 | kTQ | kTK | kTA | kTJ, 0,                             kT10},  // 1
    {kTQ | kTK | kTA | kTJ,        0,                             kTJ},   // 2
    {kT10 | kTK | kTA | kTJ,       0,                             kTJ},   // 3
    {kT10 | kTQ | kTA | kTJ,       0,                             kTJ},   // 4
    {kT10 | kTQ | kTK | kTJ,       kTA,                           kTJ},   // 5
    {kT10 | kTQ | kTK | kTA,       kTJ,                           kT10},  // 6
    {kT10 | kTQ | kTK,             kTA | kTJ,                     kT10},  // 7
    {kT10 | kTQ | kTA,             kTK | kTJ,                     kT10},  // 8
    {kT10 | kTQ | kTJ,             kTA | kTK,                     kTJ},   // 9
    {kT10 | kTK | kTA,             kTJ,                           kTA},   // 10
    {kT10 | kTK | kTJ,             kTA,                           kTJ},   // 11
    {kT10 | kTA | kTJ,             kTQ,                           kTJ},   // 12
    {kT10 | kTA | kTJ,             kTK,                           kTJ},   // 13
    {kTQ | kTK | kTA,              kTJ,                           kTA},   // 14
    {kTQ | kTK | kTJ,              kTA,                           kTJ},   // 15
    {kTK | kTA | kTJ,              0,                             kTJ},   // 16
    {kT10 | kTQ,                   kTK | kTA | kTJ,               kT10},  // 17
    {kT10 | kTK,                   kTQ | kTA | kTJ,               kT10},  // 18
    {kT10 | kTA,                   kTQ | kTK | kTJ,               kT10},  // 19
    {kT10 | kTJ,                   kTQ | kTK | kTA,               kT10},  // 20
    {kTQ | kTK,                    kTA | kTJ,                     kTK},   // 21
    {kTQ | kTA,                    kTK | kTJ,                     kTQ},   // 22
    {kTQ | kTJ,                    kTK | kTA,                     kTJ},   // 23
    {kTK | kTA,                    kTJ,                           kTK},   // 24
    {kTK | kTJ,                    kTA,                           kTJ},   // 25
    {kTA | kTJ,                    0,                             kTJ},   // 26
    {kT10,                         kTQ | kTK | kTA | kTJ,         kT10},  // 27
    {kTQ,                          kTK | kTA | kTJ,               kTQ},   // 28
    {kTK,                          kT10 | kTQ | kTA | kTJ,        kTK},   // 29
    {kTA,                          kT10 | kTQ | kTK | kTJ,        kTA},   // 30
    {kTJ,                          kT10 | kTQ | kTK | kTA,        kTJ},   // 31
};

using namespace rank;

// A single card is sure once every higher rank is gone; a lone nine needs ace, king, queen, jack
// and ten played. The ace's list is empty, so mustBePlayed starts with 0. The seven's seven ranks
// plus the zero filled in by aggregate initialisation just fill the 8 chars.
const SureHolding kSingles[] = {
    {kAce, 0, {}},
    {kKing, 0, {kAce}},
    {kQueen, 0, {kAce, kKing}},
    {kJack, 0, {kAce, kKing, kQueen}},
    {kTen, 0, {kAce, kKing, kQueen, kJack}},
    {kNine, 0, {kAce, kKing, kQueen, kJack, kTen}},
    {kEight, 0, {kAce, kKing, kQueen, kJack, kTen, kNine}},
    {kSeven, 0, {kAce, kKing, kQueen, kJack, kTen, kNine, kEight}},
};

// High card first. The ranks that must be played are every rank above the low card except the high
// card itself: king-ten needs ace, queen and jack gone. Ace-king needs nothing.
const SureHolding kDoubletons[] = {
    {kAce, kKing, {}},
    {kAce, kQueen, {kKing}},
    {kAce, kJack, {kKing, kQueen}},
    {kAce, kTen, {kKing, kQueen, kJack}},
    {kAce, kNine, {kKing, kQueen, kJack, kTen}},
    {kAce, kEight, {kKing, kQueen, kJack, kTen, kNine}},
    {kKing, kQueen, {kAce}},
    {kKing, kJack, {kAce, kQueen}},
    {kKing, kTen, {kAce, kQueen, kJack}},
    {kKing, kNine, {kAce, kQueen, kJack, kTen}},
    {kKing, kEight, {kAce, kQueen, kJack, kTen, kNine}},
    {kQueen, kJack, {kAce, kKing}},
    {kQueen, kTen, {kAce, kKing, kJack}},
    {kQueen, kNine, {kAce, kKing, kJack, kTen}},
    {kQueen, kEight, {kAce, kKing, kJack, kTen, kNine}},
    {kJack, kTen, {kAce, kKing, kQueen}},
    {kJack, kNine, {kAce, kKing, kQueen, kTen}},
    {kJack, kEight, {kAce, kKing, kQueen, kTen, kNine}},
    {kTen, kNine, {kAce, kKing, kQueen, kJack}},
    {kTen, kEight, {kAce, kKing, kQueen, kJack, kNine}},
};

}  // namespace

// Each span covers a whole static array (31, 8 and 20 rows) and stays valid for the life of the
// program.
std::span<const HonourRule> HonourRules() { return kHonourRules; }
std::span<const SureHolding> SureSingles() { return kSingles; }
std::span<const SureHolding> SureDoubletons() { return kDoubletons; }

}  // namespace vortel::ai
