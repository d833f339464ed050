/*
 * Draws the main menu widget and turns mouse input on it into signals. ShowMainMenu takes a
 * LayoutScale, computes the MainMenuLayout, and styles and places the member, command and header
 * buttons. It then composes one still image of everything that does not move. paintEvent copies
 * the needed pieces of that still and paints the moving parts on top: the two GIF animations, the
 * calendar pages, the candle flames, and the clock and counter. MenuTick, which is called from
 * elsewhere, advances the flames and clocks, and a 10-second timer turns the calendar pages.
 * Setters recompose the still only while shown_ is set.
 */
#include "main_menu_screen.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "asset_messages.h"
#include "caption_variants.h"
#include "candle_flames.h"
#include "fonts.h"
#include "menu_clock.h"
#include "pack_library.h"
#include "picture_cache.h"
#include "round_half_even.h"
#include "settings.h"
#include "table_background.h"
#include "word_table.h"

namespace vortel::table {

namespace {

const QColor kHover(0xFF, 0xFF, 0x00);
const QColor kCardsText(0xC8, 0xAF, 0x32);

// Rows of the command captions and of the list header.
constexpr int kCommandRows[] = {0, 3, 5, 2, 6, 4};  // New Player, Top Ten, History, Options, Mode, Exit
// W1 rows for the list header: rating when MenuMode is 2, score otherwise.
constexpr int kHeaderScore = 7, kHeaderRating = 8;

// Returns the built-in picture name for an icon; a value outside the enum gives an empty name.
std::string_view IconPicture(MenuIcon icon) {
  switch (icon) {
    case MenuIcon::kOtherGames: return "AdvGiftR";
    case MenuIcon::kMobileApp: return "Android";
    case MenuIcon::kHelp: return "Help48";
    case MenuIcon::kTournament: return "Tour48";
    case MenuIcon::kGooglePlay: return "GooglePlay";
    case MenuIcon::kSupportUs: return "AdvGiftG";
    case MenuIcon::kWorldTop: return "Earth48";
    case MenuIcon::kStatistics: return "Stats";
    case MenuIcon::kAccount: return "Account48";
  }
  return {};
}

// The first frame of a built-in GIF: the sirens when nothing is new.
QImage FirstFrame(const QByteArray& gif) {
  // If the data is not a readable GIF the image stays null.
  QImage img;
  img.loadFromData(gif, "GIF");
  return img;
}

// The largest font not above `font` whose caption fits the button's face.
QFont Fitted(QFont font, const QString& text, int room) {
  // Shrinks one pixel at a time and stops at 8 even if the text still overflows. A font whose
  // pixelSize() is -1, because its size was set in points, comes back unchanged.
  int px = font.pixelSize();
  while (px > 8 && QFontMetrics(font).horizontalAdvance(text) > room) font.setPixelSize(--px);
  return font;
}

}  // namespace

// Buttons are created in a fixed order. Member clicks emit a 1-based slot. Command i emits
// MenuCommand(i), so commands_ must follow the MenuCommand order, as kCommandRows and the places
// in PlaceButtons do.
MainMenuScreen::MainMenuScreen(Settings& settings, const WordTable& words, assets::PictureCache& pictures,
                               assets::AssetMessages& messages, QWidget* parent)
    : QWidget(parent), settings_(settings), words_(words), pictures_(pictures), messages_(messages) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  // Time and calendar pictures are reached only through these function objects, so the clock and
  // calendar code never calls the system clock directly.
  now_ = [] { return QDateTime::currentDateTime(); };
  calendarPictures_ = [this](std::string_view name) { return pictures_.FromPack(assets::Pack::Calendar, name); };

