/*
 * Holds the desk calendar's holiday table and turns each row into a date for a given year. kNames
 * gives each holiday's name in ten languages, one row per Name value. kHolidays lists the rows
 * grouped by holiday kind, built by small factory functions that fill Holiday's shared fields in a
 * different way for each HolidayRule. Holiday::In reads those fields by rule: it calls the Easter
 * functions for movable feasts and does weekday arithmetic on QDate for the others. HolidayNames
 * and HolidayTable return both tables by reference, for the pages to match and label.
 */
#include "calendar_holidays.h"

#include "calendar_dates.h"

namespace vortel::table {

namespace {

// Rows of the name table.
enum Name : int {
  // The enumerators are the row indices of kNames, so they must stay in the order of its rows:
  // kNewYear is 0, so Holiday::name 0 picks the first row, and a value inserted here without a
  // matching row there shifts every later name.
  kNewYear,
  kGoodFriday,
  kEasterMonday,
  kEarlyMay,
  kSpringBank,
  kSummerBank,
  kStGeorge,
  kGuyFawkes,
  kChristmas,
  kBoxingDay,
  // Kept apart from kBoxingDay although both fall on 26 December: PlanCalendarPages merges rows
  // only by name, so the UK and Germany rows give two separate pages that day.
  kStStephen,
  kDefender,
  kWomensDay,
  kCosmonautics,
  // A separate row from kLabour, so Russia's 1 May makes its own page while Germany, France and
  // Spain share the kLabour page.
  kSpringLabour,
  kVictory,
  kRussiaDay,
  kUnity,
  kKnowledge,
  // Shared by rows under two rules: the 1 May fixed rows and the USA's first Monday of September,
  // so one name can land on different dates for different kinds.
  kLabour,
  kAscension,
  kWhitMonday,
  kGermanUnity,
  kVeDay,
  kBastille,
  kAssumption,
  kAllSaints,
  kArmistice,
  kEpiphany,
  kSpainDay,
  kConstitution,
  kImmaculate,
  kKingDay,
  kPresidents,
  kMemorial,
  kJuneteenth,
  kIndependence,
  kColumbus,
  kVeterans,
  kThanksgiving,
  kTheophany,
  // Used by both the Orthodox and the Catholic kinds; the two merge into one page only in years
  // where both Easters fall on the same Sunday.
  kEaster,
  kTrinity,
  kPalmSunday,
  kAnnunciation,
  kTransfiguration,
  kPentecost,
  kCorpusChristi,
  // Last row; HolidayNames().at(name) in the pages throws for any name value past it.
  kAshWednesday,
};

// English, Russian, German, French, Spanish, Chinese, Italian, Czech, Japanese, Korean.
const std::vector<HolidayName> kNames = {
    {"New Year's Day", "Новый год", "Neujahr", "Jour de l'An", "Año Nuevo", "元旦", "Capodanno", "Nový rok", "元日", "새해 첫날"},
    {"Good Friday", "Страстная пятница", "Karfreitag", "Vendredi saint", "Viernes Santo", "耶稣受难日", "Venerdì santo", "Velký pátek", "聖金曜日", "성금요일"},
    {"Easter Monday", "Пасхальный понедельник", "Ostermontag", "Lundi de Pâques", "Lunes de Pascua", "复活节星期一", "Lunedì dell'Angelo", "Velikonoční pondělí", "イースターマンデー", "부활절 월요일"},
    {"Early May Bank Holiday", "Майский банковский выходной", "Bankfeiertag Anfang Mai", "Jour férié de début mai", "Festivo bancario de mayo", "五月初银行假日", "Festività bancaria di maggio", "Májový bankovní svátek", "アーリー・メイ・バンクホリデー", "5월 초 뱅크 홀리데이"},
    {"Spring Bank Holiday", "Весенний банковский выходной", "Frühlings-Bankfeiertag", "Jour férié de printemps", "Festivo bancario de primavera", "春季银行假日", "Festività bancaria di primavera", "Jarní bankovní svátek", "スプリング・バンクホリデー", "봄 뱅크 홀리데이"},
    {"Summer Bank Holiday", "Летний банковский выходной", "Sommer-Bankfeiertag", "Jour férié d'été", "Festivo bancario de verano", "夏季银行假日", "Festività bancaria estiva", "Letní bankovní svátek", "サマー・バンクホリデー", "여름 뱅크 홀리데이"},
    {"St George's Day", "День святого Георгия", "Georgstag", "Saint-Georges", "Día de San Jorge", "圣乔治节", "San Giorgio", "Den svatého Jiří", "聖ジョージの日", "성 조지의 날"},
    {"Guy Fawkes Night", "Ночь Гая Фокса", "Guy-Fawkes-Nacht", "Nuit de Guy Fawkes", "Noche de Guy Fawkes", "盖伊·福克斯之夜", "Notte di Guy Fawkes", "Noc Guye Fawkese", "ガイ・フォークス・ナイト", "가이 포크스의 밤"},
    {"Christmas", "Рождество", "Weihnachten", "Noël", "Navidad", "圣诞节", "Natale", "Vánoce", "クリスマス", "크리스마스"},
    {"Boxing Day", "День подарков", "Boxing Day", "Boxing Day", "Boxing Day", "节礼日", "Boxing Day", "Boxing Day", "ボクシング・デー", "박싱 데이"},
    {"St Stephen's Day", "День святого Стефана", "Zweiter Weihnachtsfeiertag", "Saint-Étienne", "San Esteban", "圣斯德望日", "Santo Stefano", "Svatý Štěpán", "聖ステファノの日", "성 스테파노 축일"},
    {"Defender of the Fatherland Day", "День защитника Отечества", "Tag des Vaterlandsverteidigers", "Jour du défenseur de la patrie", "Día del Defensor de la Patria", "祖国保卫者日", "Giornata del difensore della patria", "Den obránců vlasti", "祖国防衛者の日", "조국 수호자의 날"},
    {"International Women's Day", "Международный женский день", "Internationaler Frauentag", "Journée internationale des femmes", "Día Internacional de la Mujer", "国际妇女节", "Festa della donna", "Mezinárodní den žen", "国際女性デー", "세계 여성의 날"},
    {"Cosmonautics Day", "День космонавтики", "Tag der Kosmonautik", "Jour de la cosmonautique", "Día de la Cosmonáutica", "航天日", "Giornata della cosmonautica", "Den kosmonautiky", "宇宙飛行士の日", "우주 비행사의 날"},
    {"Spring and Labour Day", "Праздник Весны и Труда", "Fest des Frühlings und der Arbeit", "Fête du printemps et du travail", "Fiesta de la Primavera y el Trabajo", "春天和劳动节", "Festa della primavera e del lavoro", "Svátek jara a práce", "春と労働の日", "봄과 노동의 날"},
    {"Victory Day", "День Победы", "Tag des Sieges", "Jour de la Victoire", "Día de la Victoria", "胜利日", "Giorno della Vittoria", "Den vítězství", "戦勝記念日", "승리의 날"},
    {"Russia Day", "День России", "Tag Russlands", "Jour de la Russie", "Día de Rusia", "俄罗斯日", "Giornata della Russia", "Den Ruska", "ロシアの日", "러시아의 날"},
    {"Unity Day", "День народного единства", "Tag der Einheit des Volkes", "Jour de l'unité nationale", "Día de la Unidad Nacional", "民族团结日", "Giornata dell'unità nazionale", "Den národní jednoty", "国民団結の日", "국민 화합의 날"},
    {"Knowledge Day", "День знаний", "Tag des Wissens", "Jour de la connaissance", "Día del Conocimiento", "知识日", "Giornata della conoscenza", "Den vědění", "知識の日", "지식의 날"},
    {"Labour Day", "День труда", "Tag der Arbeit", "Fête du travail", "Día del Trabajo", "劳动节", "Festa dei lavoratori", "Svátek práce", "労働者の日", "노동절"},
    {"Ascension Day", "Вознесение", "Christi Himmelfahrt", "Ascension", "Ascensión", "耶稣升天节", "Ascensione", "Nanebevstoupení Páně", "昇天祭", "예수 승천 대축일"},
    {"Whit Monday", "Духов понедельник", "Pfingstmontag", "Lundi de Pentecôte", "Lunes de Pentecostés", "圣灵降临节星期一", "Lunedì di Pentecoste", "Svatodušní pondělí", "聖霊降臨祭の月曜日", "성령 강림 월요일"},
    {"German Unity Day", "День германского единства", "Tag der Deutschen Einheit", "Jour de l'unité allemande", "Día de la Unidad Alemana", "德国统一日", "Giorno dell'unità tedesca", "Den německé jednoty", "ドイツ統一の日", "독일 통일의 날"},
    {"Victory in Europe Day", "День Победы в Европе", "Tag der Befreiung", "Victoire 1945", "Día de la Victoria en Europa", "欧洲胜利日", "Giorno della vittoria in Europa", "Den vítězství v Evropě", "ヨーロッパ戦勝記念日", "유럽 전승 기념일"},
    {"Bastille Day", "День взятия Бастилии", "Französischer Nationalfeiertag", "Fête nationale", "Día de la Bastilla", "巴士底日", "Presa della Bastiglia", "Dobytí Bastily", "パリ祭", "프랑스 혁명 기념일"},
    {"Assumption of Mary", "Успение Богородицы", "Mariä Himmelfahrt", "Assomption", "Asunción de la Virgen", "圣母升天节", "Assunzione di Maria", "Nanebevzetí Panny Marie", "聖母の被昇天", "성모 승천 대축일"},
    {"All Saints' Day", "День всех святых", "Allerheiligen", "Toussaint", "Todos los Santos", "诸圣节", "Ognissanti", "Slavnost Všech svatých", "諸聖人の日", "모든 성인 대축일"},
    {"Armistice Day", "День перемирия", "Waffenstillstandstag", "Armistice", "Día del Armisticio", "停战纪念日", "Giorno dell'armistizio", "Den příměří", "休戦記念日", "휴전 기념일"},
    {"Epiphany", "Богоявление", "Heilige Drei Könige", "Épiphanie", "Día de Reyes", "主显节", "Epifania", "Tři králové", "公現祭", "주님 공현 대축일"},
    {"National Day of Spain", "Национальный день Испании", "Spanischer Nationalfeiertag", "Fête nationale espagnole", "Fiesta Nacional de España", "西班牙国庆日", "Festa nazionale spagnola", "Španělský národní svátek", "スペインの国の日", "스페인 국경일"},
    {"Constitution Day", "День Конституции", "Tag der Verfassung", "Jour de la Constitution", "Día de la Constitución", "宪法日", "Festa della Costituzione", "Den ústavy", "憲法記念日", "제헌절"},
    {"Immaculate Conception", "Непорочное зачатие", "Mariä Empfängnis", "Immaculée Conception", "Inmaculada Concepción", "圣母无原罪始胎节", "Immacolata Concezione", "Neposkvrněné početí", "無原罪の御宿り", "성모 무염시태 대축일"},
    {"Martin Luther King Day", "День Мартина Лютера Кинга", "Martin-Luther-King-Tag", "Journée Martin Luther King", "Día de Martin Luther King", "马丁·路德·金纪念日", "Giorno di Martin Luther King", "Den Martina Luthera Kinga", "キング牧師記念日", "마틴 루서 킹 데이"},
    {"Presidents' Day", "День президентов", "Presidents' Day", "Jour des présidents", "Día de los Presidentes", "总统日", "Giorno dei presidenti", "Den prezidentů", "大統領の日", "대통령의 날"},
    {"Memorial Day", "День памяти павших", "Memorial Day", "Memorial Day", "Día de los Caídos", "阵亡将士纪念日", "Memorial Day", "Den obětí válek", "メモリアル・デー", "메모리얼 데이"},
    {"Juneteenth", "Джунтинс", "Juneteenth", "Juneteenth", "Juneteenth", "六月节", "Juneteenth", "Juneteenth", "ジューンティーンス", "준틴스"},
    {"Independence Day", "День независимости", "Unabhängigkeitstag", "Jour de l'Indépendance", "Día de la Independencia", "独立日", "Giorno dell'indipendenza", "Den nezávislosti", "独立記念日", "독립기념일"},
    {"Columbus Day", "День Колумба", "Columbus Day", "Jour de Christophe Colomb", "Día de Colón", "哥伦布日", "Giorno di Colombo", "Kolumbův den", "コロンブス・デー", "콜럼버스의 날"},
    {"Veterans Day", "День ветеранов", "Veterans Day", "Jour des anciens combattants", "Día de los Veteranos", "退伍军人节", "Giorno dei veterani", "Den veteránů", "復員軍人の日", "재향군인의 날"},
    {"Thanksgiving Day", "День благодарения", "Erntedankfest", "Action de grâce", "Día de Acción de Gracias", "感恩节", "Giorno del Ringraziamento", "Den díkůvzdání", "感謝祭", "추수감사절"},
    {"Theophany", "Крещение Господне", "Theophanie", "Théophanie", "Teofanía", "主领洗节", "Teofania", "Křest Páně", "神現祭", "신현 축일"},
    {"Easter", "Пасха", "Ostern", "Pâques", "Pascua", "复活节", "Pasqua", "Velikonoce", "復活祭", "부활절"},
    {"Trinity Sunday", "Троица", "Dreifaltigkeitsfest", "Trinité", "Santísima Trinidad", "圣三一节", "Santissima Trinità", "Svatá Trojice", "聖三位一体の祭日", "삼위일체 대축일"},
    {"Palm Sunday", "Вербное воскресенье", "Palmsonntag", "Rameaux", "Domingo de Ramos", "圣枝主日", "Domenica delle Palme", "Květná neděle", "枝の主日", "주님 수난 성지 주일"},
    {"Annunciation", "Благовещение", "Mariä Verkündigung", "Annonciation", "Anunciación", "圣母领报节", "Annunciazione", "Zvěstování Páně", "神のお告げ", "주님 탄생 예고 대축일"},
    {"Transfiguration", "Преображение Господне", "Verklärung des Herrn", "Transfiguration", "Transfiguración", "耶稣显圣容节", "Trasfigurazione", "Proměnění Páně", "主の変容", "주님의 거룩한 변모 축일"},
    {"Pentecost", "Пятидесятница", "Pfingsten", "Pentecôte", "Pentecostés", "圣灵降临节", "Pentecoste", "Letnice", "聖霊降臨祭", "성령 강림 대축일"},
    {"Corpus Christi", "Праздник Тела Христова", "Fronleichnam", "Fête-Dieu", "Corpus Christi", "基督圣体节", "Corpus Domini", "Boží tělo", "キリストの聖体", "성체 성혈 대축일"},
    {"Ash Wednesday", "Пепельная среда", "Aschermittwoch", "Mercredi des Cendres", "Miércoles de Ceniza", "圣灰星期三", "Mercoledì delle Ceneri", "Popeleční středa", "灰の水曜日", "재의 수요일"},
};

// Holiday kinds 1..8, none of them 0; the pages pass these numbers to WordTable::HolidayKind and
// CalendarEmblemName, so they must keep matching those lookups.
constexpr int kUk = 1, kRussia = 2, kGermany = 3, kFrance = 4, kSpain = 5, kUsa = 6, kOrthodox = 7, kCatholic = 8;
using R = HolidayRule;

// Factories that pack each rule's arguments into Holiday's shared fields; a fixed date uses month
// and day and may carry the year of the remembered event, which only Fixed sets.
Holiday Fixed(int kind, int name, int month, int day, int since = 0) { return {kind, name, R::kFixed, month, day, 0, since}; }
// Easter-based rows keep month 0 and store the signed day offset from Easter Sunday in `day`, e.g.
// -2 for Good Friday, 39 for Ascension and 50 for Whit Monday.
Holiday Western(int kind, int name, int offset) { return {kind, name, R::kWesternEaster, 0, offset, 0, 0}; }
// Same layout as Western, but In adds the offset to OrthodoxEaster, which already comes back as a
// Gregorian date.
Holiday Orthodox(int kind, int name, int offset) { return {kind, name, R::kOrthodoxEaster, 0, offset, 0, 0}; }
// The weekday (1 Monday .. 7 Sunday, as QDate::dayOfWeek counts) goes into `day` and the 1-based
// occurrence into `nth`; Nth(kUsa, kThanksgiving, 11, 4, 4) is the fourth Thursday of November.
Holiday Nth(int kind, int name, int month, int weekday, int nth) { return {kind, name, R::kNthWeekday, month, weekday, nth, 0}; }
// nth stays 0 because In counts back from the month's last day.
Holiday Last(int kind, int name, int month, int weekday) { return {kind, name, R::kLastWeekday, month, weekday, 0, 0}; }

// PlanCalendarPages walks this vector in order, so the order here sets the order of a day's
// holiday pages and, when a day has more holidays than fit, which are kept: earlier rows win. Rows
// of different kinds that share a name and fall on the same day become one page; on 25 December
// Christmas collects UK, Germany, France, Spain, USA and Catholic. Fixed rows are Gregorian month
// and day as they stand, so Orthodox Christmas is listed directly as 7 January.
const std::vector<Holiday> kHolidays = {
    Fixed(kUk, kNewYear, 1, 1),
    Western(kUk, kGoodFriday, -2),
    Western(kUk, kEasterMonday, 1),
    Fixed(kUk, kStGeorge, 4, 23),
    Nth(kUk, kEarlyMay, 5, 1, 1),
    Last(kUk, kSpringBank, 5, 1),
    Last(kUk, kSummerBank, 8, 1),
    Fixed(kUk, kGuyFawkes, 11, 5, 1605),
    Fixed(kUk, kChristmas, 12, 25),
    Fixed(kUk, kBoxingDay, 12, 26),

    Fixed(kRussia, kNewYear, 1, 1),
    Fixed(kRussia, kDefender, 2, 23, 1918),
    Fixed(kRussia, kWomensDay, 3, 8),
    Fixed(kRussia, kCosmonautics, 4, 12, 1961),
    Fixed(kRussia, kSpringLabour, 5, 1),
    Fixed(kRussia, kVictory, 5, 9, 1945),
    Fixed(kRussia, kRussiaDay, 6, 12, 1990),
    Fixed(kRussia, kKnowledge, 9, 1),
    Fixed(kRussia, kUnity, 11, 4, 1612),

    Fixed(kGermany, kNewYear, 1, 1),
    Western(kGermany, kGoodFriday, -2),
    Western(kGermany, kEasterMonday, 1),
    Fixed(kGermany, kLabour, 5, 1),
    Western(kGermany, kAscension, 39),
    Western(kGermany, kWhitMonday, 50),
    Fixed(kGermany, kGermanUnity, 10, 3, 1990),
    Fixed(kGermany, kChristmas, 12, 25),
    Fixed(kGermany, kStStephen, 12, 26),

    Fixed(kFrance, kNewYear, 1, 1),
    Western(kFrance, kEasterMonday, 1),
    Fixed(kFrance, kLabour, 5, 1),
    Fixed(kFrance, kVeDay, 5, 8, 1945),
    Western(kFrance, kAscension, 39),
    Western(kFrance, kWhitMonday, 50),
    Fixed(kFrance, kBastille, 7, 14, 1789),
    Fixed(kFrance, kAssumption, 8, 15),
    Fixed(kFrance, kAllSaints, 11, 1),
    Fixed(kFrance, kArmistice, 11, 11, 1918),
    Fixed(kFrance, kChristmas, 12, 25),

    Fixed(kSpain, kNewYear, 1, 1),
    Fixed(kSpain, kEpiphany, 1, 6),
    Western(kSpain, kGoodFriday, -2),
    Fixed(kSpain, kLabour, 5, 1),
    Fixed(kSpain, kAssumption, 8, 15),
    Fixed(kSpain, kSpainDay, 10, 12, 1492),
    Fixed(kSpain, kAllSaints, 11, 1),
    Fixed(kSpain, kConstitution, 12, 6, 1978),
    Fixed(kSpain, kImmaculate, 12, 8),
    Fixed(kSpain, kChristmas, 12, 25),

    Fixed(kUsa, kNewYear, 1, 1),
    Nth(kUsa, kKingDay, 1, 1, 3),
    Nth(kUsa, kPresidents, 2, 1, 3),
    Last(kUsa, kMemorial, 5, 1),
    Fixed(kUsa, kJuneteenth, 6, 19, 1865),
    Fixed(kUsa, kIndependence, 7, 4, 1776),
    Nth(kUsa, kLabour, 9, 1, 1),
    Nth(kUsa, kColumbus, 10, 1, 2),
    Fixed(kUsa, kVeterans, 11, 11),
    Nth(kUsa, kThanksgiving, 11, 4, 4),
    Fixed(kUsa, kChristmas, 12, 25),

    Fixed(kOrthodox, kChristmas, 1, 7),
    Fixed(kOrthodox, kTheophany, 1, 19),
    Fixed(kOrthodox, kAnnunciation, 4, 7),
    Orthodox(kOrthodox, kPalmSunday, -7),
    Orthodox(kOrthodox, kEaster, 0),
    Orthodox(kOrthodox, kAscension, 39),
    Orthodox(kOrthodox, kTrinity, 49),
    Fixed(kOrthodox, kTransfiguration, 8, 19),
    Fixed(kOrthodox, kAssumption, 8, 28),

    Fixed(kCatholic, kEpiphany, 1, 6),
    Western(kCatholic, kAshWednesday, -46),
    Fixed(kCatholic, kAnnunciation, 3, 25),
    Western(kCatholic, kPalmSunday, -7),
    Western(kCatholic, kEaster, 0),
    Western(kCatholic, kAscension, 39),
    Western(kCatholic, kPentecost, 49),
    Western(kCatholic, kCorpusChristi, 60),
    Fixed(kCatholic, kTransfiguration, 8, 6),
    Fixed(kCatholic, kAssumption, 8, 15),
    Fixed(kCatholic, kAllSaints, 11, 1),
    Fixed(kCatholic, kImmaculate, 12, 8),
    Fixed(kCatholic, kChristmas, 12, 25),
};

}  // namespace

// Resolves the row to its date in `year`; what month, day and nth mean depends on the rule, as the
// factories above set them.
QDate Holiday::In(int year) const {
  switch (rule) {
    // QDate gives an invalid date for a day that does not exist in the year, and an invalid date
    // matches no real day.
    case R::kFixed: return QDate(year, month, day);
    // Negative offsets fall before Easter Sunday.
    case R::kWesternEaster: return WesternEaster(year).addDays(day);
    case R::kOrthodoxEaster: return OrthodoxEaster(year).addDays(day);
    // Steps from the 1st of the month to the first such weekday, then adds whole weeks.
    case R::kNthWeekday: {
      const QDate first(year, month, 1);
      // Days from the 1st to the first wanted weekday, kept in 0..6 by adding 7 before the modulo.
      // Example: Thanksgiving 2024, 1 November is a Friday (5) and Thursday is 4: (4 - 5 + 7) % 7
      // = 6, giving 7 November.
      const int shift = (day - first.dayOfWeek() + 7) % 7;
      // Then nth - 1 more weeks: 7 November + 3 weeks = 28 November 2024.
      return first.addDays(shift + 7 * (nth - 1));
    }
    case R::kLastWeekday: {
      // The 1st of the next month minus one day, so QDate handles 28- to 31-day months and leap
      // years.
      const QDate last = QDate(year, month, 1).addMonths(1).addDays(-1);
      // Steps back 0..6 days. Example: Memorial Day 2024, 31 May is a Friday (5) and Monday is 1:
      // (5 - 1 + 7) % 7 = 4, giving 27 May.
      return last.addDays(-((last.dayOfWeek() - day + 7) % 7));
    }
  }
  // Reached only for a value outside the five rules; the invalid QDate matches no day.
  return {};
}

// Both accessors return references to this file's static tables; callers index HolidayNames() by
// Holiday::name.
const std::vector<HolidayName>& HolidayNames() { return kNames; }
// The default table of PlanCalendarPages.
const std::vector<Holiday>& HolidayTable() { return kHolidays; }

}  // namespace vortel::table
