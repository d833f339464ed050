/*
 * Holds the six continents' country lists as fixed arrays and maps between a region code and a
 * list entry. CountriesOf picks a continent's array by its number 1..6. ParseRegionCode checks a
 * "C-NNN" text against that shape and against the array's length, and RegionCode writes a Region
 * back in the same shape. CountryOf chains parsing and lookup to reach the entry itself. All
 * tables are static constants, so every span and pointer handed out stays valid for the whole run
 * and needs no freeing.
 */
#include "countries.h"

#include <cstdio>

namespace vortel {

namespace {

// English display name as stored, code name, Russian name. Index order
// matters: region codes and the club server refer to entries by number.

const Country kEurope[] = {
    {"Unknown", "Unknown", "Неизвестно"},
    {"Russia", "Russia", "Россия"},  // 1
    {"Albania", "Albania", "Албания"},  // 2
    {"Andorra", "Andorra", "Андорра"},  // 3
    {"Austria", "Austria", "Австрия"},  // 4
    {"Belarus", "Belarus", "Беларусь"},  // 5
    {"Belgium", "Belgium", "Бельгия"},  // 6
    {"Bosnia & Herzegovina", "Bosnia_Herz.", "Босния и Герцеговина"},  // 7
    {"Bulgaria", "Bulgaria", "Болгария"},  // 8
    {"Croatia", "Croatia", "Хорватия"},  // 9
    {"Czech Republic", "Czech_Republic", "Чехия"},  // 10
    {"Denmark", "Denmark", "Дания"},  // 11
    {"Estonia", "Estonia", "Эстония"},  // 12
    {"Faroe Islands", "Faroe_Islands", "Фарерские острова"},  // 13
    {"Finland", "Finland", "Финляндия"},  // 14
    {"France", "France", "Франция"},  // 15
    {"Germany", "Germany", "Германия"},  // 16
    {"Gibraltar", "Gibraltar", "Гибралтар"},  // 17
    {"Greece", "Greece", "Греция"},  // 18
    {"Guernsey", "Guernsey", "Гернси"},  // 19
    {"Hungary", "Hungary", "Венгрия"},  // 20
    {"Iceland", "Iceland", "Исландия"},  // 21
    {"Ireland", "Ireland", "Ирландия"},  // 22
    {"Isle of Man", "Isle_of_Man", "Остров Мэн"},  // 23
    {"Italy", "Italy", "Италия"},  // 24
    {"Jersey", "Jersey", "Джерси"},  // 25
    {"Latvia", "Latvia", "Латвия"},  // 26
    {"Liechtenstein", "Liechtenstein", "Лихтенштейн"},  // 27
    {"Lithuania", "Lithuania", "Литва"},  // 28
    {"Luxembourg", "Luxembourg", "Люксембург"},  // 29
    {"Macedonia", "Macedonia", "Македония"},  // 30
    {"Malta", "Malta", "Мальта"},  // 31
    {"Moldova", "Moldova", "Молдова"},  // 32
    {"Monaco", "Monaco", "Монако"},  // 33
    {"Netherlands", "Netherlands", "Нидерланды"},  // 34
    {"Norway", "Norway", "Норвегия"},  // 35
    {"Poland", "Poland", "Польша"},  // 36
    {"Portugal", "Portugal", "Португалия"},  // 37
    {"Romania", "Romania", "Румыния"},  // 38
    {"San Marino", "San_Marino", "Сан-Марино"},  // 39
    {"Serbia-Montenegro", "Serbia-Mont.", "Сербия и Черногория"},  // 40
    {"Slovakia", "Slovakia", "Словакия"},  // 41
    {"Slovenia", "Slovenia", "Словения"},  // 42
    {"Spain", "Spain", "Испания"},  // 43
    {"Sweden", "Sweden", "Швеция"},  // 44
    {"Switzerland", "Switzerland", "Швейцария"},  // 45
    {"Ukraine", "Ukraine", "Украина"},  // 46
    {"Vatican City", "Vatican_City", "Ватикан"},  // 47
    {"United Kingdom", "United_Kingdom", "Великобритания"},  // 48
};

// Continent 2, entries 0..51, so "2-000" through "2-051" parse and "2-052" does not. Inserting a
// country anywhere but the end shifts every later index, and each stored code past it then names a
// different country, so new entries belong at the end.
const Country kAsia[] = {
    {"Unknown", "Unknown", "Неизвестно"},
    {"Afghanistan", "Afghanistan", "Афганистан"},  // 1
    {"Armenia", "Armenia", "Армения"},  // 2
    {"Azerbaijan", "Azerbaijan", "Азербайджан"},  // 3
    {"Bahrain", "Bahrain", "Бахрейн"},  // 4
    {"Bangladesh", "Bangladesh", "Бангладеш"},  // 5
    {"Bhutan", "Bhutan", "Бутан"},  // 6
    {"British Indian Ocean Territory", "B.I.O.T.", "Британская территория в Индийском океане"},  // 7
    {"Brunei", "Brunei", "Бруней"},  // 8
    {"Cambodia", "Cambodia", "Камбоджа"},  // 9
    {"China", "China", "Китай"},  // 10
    {"Cyprus", "Cyprus", "Кипр"},  // 11
    {"East Timor", "East_Timor", "Восточный Тимор"},  // 12
    {"Georgia", "Georgia", "Грузия"},  // 13
    {"Hong Kong", "Hong_Kong", "Гонконг"},  // 14
    {"India", "India", "Индия"},  // 15
    {"Indonesia", "Indonesia", "Индонезия"},  // 16
    {"Iran", "Iran", "Иран"},  // 17
    {"Iraq", "Iraq", "Ирак"},  // 18
    {"Israel", "Israel", "Израиль"},  // 19
    {"Japan", "Japan", "Япония"},  // 20
    {"Jordan", "Jordan", "Иордания"},  // 21
    {"Kazakhstan", "Kazakhstan", "Казахстан"},  // 22
    {"Kuwait", "Kuwait", "Кувейт"},  // 23
    {"Kyrgyzstan", "Kyrgyzstan", "Киргизия"},  // 24
    {"Laos", "Laos", "Лаос"},  // 25
    {"Lebanon", "Lebanon", "Ливан"},  // 26
    {"Macau", "Macau", "Макао"},  // 27
    {"Malaysia", "Malaysia", "Малайзия"},  // 28
    {"Maledives", "Maledives", "Мальдивы"},  // 29
    {"Mongolia", "Mongolia", "Монголия"},  // 30
    {"Myanmar", "Myanmar", "Мьянма"},  // 31
    {"Nepal", "Nepal", "Непал"},  // 32
    {"North Korea", "North_Korea", "Северная Корея"},  // 33
    {"Oman", "Oman", "Оман"},  // 34
    {"Pakistan", "Pakistan", "Пакистан"},  // 35
    {"Philippines", "Philippines", "Филиппины"},  // 36
    {"Qatar", "Qatar", "Катар"},  // 37
    {"Saudi Arabia", "Saudi_Arabia", "Саудовская Аравия"},  // 38
    {"Singapore", "Singapore", "Сингапур"},  // 39
    {"South Korea", "South_Korea", "Южная Корея"},  // 40
    {"Sri-Lanka", "Sri-Lanka", "Шри-Ланка"},  // 41
    {"Syria", "Syria", "Сирия"},  // 42
    {"Taiwan", "Taiwan", "Тайвань"},  // 43
    {"Tajikistan", "Tajikistan", "Таджикистан"},  // 44
    {"Thailand", "Thailand", "Таиланд"},  // 45
    {"Turkey", "Turkey", "Турция"},  // 46
    {"Turkmenistan", "Turkmenistan", "Туркмения"},  // 47
    {"United Arab Emirates", "UAE", "Объединённые Арабские Эмираты"},  // 48
    {"Uzbekistan", "Uzbekistan", "Узбекистан"},  // 49
    {"Vietnam", "Vietnam", "Вьетнам"},  // 50
    {"Yemen", "Yemen", "Йемен"},  // 51
};

// Continent 3, entries 0..35. The code column shortens long names so that none holds a space, as
// "BVI" for the British Virgin Islands and "S.V._Grenadines" for Saint Vincent and the Grenadines.
const Country kNorthAmerica[] = {
    {"Unknown", "Unknown", "Неизвестно"},
    {"Anguilla", "Anguilla", "Ангилья"},  // 1
    {"Antigua and Barbuda", "Antigua-Barbuda", "Антигуа и Барбуда"},  // 2
    {"Aruba", "Aruba", "Аруба"},  // 3
    {"Bahamas", "Bahamas", "Багамы"},  // 4
    {"Barbados", "Barbados", "Барбадос"},  // 5
    {"Belize", "Belize", "Белиз"},  // 6
    {"Bermuda", "Bermuda", "Бермуды"},  // 7
    {"British Virgin Islands", "BVI", "Британские Виргинские острова"},  // 8
    {"Canada", "Canada", "Канада"},  // 9
    {"Cayman Islands", "Cayman_Islands", "Каймановы острова"},  // 10
    {"Costa Rica", "Costa_Rica", "Коста-Рика"},  // 11
    {"Cuba", "Cuba", "Куба"},  // 12
    {"Dominica", "Dominica", "Доминика"},  // 13
    {"Dominican Republic", "Dominican_Rep.", "Доминиканская Республика"},  // 14
    {"El Salvador", "El_Salvador", "Сальвадор"},  // 15
    {"Greenland", "Greenland", "Гренландия"},  // 16
    {"Grenada", "Grenada", "Гренада"},  // 17
    {"Guatemala", "Guatemala", "Гватемала"},  // 18
    {"Haiti", "Haiti", "Гаити"},  // 19
    {"Honduras", "Honduras", "Гондурас"},  // 20
    {"Jamaica", "Jamaica", "Ямайка"},  // 21
    {"Martinique", "Martinique", "Мартиника"},  // 22
    {"Mexico", "Mexico", "Мексика"},  // 23
    {"Montserrat", "Montserrat", "Монтсеррат"},  // 24
    {"Nicaragua", "Nicaragua", "Никарагуа"},  // 25
    {"Panama", "Panama", "Панама"},  // 26
    {"Puerto Rico", "Puerto_Rico", "Пуэрто-Рико"},  // 27
    {"Saint Kitts and Nevis", "Saint_Kitts_N.", "Сент-Китс и Невис"},  // 28
    {"Saint Lucia", "Saint_Lucia", "Сент-Люсия"},  // 29
    {"Saint Pierre and Miquelon", "Saint_Pierre_M.", "Сен-Пьер и Микелон"},  // 30
    {"Saint Vincent and the Grenadines", "S.V._Grenadines", "Сент-Винсент и Гренадины"},  // 31
    {"Trinidad and Tobago", "Trinidad_Tobago", "Тринидад и Тобаго"},  // 32
    {"Turks and Caicos Islands", "Turks_Caicos_I.", "Тёркс и Кайкос"},  // 33
    {"USA", "USA", "США"},  // 34
    {"Virgin Islands", "Virgin_Islands", "Виргинские острова"},  // 35
};

// Continent 4, entries 0..14, the shortest list. "Equador", "Paraquay" and "Uruquay" are the
// stored spellings, used alike as English display name and as code name.
const Country kSouthAmerica[] = {
    {"Unknown", "Unknown", "Неизвестно"},
    {"Argentina", "Argentina", "Аргентина"},  // 1
    {"Bolivia", "Bolivia", "Боливия"},  // 2
    {"Brazil", "Brazil", "Бразилия"},  // 3
    {"Chile", "Chile", "Чили"},  // 4
    {"Colombia", "Colombia", "Колумбия"},  // 5
    {"Equador", "Equador", "Эквадор"},  // 6
    {"Falkland Islands", "Falkland_Isl.", "Фолклендские острова"},  // 7
    {"Guyana", "Guyana", "Гайана"},  // 8
    {"Paraquay", "Paraquay", "Парагвай"},  // 9
    {"Peru", "Peru", "Перу"},  // 10
    {"South Georgia", "South_Georgia", "Южная Георгия"},  // 11
    {"Suriname", "Suriname", "Суринам"},  // 12
    {"Uruquay", "Uruquay", "Уругвай"},  // 13
    {"Venezuela", "Venezuela", "Венесуэла"},  // 14
};

// Continent 5, entries 0..23. For example, the code "5-011" resolves to New Zealand, and "5-024"
// is rejected by ParseRegionCode because the list has only 24 entries.
const Country kOceania[] = {
    {"Unknown", "Unknown", "Неизвестно"},
    {"American Samoa", "American_Samoa", "Американское Самоа"},  // 1
    {"Australia", "Australia", "Австралия"},  // 2
    {"Cook Islands", "Cook_Islands", "Острова Кука"},  // 3
    {"Fiji", "Fiji", "Фиджи"},  // 4
    {"French Polynesia", "Fr._Polynesia", "Французская Полинезия"},  // 5
    {"Guam", "Guam", "Гуам"},  // 6
    {"Kiribati", "Kiribati", "Кирибати"},  // 7
    {"Marshall Islands", "Marshall_Isl.", "Маршалловы Острова"},  // 8
    {"Micronesia", "Micronesia", "Микронезия"},  // 9
    {"Nauru", "Nauru", "Науру"},  // 10
    {"New Zealand", "New_Zealand", "Новая Зеландия"},  // 11
    {"Niue", "Niue", "Ниуэ"},  // 12
    {"Norfolk Island", "Norfolk_Island", "Остров Норфолк"},  // 13
    {"Northern Mariana Islands", "N._Mariana_Isl.", "Северные Марианские острова"},  // 14
    {"Palau", "Palau", "Палау"},  // 15
    {"Papua New Guinea", "Papua_New_G.", "Папуа — Новая Гвинея"},  // 16
    {"Pitcairn Islands", "Pitcairn_Isl.", "Острова Питкэрн"},  // 17
    {"Samoa", "Samoa", "Самоа"},  // 18
    {"Solomon Islands", "Solomon_Islands", "Соломоновы Острова"},  // 19
    {"Tonga", "Tonga", "Тонга"},  // 20
    {"Tuvalu", "Tuvalu", "Тувалу"},  // 21
    {"Vanuatu", "Vanuatu", "Вануату"},  // 22
    {"Wallis and Futuna", "Wallis-Futuna", "Уоллис и Футуна"},  // 23
};

// Continent 6, the longest list, entries 0..54. Here the English display name and the code name
// can differ widely, as "Ivory Coast (Cote Divoire)" against "Cote_Divoire", so a name comparison
// has to use the intended column.
const Country kAfrica[] = {
    {"Unknown", "Unknown", "Неизвестно"},
    {"Algeria", "Algeria", "Алжир"},  // 1
    {"Angola", "Angola", "Ангола"},  // 2
    {"Benin", "Benin", "Бенин"},  // 3
    {"Botswana", "Botswana", "Ботсвана"},  // 4
    {"Burkina Faso", "Burkina_Faso", "Буркина-Фасо"},  // 5
    {"Burundi", "Burundi", "Бурунди"},  // 6
    {"Cameroon", "Cameroon", "Камерун"},  // 7
    {"Cape Verde", "Cape_Verde", "Кабо-Верде"},  // 8
    {"Central African Republic", "CAR", "Центральноафриканская Республика"},  // 9
    {"Chad", "Chad", "Чад"},  // 10
    {"Comoros", "Comoros", "Коморы"},  // 11
    {"Congo Republic", "Congo_Republic", "Республика Конго"},  // 12
    {"Congo Democratic Republic", "Congo_DR", "Демократическая Республика Конго"},  // 13
    {"Djibouti", "Djibouti", "Джибути"},  // 14
    {"Egypt", "Egypt", "Египет"},  // 15
    {"Equatorial Guinea", "Eq._Guinea", "Экваториальная Гвинея"},  // 16
    {"Eritrea", "Eritrea", "Эритрея"},  // 17
    {"Ethiopia", "Ethiopia", "Эфиопия"},  // 18
    {"Gabon", "Gabon", "Габон"},  // 19
    {"Gambia", "Gambia", "Гамбия"},  // 20
    {"Ghana", "Ghana", "Гана"},  // 21
    {"Guinea", "Guinea", "Гвинея"},  // 22
    {"Guinea-Bissau", "Guinea-Bissau", "Гвинея-Бисау"},  // 23
    {"Ivory Coast (Cote Divoire)", "Cote_Divoire", "Кот-д'Ивуар"},  // 24
    {"Kenya", "Kenya", "Кения"},  // 25
    {"Lesotho", "Lesotho", "Лесото"},  // 26
    {"Liberia", "Liberia", "Либерия"},  // 27
    {"Libya", "Libya", "Ливия"},  // 28
    {"Madagascar", "Madagascar", "Мадагаскар"},  // 29
    {"Malawi", "Malawi", "Малави"},  // 30
    {"Mali", "Mali", "Мали"},  // 31
    {"Mauretania", "Mauretania", "Мавритания"},  // 32
    {"Mauritius", "Mauritius", "Маврикий"},  // 33
    {"Morocco", "Morocco", "Марокко"},  // 34
    {"Mozambique", "Mozambique", "Мозамбик"},  // 35
    {"Namibia", "Namibia", "Намибия"},  // 36
    {"Niger", "Niger", "Нигер"},  // 37
    {"Nigeria", "Nigeria", "Нигерия"},  // 38
    {"Rwanda", "Rwanda", "Руанда"},  // 39
    {"Saint Helena", "Saint_Helena", "Остров Святой Елены"},  // 40
    {"Sao Tome and Principe", "Sao_Tome_Pr.", "Сан-Томе и Принсипи"},  // 41
    {"Senegal", "Senegal", "Сенегал"},  // 42
    {"Seychelles", "Seychelles", "Сейшельские Острова"},  // 43
    {"Sierra Leone", "Sierra_Leone", "Сьерра-Леоне"},  // 44
    {"Somalia", "Somalia", "Сомали"},  // 45
    {"South Africa", "South_Africa", "Южно-Африканская Республика"},  // 46
    {"Sudan", "Sudan", "Судан"},  // 47
    {"Swaziland", "Swaziland", "Свазиленд"},  // 48
    {"Tanzania", "Tanzania", "Танзания"},  // 49
    {"Togo", "Togo", "Того"},  // 50
    {"Tunisia", "Tunisia", "Тунис"},  // 51
    {"Uganda", "Uganda", "Уганда"},  // 52
    {"Zambia", "Zambia", "Замбия"},  // 53
    {"Zimbabwe", "Zimbabwe", "Зимбабве"},  // 54
};

}  // namespace

// Returns the continent's whole array, entry 0 included, as a span over static storage. The
// array-to-span conversion takes its length from the array itself, so adding an entry needs no
// separate count kept in step. Any number outside 1..6, such as 0 or 7, yields an empty span, a
// list with no valid index.
std::span<const Country> CountriesOf(int continent) {
  // The case numbers are the continent digits of a region code, which is why ParseRegionCode
  // admits only '1'..'6' as the first character.
  switch (continent) {
    case 1: return kEurope;
    case 2: return kAsia;
    case 3: return kNorthAmerica;
    case 4: return kSouthAmerica;
    case 5: return kOceania;
    case 6: return kAfrica;
    default: return {};
  }
}

// Accepts exactly five characters: a continent digit '1'..'6', a dash and three decimal digits.
// The digits are read as a number with their leading zeros, so "1-007" gives index 7 and "1-7" is
// rejected for its length. The index must then be below the continent's entry count. Index 0, the
// "Unknown" entry, is a valid result.
std::optional<Region> ParseRegionCode(std::string_view code) {
  // The length test comes first, so the subscripts code[0] and code[1] never read past a shorter
  // view.
  if (code.size() != 5 || code[0] < '1' || code[0] > '6' || code[1] != '-') return std::nullopt;
  int index = 0;
  // After the length check, substr(2) holds exactly three characters, so the index stays within
  // 0..999 and cannot overflow int.
  for (char c : code.substr(2)) {
    if (c < '0' || c > '9') return std::nullopt;
    // Decimal accumulation: for "2-051" the index goes 0, 5, 51.
    index = index * 10 + (c - '0');
  }
  // The first character was already limited to '1'..'6', so continent is 1..6 and CountriesOf
  // returns a non-empty list.
  const int continent = code[0] - '0';
  // Bounds the index by the actual table length, which is what lets CountryOf subscript the array
  // without a further check. For Europe's 49 entries, "1-048" passes and "1-049" fails.
  if (index >= static_cast<int>(CountriesOf(continent).size())) return std::nullopt;
  return Region{continent, index};
}

// Writes the continent, a dash and the index padded with zeros to three digits, so {4, 7} becomes
// "4-007". Only a Region with continent 1..6 and index 0..999 gives the five-character form that
// ParseRegionCode reads back; the values themselves are not checked here.
std::string RegionCode(Region region) {
  char text[16];
  // snprintf writes at most sizeof text bytes including the terminator, so text is always a
  // terminated string whatever the values.
  std::snprintf(text, sizeof text, "%d-%03d", region.continent, region.index);
  // The char array converts to std::string up to its terminator, copying the text out before the
  // local buffer goes away.
  return text;
}

// Parses the code and, when it is valid, returns the address of that entry in the static table;
// the pointer needs no freeing. "6-046" gives South Africa's entry, while "6-55" or "7-001" gives
// nullptr.
const Country* CountryOf(std::string_view regionCode) {
  const std::optional<Region> region = ParseRegionCode(regionCode);
  // ParseRegionCode has already ensured the index is below the span's size, so the subscript stays
  // inside the array; the cast only converts the index to the span's size type.
  return region ? &CountriesOf(region->continent)[static_cast<size_t>(region->index)] : nullptr;
}

}  // namespace vortel