  auto makeButton = [this] {
    auto* b = new TKovCardsButton(this);
    b->setFocusPolicy(Qt::NoFocus);  // the menu is worked with the mouse only
    b->SetLightFont(true);
    b->SetColorMouse(kHover);
    b->SetGrayDis(true);
    return b;
  };
  for (int i = 0; i < kMenuMembers; ++i) {
    members_[i] = makeButton();
    connect(members_[i], &QPushButton::clicked, this, [this, i] { emit MemberClicked(i + 1); });
  }
  for (int i = 0; i < 6; ++i) {
    commands_[i] = makeButton();
    connect(commands_[i], &QPushButton::clicked, this, [this, i] { emit CommandClicked(MenuCommand(i)); });
  }
  TKovCardsButton* topTen = commands_[int(MenuCommand::kTopTen)];
  // The lambda reads balloon_ only when the mouse enters, and by then the connect below has
  // created it.
  connect(topTen, &TKovCardsButton::MouseEnter, this, [this, topTen] {
    const BalloonText b = TopTenBalloon(words_);
    balloon_->Open(topTen->geometry(), b.title, b.text, BalloonFont());
  });
  // The balloon is created inside this argument. The button's own leave closes the Top Ten
  // balloon, and leaveEvent relies on that.
  connect(topTen, &TKovCardsButton::MouseLeave, balloon_ = new MenuBalloon(this), &MenuBalloon::Close);
  header_ = makeButton();
  header_->setAttribute(Qt::WA_TransparentForMouseEvents);

  // Every flame phase is loaded once here; paintEvent only indexes flames_.
  for (int f = 0; f < kFlamePhases; ++f) flames_[f] = BuiltIn("GFlame" + std::to_string(f));

  // Every 10 seconds the calendar either flips its right page or rebuilds on a new day.
  calendarTimer_.setInterval(10000);
  connect(&calendarTimer_, &QTimer::timeout, this, &MainMenuScreen::CalendarTick);
  // The widget stays hidden until ShowMainMenu has laid it out.
  hide();
}

MainMenuScreen::~MainMenuScreen() = default;

QImage MainMenuScreen::BuiltIn(std::string_view name) { return pictures_.BuiltIn(name); }
QImage MainMenuScreen::BuiltIn(std::string_view name, QSize size) { return pictures_.BuiltIn(name, size); }

QString MainMenuScreen::W1Text(int row) const { return QString::fromStdString(words_.Text(W1, row)); }
QString MainMenuScreen::FontFace(int kind) const { return QString::fromStdString(settings_.FontName[kind]); }
// Example: size 20 at 110 percent gives 22.
int MainMenuScreen::FontSize(int size, int kind) const {
  return RoundHalfEven(size * settings_.FontPercent[kind] / 100.0);
}

QFont MainMenuScreen::CommandFont() const {
  // Example: mode 3 (s = 1.3) at 100 percent gives 20 * 1.3 * 0.9 = 23.4, so 23 pixels.
  const double factor = scale_.mode == 1 ? 1.0 : 0.9;
  return CellFont(FontFace(kFontDecor), RoundHalfEven(FontSize(20, kFontDecor) * scale_.s * factor));
}

QFont MainMenuScreen::MemberRowFont() const {
  // Mode 1 uses a fixed point size. Other modes use a pixel size scaled with s, e.g. s = 2 gives
  // 32 before the percent.
  QFont f = scale_.mode == 1 ? PointFont(FontFace(kFontFixed), FontSize(11, kFontFixed))
                             : CellFont(FontFace(kFontConew), FontSize(RoundHalfEven(scale_.s * 16), kFontConew));
  f.setFixedPitch(true);
  f.setStyleHint(QFont::Monospace);
  return f;
}

QFont MainMenuScreen::BestRowFont() const {
  QFont f = MemberRowFont();
  f.setBold(true);
  return f;
}

QFont MainMenuScreen::BalloonFont() const { return PointFont(FontFace(kFontDecor), 9); }

// The slot is 1-based; at() throws std::out_of_range for a slot outside 1..5.
TKovCardsButton& MainMenuScreen::MemberButton(int slot) { return *members_.at(slot - 1); }
TKovCardsButton& MainMenuScreen::CommandButton(MenuCommand command) { return *commands_.at(int(command)); }

// ---- Showing -------------------------------------------------------------

void MainMenuScreen::ShowMainMenu(const LayoutScale& scale) {
  scale_ = scale;
  setGeometry(0, 0, scale.width, scale.height);
  hover_ = {};
  balloon_->Close();
  LoadBackground();
  calendar_.Rebuild(now_().date(), words_, calendarPictures_, "Arial");
  layout_ = MainMenuLayout::Compute(scale_, calendar_.Shown(), settings_.NewButtons);
  StyleButtons();
  PlaceButtons();
  MakeCaption();
  MakeClubSign();
  StartAnimations();
  ComposeStill();
  UpdateClocks(true);
  calendarTimer_.start();
  shown_ = true;
  show();
  raise();
  // The balloon must lie above the freshly raised screen and its buttons.
  balloon_->raise();
  update();
}

void MainMenuScreen::HideMainMenu() {
  shown_ = false;
  for (Animation& a : animations_)
    if (a.movie) {
      // currentFrameNumber can be -1, which is clamped so ApplyMenuAnimation can jump to it later.
      a.stillFrame = std::max(0, a.movie->currentFrameNumber());
      a.movie->setPaused(true);
    }
  calendarTimer_.stop();
  balloon_->Close();
  hide();
}

void MainMenuScreen::LoadBackground() {
  assets::BackgroundRequest request;
  request.set = settings_.BackgroundSet;
  request.colour = settings_.BackgroundColour;
  request.purple = settings_.MenuDesign == 1;
  // Every mode except the small window asks for the large background.
  request.large = scale_.mode != 1;
  request.client = size();
  // With the same design as the table the window has just loaded this very
  // picture and told the player about a missing pack already.
  assets::SilentMessages silent;
  // The silent sink keeps a repeated missing-pack message away when menu and table share a design.
  assets::AssetMessages& messages = settings_.MenuDesign != settings_.TableDesign ? messages_ : silent;
  const assets::TableBackground bg = assets::LoadBackground(request, pictures_, messages);
  background_ = bg.image;
  // When the purple design could not be loaded the menu falls back to design 0. The set and colour
  // actually used are then stored back, so WindowColour below matches the picture.
  if (request.purple && !bg.purple) settings_.MenuDesign = 0;
  if (!bg.purple) {
    settings_.BackgroundSet = bg.set;
    settings_.BackgroundColour = bg.colour;
  }
  windowColour_ = QColor::fromRgb(assets::WindowColour(settings_.BackgroundSet, settings_.BackgroundColour,
                                                       settings_.MenuDesign == 1));
}

void MainMenuScreen::StyleButtons() {
  // MenuDesign 1 gives the card-coloured scheme, any other value the navy, red and blue one.
  const bool cards = settings_.MenuDesign == 1;
  const bool newLook = settings_.NewButtons;
  const QFont rowFont = MemberRowFont();
  for (TKovCardsButton* b : members_) {
    b->NewLook = newLook;
    b->SetColorSB(cards ? TColorSB::DCards : TColorSB::DNavy);
    b->SetFontColor(cards ? kCardsText : QColor(0x00, 0xFF, 0xFF));
    b->SetKLightSB(0);
    b->setFont(rowFont);
    b->update();
  }
  for (int i = 0; i < 6; ++i) {
    TKovCardsButton* b = commands_[i];
    b->NewLook = newLook;
    b->SetColorSB(cards ? TColorSB::DCards : TColorSB::DRed);
    b->SetFontColor(cards ? kCardsText : Qt::white);
    b->SetKLightSB(0);
    b->setText(W1Text(kCommandRows[i]));
    b->update();
  }
  header_->NewLook = newLook;
  header_->SetColorSB(cards ? TColorSB::DCards : TColorSB::DBlue);
  header_->SetKLightSB(cards ? 50 : 0);
  // The header colour has three cases: card design, new-look buttons, or the old look.
  const QColor headerText = cards ? QColor(0x80, 0x32, 0x32) : newLook ? QColor(0x00, 0x00, 0xFF) : QColor(0xC8, 0xFF, 0xFF);
  header_->SetFontColor(headerText);
  header_->SetColorMouse(headerText);
}

void MainMenuScreen::PlaceButtons() {
  // Fonts are fitted after setGeometry because the free room depends on the width. Example: width
  // 150 and cap width 15 leave 150 - 30 - 6 = 114 pixels.
  for (int k = 0; k < kMenuMembers; ++k) members_[k]->setGeometry(layout_.member[k]);
  const QRect places[] = {layout_.newPlayer, layout_.topTen, layout_.history, layout_.options, layout_.mode, layout_.exit};
  const QFont font = CommandFont();
  for (int i = 0; i < 6; ++i) {
    TKovCardsButton* b = commands_[i];
    b->setGeometry(places[i]);
    // Longer words of other languages get a smaller font, never a clipped one.
    b->setFont(Fitted(font, b->text(), b->width() - 2 * TKovCardsButton::CapWidth(b->height()) - 6));
  }
  header_->setGeometry(layout_.header);
  // Called after the header has its geometry, because it fits the header font to that width.
  ApplyMenuMode();
  for (TKovCardsButton* b : members_) b->show();
  for (TKovCardsButton* b : commands_) b->show();
  header_->show();
}

void MainMenuScreen::SetMemberRows(const std::array<QString, kMenuMembers>& rows) {
  for (int k = 0; k < kMenuMembers; ++k) {
    // Member rows are button texts, not part of the still, so no recompose is needed.
    members_[k]->setText(rows[k]);
    members_[k]->update();
  }
}

void MainMenuScreen::SetBestRows(const std::array<QString, kMenuBest>& rows) {
  // Best rows are painted into the still. While hidden they are only stored, and ShowMainMenu
  // composes them later.
  best_ = rows;
  if (!shown_) return;
  ComposeStill();
  update(layout_.title);
}

void MainMenuScreen::SetClubMemberCount(int members) {
  clubMembers_ = members;
  // The counter shows clubMembers_, so a forced redraw picks up the new count.
  if (shown_) UpdateClocks(true);
}

void MainMenuScreen::SetAccountState(AccountState state, const QString& nickname) {
  account_ = state;
  nickname_ = nickname;
  if (!shown_) return;
  // The account lamp is part of the still, drawn over the account icon.
  ComposeStill();
  update();
}

void MainMenuScreen::RedrawCaption() {
  MakeCaption();
  if (!shown_) return;
  ComposeStill();
  update(layout_.caption);
}

void MainMenuScreen::RedrawClubSign() {
  MakeClubSign();
  if (!shown_) return;
  ComposeStill();
  update(layout_.clubSign);
}

void MainMenuScreen::CaptionClick() {
  // Caption and club sign share CaptionColour, so both are rebuilt before the change is announced.
  settings_.CaptionColour = NextCaptionVariant(settings_.CaptionColour);
  RedrawCaption();
  RedrawClubSign();
  emit CaptionColourChanged(settings_.CaptionColour);
}

void MainMenuScreen::ApplyMenuMode() {
  // The header text changes with MenuMode, so its font is fitted again.
  header_->setText(W1Text(settings_.MenuMode == 2 ? kHeaderRating : kHeaderScore));
  header_->setFont(Fitted(MemberRowFont(), header_->text(), header_->width() - 2 * TKovCardsButton::CapWidth(header_->height())));
  header_->update();
}

void MainMenuScreen::MakeCaption() {
  const QImage red = BuiltIn("Cap" + std::string(words_.LanguageCode()));
  // Resampled to the caption size from layout_, which must already be computed.
  caption_ = assets::Resampled(CaptionVariant(red, settings_.CaptionColour), layout_.caption.size());
}

void MainMenuScreen::MakeClubSign() {
  const std::string name = (settings_.NetworkGame ? "Net__" : "Elite") + std::string(words_.LanguageCode());
  clubSign_ = assets::Resampled(CaptionVariant(BuiltIn(name), settings_.CaptionColour), layout_.clubSign.size());
}

bool MainMenuScreen::RedrawCalendar() {
  const bool was = calendar_.Shown();
  calendar_.Rebuild(now_().date(), words_, calendarPictures_, "Arial");
  // When the calendar appears or disappears the candles move 20 units, so the layout and still are
  // rebuilt. Buttons do not depend on the calendar and are not placed again.
  if (calendar_.Shown() != was && shown_) {
    // The candles move with the calendar.
    layout_ = MainMenuLayout::Compute(scale_, calendar_.Shown(), settings_.NewButtons);
    ComposeStill();
    update();
  } else if (shown_) {
    update(layout_.leftCalendar);
    update(layout_.rightCalendar);
  }
  // Returns whether the calendar is now shown.
  return calendar_.Shown();
}

void MainMenuScreen::CalendarTick() {
  // Once midnight has passed, the calendar is rebuilt for the new day instead of flipping a page.
  if (now_().date() != calendar_.Day()) {
    RedrawCalendar();
    return;
  }
  calendar_.NextRightPage();
  update(layout_.rightCalendar);
  // A balloon left open over the right page is reopened so its hint matches the new page.
  if (balloon_->IsOpen() && hover_.spot == Spot::kRightPage) OpenBalloon(hover_);
}

// ---- The still picture -----------------------------------------------------

void MainMenuScreen::ComposeStill() {
  still_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
  // The window colour shows wherever the background is missing or transparent.
  still_.fill(windowColour_);
  QPainter p(&still_);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.setRenderHint(QPainter::Antialiasing);
  if (!background_.isNull()) p.drawImage(0, 0, background_);

  p.drawImage(layout_.title.topLeft(), BuiltIn("GTitle", layout_.title.size()));
  PaintBestRows(p);
  p.drawImage(layout_.caption.topLeft(), caption_);
  p.drawImage(layout_.clubSign.topLeft(), clubSign_);

  // A still picture stands in for an animation that cannot be played.
  for (int i = 0; i < 2; ++i)
    if (!animations_[i].movie || !animations_[i].movie->isValid())
      p.drawImage((i ? layout_.rightAnimation : layout_.leftAnimation).topLeft(), BuiltIn(i ? "PngMenu2" : "PngMenu1"));

  const QImage candle = BuiltIn("GCandle");
  p.drawImage(layout_.leftCandle.topLeft(), candle);
  p.drawImage(layout_.rightCandle.topLeft(), candle);

  for (const MenuIconPlace& icon : layout_.icons) {
    p.drawImage(icon.rect.topLeft(), BuiltIn(IconPicture(icon.icon)));
    if (icon.icon == MenuIcon::kAccount) {
      const char* lamp = AccountLampPicture(account_);
      // The lamp sits at (26, 26), in the lower right quarter of the 48-pixel icon.
      p.drawImage(icon.rect.topLeft() + QPoint(26, 26), BuiltIn(lamp));
    }
  }
  PaintIndicators(p);
}

void MainMenuScreen::PaintBestRows(QPainter& p) {
  // The text colour follows settings_.NewButtons.
  const QColor text = settings_.NewButtons ? QColor(Qt::white) : QColor(0xFF, 0xC8, 0xFF);
  p.setFont(BestRowFont());
  p.setPen(text);
  // The three rows share the plaque inside its gilt frame, so the last one
  // does not sit on the frame.
  const int frame = scale_.Scale(9);
  const QRect inner = layout_.title.adjusted(0, frame, 0, -frame);
  for (int k = 0; k < kMenuBest; ++k) {
    // Integer division spreads the remainder over the rows. Example: inner height 73 gives tops 0,
    // 24 and 48 and bottoms 24, 48 and 73, so the heights are 24, 24 and 25.
    const int top = inner.top() + k * inner.height() / kMenuBest;
    const int bottom = inner.top() + (k + 1) * inner.height() / kMenuBest;
    const QRect row(layout_.best[k].left(), top, layout_.best[k].width(), bottom - top);
    // A medal belongs to a player: an empty place gets none.
    if (!layout_.medals[k].isEmpty() && !best_[k].trimmed().isEmpty())
      p.drawImage(QPoint(layout_.medals[k].left(), row.center().y() - 13), BuiltIn("GMEDAL0" + std::to_string(k + 1)));
    p.drawText(row, Qt::AlignCenter, best_[k]);
  }
}

void MainMenuScreen::PaintIndicators(QPainter& p) {
  // The radio picture is drawn scaled into its rect, which is half size in the smaller windows.
  p.drawImage(layout_.radio, BuiltIn("GRadioA", layout_.radio.size()));
  // The news shelf exists only in the big windows.
  if (!layout_.newsPanel.isEmpty()) {
    const QPoint at = layout_.newsPanel.topLeft();
    p.drawImage(at, BuiltIn("GPolkaNw"));
    p.drawImage(at + QPoint(29, 12), BuiltIn("GNews072"));
    p.drawImage(at + QPoint(119, 12), BuiltIn("GChat072"));
  }
  // Nothing new without the club: the sirens stand still.
  p.drawImage(layout_.newsSiren.topLeft(), FirstFrame(pictures_.BuiltInData("GSirenaB")));
  p.drawImage(layout_.chatSiren.topLeft(), FirstFrame(pictures_.BuiltInData("GSirenaR")));
}

// ---- Moving parts ------------------------------------------------------------

void MainMenuScreen::StartAnimations() {
  // The movies are created once and reused on later shows. Each reads from its own buffer held in
  // the Animation.
  const char* names[] = {"GifMenu1", "GifMenu2"};
  for (int i = 0; i < 2; ++i) {
    Animation& a = animations_[i];
    if (!a.movie) {
      a.data = std::make_unique<QBuffer>();
      a.data->setData(pictures_.BuiltInData(names[i]));
      a.movie = std::make_unique<QMovie>();
      a.movie->setCacheMode(QMovie::CacheAll);
      a.movie->setDevice(a.data.get());
      connect(a.movie.get(), &QMovie::frameChanged, this,
              [this, i] { update(i ? layout_.rightAnimation : layout_.leftAnimation); });
    }
  }
  ApplyMenuAnimation();
}

void MainMenuScreen::ApplyMenuAnimation() {
  for (Animation& a : animations_) {
    if (!a.movie || !a.movie->isValid()) continue;
    if (settings_.MenuAnimation) {
      if (a.movie->state() == QMovie::Paused) a.movie->setPaused(false);
      else if (a.movie->state() == QMovie::NotRunning) {
        a.movie->start();
        a.movie->jumpToFrame(0);
      }
    } else {
      // Stopped on the frame it stood on: a still, not a blank.
      if (a.movie->state() == QMovie::NotRunning) {
        a.movie->start();
        a.movie->jumpToFrame(a.stillFrame);
      }
      a.stillFrame = std::max(0, a.movie->currentFrameNumber());
      a.movie->setPaused(true);
    }
  }
  update(layout_.leftAnimation);
  update(layout_.rightAnimation);
}

// True only when both movies exist and are running; one missing, paused or invalid movie makes it
// false.
bool MainMenuScreen::AnimationsRunning() const {
  return std::all_of(animations_.begin(), animations_.end(),
                     [](const Animation& a) { return a.movie && a.movie->state() == QMovie::Running; });
}

void MainMenuScreen::MenuTick() {
  if (!shown_) return;
  flamePhase_ = NextFlamePhase(flamePhase_);
  // Only the six flame rects are repainted, not the whole candles.
  for (const QRect& candle : {layout_.leftCandle, layout_.rightCandle})
    for (const QPoint& offset : kFlameOffsets) update(QRect(candle.topLeft() + offset, kFlameSize));
  // UpdateClocks also returns at once when the layout has no clock.
  if (scale_.s >= 1.6) UpdateClocks(false);
}

void MainMenuScreen::UpdateClocks(bool force) {
  if (layout_.clock.isEmpty()) return;
  const QDateTime now = now_();
  const QTime t = now.time();
  const PictureLookup builtIn = [this](std::string_view name) { return BuiltIn(name); };
  // Encodes the minute of the day and the colon. Example: 13:45 with the colon shown gives (13 *
  // 60 + 45) * 2 + 1 = 1651, so the clock is redrawn only when that number changes.
  const int state = (t.hour() * 60 + t.minute()) * 2 + (ClockColonShown(t) ? 1 : 0);
  if (force || state != clockState_) {
    clockState_ = state;
    clock_ = DrawMenuClock(t, builtIn);
    update(layout_.clock);
  }
  // The counter changes at most once a minute; its kind follows the minute.
  if (force || t.minute() != counterMinute_) {
    counterMinute_ = t.minute();
    counter_ = DrawMenuCounter(CounterValue(CounterKind(t.minute()), false, clubMembers_), t.minute(), builtIn);
    update(layout_.counter);
  }
}

void MainMenuScreen::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  // Before the first ShowMainMenu there is no still, so only the window colour is painted.
  if (still_.isNull()) {
    p.fillRect(e->rect(), windowColour_);
    return;
  }
  // The flames of both candles come as one region: copy only its pieces.
  for (const QRect& r : e->region()) p.drawImage(r, still_, r);
  for (int i = 0; i < 2; ++i) {
    const Animation& a = animations_[i];
    const QRect& place = i ? layout_.rightAnimation : layout_.leftAnimation;
    // Animations are skipped when they lie outside the bounding rect of the update.
    if (a.movie && a.movie->isValid() && place.intersects(e->rect())) p.drawImage(place.topLeft(), a.movie->currentImage());
  }
  if (calendar_.Shown()) {
    p.drawImage(layout_.leftCalendar.topLeft(), calendar_.LeftPage());
    const QImage right = calendar_.RightPage();
    if (!right.isNull()) p.drawImage(layout_.rightCalendar.topLeft(), right);
  }
  const QRect candles[] = {layout_.leftCandle, layout_.rightCandle};
  for (int c = 0; c < 2; ++c)
    for (int f = 0; f < 3; ++f)
      p.drawImage(candles[c].topLeft() + kFlameOffsets[f], flames_[FlameFrame(flamePhase_, c * 3 + f)]);
  if (!layout_.clock.isEmpty()) {
    p.drawImage(layout_.clock.topLeft(), clock_);
    p.drawImage(layout_.counter.topLeft(), counter_);
  }
}

// ---- Mouse ----------------------------------------------------------------

MainMenuScreen::Hit MainMenuScreen::HitAt(QPoint pos) const {
  // The first match wins, so icons take precedence over everything listed after them. Clock rects
  // are empty outside the big windows and match nothing. The right page counts only when
  // RightIndex() is above 0.
  for (const MenuIconPlace& icon : layout_.icons)
    if (icon.rect.contains(pos)) return {Spot::kIcon, icon.icon, icon.rect};
  if (layout_.radio.contains(pos)) return {Spot::kRadio, {}, layout_.radio};
  if (layout_.newsSiren.contains(pos)) return {Spot::kNews, {}, layout_.newsSiren};
  if (layout_.chatSiren.contains(pos)) return {Spot::kChat, {}, layout_.chatSiren};
  if (layout_.counter.contains(pos)) return {Spot::kCounter, {}, layout_.counter};
  if (calendar_.Shown() && layout_.leftCalendar.contains(pos)) return {Spot::kLeftPage, {}, layout_.leftCalendar};
  if (calendar_.RightIndex() > 0 && layout_.rightCalendar.contains(pos)) return {Spot::kRightPage, {}, layout_.rightCalendar};
  if (layout_.caption.contains(pos)) return {Spot::kCaption, {}, layout_.caption};
  if (layout_.title.contains(pos)) return {Spot::kTitle, {}, layout_.title};
  return {};
}

void MainMenuScreen::OpenBalloon(const Hit& hit) {
  BalloonText b;
  switch (hit.spot) {
    case Spot::kIcon: b = IconBalloon(hit.icon, words_, account_, nickname_); break;
    case Spot::kRadio:
      // Without the radio's files the balloon says which ones are missing.
      b = RadioBalloon(words_, QString::fromStdString(words_.Text(W2, 613)) + "KovRadio.rad + KovRadio02.dll");
      break;
    case Spot::kNews: b = {"Kov News!", {}}; break;
    case Spot::kChat: b = {"Kov Chat!", {}}; break;
    case Spot::kCounter: {
      const int minute = now_().time().minute();
      b = CounterBalloon(CounterKind(minute), words_, false, clubMembers_);
      break;
    }
    case Spot::kLeftPage: b = {calendar_.LeftHint(), {}}; break;
    case Spot::kRightPage: b = {calendar_.RightHint(), {}}; break;
    // Caption, title and empty space have no balloon, so any open one is closed.
    default: balloon_->Close(); return;
  }
  // A calendar hint has several lines: the first is the title.
  if (b.text.isEmpty() && b.title.contains('\n')) {
    // The rest of a multi-line title becomes the text and its first line stays the title.
    b.text = b.title.section('\n', 1);
    b.title = b.title.section('\n', 0, 0);
  }
  balloon_->Open(hit.rect, b.title, b.text, BalloonFont());
}

void MainMenuScreen::HoverAt(QPoint pos) {
  const Hit hit = HitAt(pos);
  const bool clickable = hit.spot == Spot::kIcon || hit.spot == Spot::kCaption || hit.spot == Spot::kTitle ||
                         hit.spot == Spot::kRadio || hit.spot == Spot::kNews || hit.spot == Spot::kChat ||
                         hit.spot == Spot::kCounter;
  // The cursor is set on every move, but the balloon opens again only when the spot or its rect
  // changes.
  setCursor(clickable ? Qt::PointingHandCursor : Qt::ArrowCursor);
  if (hit.spot == hover_.spot && hit.rect == hover_.rect) return;
  hover_ = hit;
  OpenBalloon(hit);
}

void MainMenuScreen::mouseMoveEvent(QMouseEvent* e) { HoverAt(e->position().toPoint()); }

void MainMenuScreen::leaveEvent(QEvent*) {
  hover_ = {};
  // Moving onto a child button counts as leaving. The Top Ten balloon is kept, since that button's
  // own leave closes it.
  if (balloon_->Anchor() != commands_[int(MenuCommand::kTopTen)]->geometry()) balloon_->Close();
}

void MainMenuScreen::mouseReleaseEvent(QMouseEvent* e) {
  const Hit hit = HitAt(e->position().toPoint());
  const bool left = e->button() == Qt::LeftButton;
  switch (hit.spot) {
    case Spot::kCaption:
      if (!left) return;
      CaptionClick();
      break;
    case Spot::kTitle:
      if (left) emit AboutClicked();
      break;
    case Spot::kIcon:
      if (!left) return;
      if (hit.icon == MenuIcon::kHelp) emit HelpClicked();
      else emit IconClicked(hit.icon);
      break;
    // The radio is the only spot that reacts to any button, and the button is passed on.
    case Spot::kRadio: emit RadioClicked(e->button()); break;
    case Spot::kNews:
      if (left) emit NewsClicked();
      break;
    case Spot::kChat:
      if (left) emit ChatClicked();
      break;
    case Spot::kCounter:
      if (left) emit CounterClicked();
      break;
    default: break;
  }
}

}  // namespace vortel::table
