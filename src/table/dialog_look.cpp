/*
 * Dresses each auxiliary window in one of four looks and keeps it dressed. A DialogLook is made a
 * child of its window, registered with the shared DialogLooks, and filters the window's events: it
 * reapplies the look on Polish or a programmatic Show, paints on Paint, and re-lays the purple
 * title on Resize. ApplyDialogLook reloads the pictures, picks the look (falling back to the
 * aristocratic one when a pack picture is missing), moves the content below the header, recolours
 * the controls and starts the icon timer. Painting draws either a cached grey header strip over a
 * two-line panel, or the purple background, header and animated icons. Each control's first
 * palette is stored as a property, so grey looks can restore it after purple.
 */
#include "dialog_look.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QWidget>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QRadioButton>
#include <QVariant>
#include <algorithm>

#include "asset_names.h"
#include "cursors.h"
#include "dialog_headers.h"
#include "fonts.h"
#include "kov_cards_button.h"
#include "message_sink.h"
#include "pack_library.h"
#include "picture_cache.h"
#include "round_half_even.h"
#include "settings.h"
#include "word_table.h"

namespace vortel::table {

namespace {

using assets::Pack;

// Side in pixels of one icon frame; the icon strip holds its frames side by side, each this wide.
constexpr int kIcon = 48;
// The panel under a grey header is one dark line and one light line, drawn in PaintDialog.
constexpr int kPanelHeight = 2;
// Room kept between the header (or an icon beside it) and what follows.
constexpr int kGap = 6;

// A control's colours as the window made them, kept on the control so a
// grey look can give them back after the purple one.
constexpr const char* kOwnPalette = "vortelOwnPalette";

// A coded picture name gets the language code appended directly, with no separator; an uncoded one
// is returned unchanged.
std::string WithCode(std::string_view name, bool coded, std::string_view code) {
  std::string out(name);
  if (coded) out += code;
  return out;
}

// The part of a picture that is not transparent.
QRect OpaqueRect(const QImage& image) {
  // A null image has no opaque part, and a picture without alpha counts as wholly opaque.
  if (image.isNull()) return {};
  if (!image.hasAlphaChannel()) return image.rect();
  // Converting gives 32-bit rows that can be read as QRgb whatever the source format.
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  int left = argb.width(), right = -1, top = argb.height(), bottom = -1;
  for (int y = 0; y < argb.height(); ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
    for (int x = 0; x < argb.width(); ++x) {
      // Pixels with alpha below 24 count as transparent, so faint fringes do not widen the
      // rectangle.
      if (qAlpha(row[x]) < 24) continue;
      left = std::min(left, x), right = std::max(right, x);
      top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  // right stays -1 when no pixel passes, giving an empty rect; the two-point QRect is inclusive,
  // so a single opaque pixel at (3,5) gives a 1x1 rect.
  return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// Records only on the first call, so later looks never overwrite the original with colours they
// set. It stores false when the widget had no palette of its own.
void KeepOwnPalette(QWidget* w) {
  if (!w->property(kOwnPalette).isValid())
    w->setProperty(kOwnPalette, w->testAttribute(Qt::WA_SetPalette) ? QVariant(w->palette()) : QVariant(false));
}

// Anything but a stored palette (false, or no property) yields a default-constructed QPalette.
QPalette OwnPalette(QWidget* w) {
  const QVariant own = w->property(kOwnPalette);
  return own.typeId() == QMetaType::QPalette ? own.value<QPalette>() : QPalette();
}

}  // namespace

// ---- The shared part -------------------------------------------------------------

DialogLooks::DialogLooks(Settings& settings, const WordTable& words, const assets::PackLibrary& packs,
                         MessageSink& messages)
    : settings_(settings),
      words_(words),
      packs_(packs),
      messages_(messages),
      pictures_(std::make_unique<assets::PictureCache>(packs)) {}

// Defaulted here, where PictureCache is a complete type, as the unique_ptr member requires.
DialogLooks::~DialogLooks() = default;

void DialogLooks::Register(DialogLook* look) {
  // Destroyed windows leave null QPointers; pruning them keeps the list from growing as windows
  // come and go.
  std::erase_if(windows_, [](const QPointer<DialogLook>& w) { return w.isNull(); });
  windows_.emplace_back(look);
}

void DialogLooks::ApplyToOpenWindows() {
  std::erase_if(windows_, [](const QPointer<DialogLook>& w) { return w.isNull(); });
  // Hidden windows are skipped; they get the look from the event filter when next shown.
  for (const QPointer<DialogLook>& w : std::vector<QPointer<DialogLook>>(windows_))
    if (w && w->window()->isVisible()) w->ApplyDialogLook();
}

void DialogLooks::ReportUnreadablePack() {
  // Only the first call reports; the counter keeps counting afterwards and is exposed by
  // reports().
  if (reports_++ > 0) return;
  const std::string_view file = assets::PackFile(Pack::Graphics);
  // Row 93 "Can`t find the file"; a pack that is there but cannot be read
  // is named for what it is, row 92 "The incorrect file".
  const int row = packs_.PackPresent(Pack::Graphics) ? 92 : 93;
  messages_.Error(words_.Text(W1, row) + " " + std::string(file));
}

// ---- One window ------------------------------------------------------------------

DialogLook* AttachDialogLook(QWidget* window, DialogId id, DialogLooks& looks) {
  // The look is created with the window as its QObject parent, so Qt deletes it with the window;
  // the caller does not own the pointer.
  return new DialogLook(window, id, looks);
}

DialogLook* DialogLookOf(const QWidget* window) {
  // Searches direct children only, which is where the constructor places the look; a null window
  // gives null.
  return window ? window->findChild<DialogLook*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

DialogLook::DialogLook(QWidget* window, DialogId id, DialogLooks& looks)
    : QObject(window), window_(window), id_(id), looks_(looks) {
  looks_.Register(this);
  timer_.setParent(this);
  connect(&timer_, &QTimer::timeout, this, &DialogLook::DialogIconTick);
  // Two icons when the window's table row has a second icon position.
  const int icons = DialogWindowOf(id_).second_icon_x ? 2 : 1;
  // No icons at all when the window has no icon strip; frame 0 means not yet shown.
  shownFrames_.assign(DialogPicturesOf(id_).icon.empty() ? 0 : icons, 0);
  iconImages_.resize(shownFrames_.size());
  LoadDialogPictures();
  window_->installEventFilter(this);
  // A window shown already (attached late) gets its look at once.
  if (window_->isVisible()) ApplyDialogLook();
}

void DialogLook::LoadDialogPictures() {
  const assets::DialogPictures& p = DialogPicturesOf(id_);
  assets::PictureCache& pictures = looks_.pictures();
  const std::string_view code = looks_.words().LanguageCode();
  // A window without a background of its own is painted on the purple
  // design's general one; it is no reason to give up the look.
  const std::string background = p.background.empty() ? assets::PurpleBackgroundName(false) : std::string(p.background);
  background_ = pictures.FromPack(Pack::Graphics, background);
  // A missing purple background rewrites the settings, so the ChosenLook call in ApplyDialogLook,
  // which runs after this, then yields the aristocratic look.
  if (background_.isNull() && ChosenLook(looks_.settings()) == DialogLookKind::Purple)
    FallBackToAristocratic(looks_.settings());
  purpleHeader_ = p.ribbon_header.empty()
                      ? QImage()
                      : pictures.FromPack(Pack::Graphics, WithCode(p.ribbon_header, p.ribbon_header_coded, code));
  // Computed once per load; both the header's placement and the purple content top use it.
  headerOpaque_ = OpaqueRect(purpleHeader_);
  scaledHeader_ = QImage();
  icons_ = p.icon.empty() ? QImage() : pictures.FromPack(Pack::Graphics, p.icon);
  // The scaled background is kept only while the picture has the same cache key, so a changed
  // picture is resampled on the next paint.
  if (scaledKey_ != background_.cacheKey()) scaledBackground_ = QImage();
}

QString DialogLook::Title() const {
  const std::optional<WordRow> row = DialogWindowOf(id_).title;
  // The word-table title is used only when the window has a row and the table holds it; otherwise
  // the widget's own title.
  if (row && WordTable::HasRow(row->list, row->row))
    return QString::fromStdString(looks_.words().Text(row->list, row->row));
  return window_->windowTitle();
}

void DialogLook::ApplyDialogLook() {
  Settings& settings = looks_.settings();
  const assets::DialogPictures& p = DialogPicturesOf(id_);
  const std::string_view code = looks_.words().LanguageCode();

  // The pictures follow the language; the cache makes this cheap.
  LoadDialogPictures();
  // Must follow LoadDialogPictures, which may have just switched the settings away from purple.
  DialogLookKind look = ChosenLook(settings);
  lookHeader_ = QImage();
  if (look == DialogLookKind::Concise && !p.header.empty()) {
    lookHeader_ = looks_.pictures().FromPack(Pack::Graphics, WithCode(p.header, p.header_coded, code));
    // A missing concise picture is reported once, the settings fall back, and this same call
    // continues as aristocratic so the cap below is loaded.
    if (lookHeader_.isNull()) {
      looks_.ReportUnreadablePack();
      FallBackToAristocratic(settings);
      look = DialogLookKind::Aristocratic;
    }
  }
  if (look == DialogLookKind::Aristocratic && !p.cap.empty()) lookHeader_ = looks_.pictures().BuiltIn(p.cap);
  if (look == DialogLookKind::Ribbons && !p.ribbon.empty()) lookHeader_ = looks_.pictures().BuiltIn(p.ribbon);
  look_ = look;
  // -1 forces GreyHeader to recompose on the next paint even if the width is unchanged.
  greyWidth_ = -1;

  headerHeight_ = HeaderHeight(id_, look_);
  if (look_ == DialogLookKind::Purple) contentTop_ = PurpleContentTop();
  else contentTop_ = headerHeight_ > 0 ? headerHeight_ + kPanelHeight : 0;
  ShiftContent(contentTop_);
  DressControls();

  timer_.stop();
  if (look_ == DialogLookKind::Purple && !icons_.isNull() && !shownFrames_.empty()) {
    // frame_ 0 means the icon has never ticked.
    if (frame_ == 0) DialogIconTick();  // the first frame shows with the window
    else ComposeIcons();
    timer_.start(IconIntervalMs(id_, settings.FlightSpeed));
  }
  window_->update();
}

int DialogLook::PurpleContentTop() const {
  // Below the title and below any icon that stands beside it.
  int top = 0;
  const QRect header = PurpleHeaderRect();
  if (!header.isEmpty()) {
    // The opaque bottom is scaled by drawn height over picture height: a header 100 high drawn 50
    // high with opaque bottom 79 puts content 40 below the header top.
    const double scale = double(header.height()) / purpleHeader_.height();
    top = header.top() + RoundHalfEven((headerOpaque_.bottom() + 1) * scale);
  }
  for (const QRect& icon : IconRects())
    if (icon.top() < top) top = std::max(top, icon.bottom() + 1);
  // The gap is added only when a title or icon occupies the top.
  return top > 0 ? top + kGap : 0;
}

void DialogLook::DressControls() {
  const Settings& settings = looks_.settings();
  const bool purple = look_ == DialogLookKind::Purple;

  KeepOwnPalette(window_);
  // Starts from the stored palette each time, so purple colours do not linger when a grey look
  // follows.
  QPalette pal = OwnPalette(window_);
  if (purple) {
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::WindowText, kPurpleCaption);
    pal.setColor(QPalette::Button, QColor(0x4A, 0x10, 0x80));
    pal.setColor(QPalette::ButtonText, kPurpleCaption);
  } else {
    pal.setColor(QPalette::Window, QApplication::palette().color(QPalette::Button));
  }
  window_->setPalette(pal);
  window_->setCursor(ArrowCursor(settings.OwnCursor));

  // Grey captions and hover colour come from SetGreyButtonColours, white and yellow by default.
  for (TKovCardsButton* b : window_->findChildren<TKovCardsButton*>()) {
    b->SetColorSB(purple ? TColorSB::DCards : TColorSB::DRed);
    b->SetFontColor(purple ? kPurpleCaption : greyCaption_);
    b->SetColorMouse(purple ? QColor(0xFF, 0xFF, 0x00) : greyHover_);
    b->SetLightFont(true);
    b->NewLook = settings.NewButtons;
    b->setCursor(HandCursor(settings.OwnCursor));
    b->update();
  }

  // Labels and the captions of check boxes, radio buttons and group boxes.
  auto caption = [&](QWidget* w) {
    KeepOwnPalette(w);
    // A control without colours of its own inherits the window's again.
    QPalette own = OwnPalette(w);
    // Grey looks restore the stored palette unchanged.
    if (purple) own.setColor(QPalette::WindowText, kPurpleCaption);
    w->setPalette(own);
  };
  for (QLabel* w : window_->findChildren<QLabel*>()) caption(w);
  for (QCheckBox* w : window_->findChildren<QCheckBox*>()) caption(w);
  for (QRadioButton* w : window_->findChildren<QRadioButton*>()) caption(w);
  for (QGroupBox* w : window_->findChildren<QGroupBox*>()) caption(w);

  for (QAbstractItemView* list : window_->findChildren<QAbstractItemView*>()) {
    if (list->window() != window_) continue;  // a combo box's pop-up keeps its own colours
    KeepOwnPalette(list);
    // Lists are recoloured from their own stored palette in either look; only purple changes the
    // highlight colours.
    QPalette own = OwnPalette(list);
    own.setColor(QPalette::Base, purple ? kPurpleList : QColor(Qt::white));
    own.setColor(QPalette::AlternateBase, purple ? kPurpleList.darker(115) : QColor(0xF4, 0xF4, 0xF4));
    own.setColor(QPalette::Text, purple ? kPurpleListText : QColor(Qt::black));
    if (purple) {
      own.setColor(QPalette::Highlight, kPurpleCaption);
      own.setColor(QPalette::HighlightedText, Qt::black);
    }
    list->setPalette(own);
  }
}

void DialogLook::ShiftContent(int top) {
  // Moves by the difference from what is already shifted: a repeat with the same top does nothing,
  // and going from 66 to 0 moves everything back up by 66.
  const int delta = top - shifted_;
  if (delta == 0) return;
  shifted_ = top;
  QMargins m = window_->contentsMargins();
  m.setTop(m.top() + delta);
  window_->setContentsMargins(m);
  // With a layout the top margin is enough; without one each direct non-window child is moved by
  // hand.
  if (!window_->layout()) {
    for (QWidget* child : window_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
      if (!child->isWindow()) child->move(child->x(), child->y() + delta);
  }
  // The client area grows with the header.
  const int h = window_->height() + delta;
  // A fixed-height window gets a new fixed height; a resizable one is resized only once it has
  // been explicitly sized (WA_Resized).
  if (window_->minimumHeight() == window_->maximumHeight()) {
    window_->setFixedHeight(h);
  } else if (window_->testAttribute(Qt::WA_Resized)) {
    window_->resize(window_->width(), h);
  }
}

void DialogLook::SetGreyButtonColours(QColor caption, QColor hover) {
  greyCaption_ = caption;
  greyHover_ = hover;
  // In the purple look buttons take purple colours, so the new grey ones are applied by a later
  // look change.
  if (look_ != DialogLookKind::Purple) DressControls();
}

// ---- Geometry --------------------------------------------------------------------

QRect DialogLook::HeaderRect() const {
  // Header and panel exist only in grey looks whose header has a height.
  if (look_ == DialogLookKind::Purple || headerHeight_ == 0) return {};
  return QRect(0, 0, window_->width(), headerHeight_);
}

QRect DialogLook::PanelRect() const {
  if (look_ == DialogLookKind::Purple || headerHeight_ == 0) return {};
  return QRect(0, headerHeight_, window_->width(), kPanelHeight);
}

std::vector<QRect> DialogLook::IconRects() const {
  const assets::DialogPictures& p = DialogPicturesOf(id_);
  std::vector<QRect> out;
  if (p.icon.empty()) return out;
  // Icon places come from the picture table in window coordinates; a second icon shares the first
  // one's y.
  out.emplace_back(p.icon_x, p.icon_y, kIcon, kIcon);
  if (const auto x = DialogWindowOf(id_).second_icon_x) out.emplace_back(*x, p.icon_y, kIcon, kIcon);
  return out;
}

QRect DialogLook::PurpleHeaderRect() const {
  const std::vector<QRect> icons = IconRects();
  return PurpleHeaderPlace(purpleHeader_.size(), headerOpaque_, window_->width(), icons);
}

// ---- Painting and the icon -------------------------------------------------------

const QImage& DialogLook::ScaledBackground() {
  // Resampled when the window size changes, or after LoadDialogPictures has cleared it.
  if (scaledBackground_.isNull() || scaledBackground_.size() != window_->size()) {
    scaledBackground_ = assets::Resampled(background_, window_->size());
    scaledKey_ = background_.cacheKey();
  }
  return scaledBackground_;
}

const QImage& DialogLook::GreyHeader() {
  const int width = window_->width();
  // Cached by width alone; ApplyDialogLook resets greyWidth_ to invalidate it when the look
  // changes.
  if (greyWidth_ == width) return greyHeader_;
  greyWidth_ = width;
  const QColor ground = window_->palette().color(QPalette::Window);
  const assets::DialogPictures& p = DialogPicturesOf(id_);
  switch (look_) {
    case DialogLookKind::Concise:
      // spans is true when the picture is at least as wide as the window's width in the picture
      // table.
      greyHeader_ = ConciseHeader(lookHeader_, lookHeader_.width() >= p.width, width, ground);
      break;
    case DialogLookKind::Aristocratic: {
      const Settings& s = looks_.settings();
      // Height 40 scaled by the serif percentage, rounded half to even: 110 percent gives 44.
      const int height = RoundHalfEven(40 * s.FontPercent[kFontSerif] / 100.0);
      const QFont font = CellFont(QString::fromStdString(s.FontName[kFontSerif]), height, true);
      greyHeader_ = AristocraticHeader(lookHeader_, width, Title(), font, ground);
      break;
    }
    case DialogLookKind::Ribbons:
      // The pack's purple header doubles as the picture laid over the ribbon.
      greyHeader_ = RibbonHeader(lookHeader_, purpleHeader_, width, ground);
      break;
    case DialogLookKind::Purple:
      greyHeader_ = QImage();
      break;
  }
  return greyHeader_;
}

void DialogLook::PaintDialog(QPainter& p) {
  if (look_ != DialogLookKind::Purple) {
    if (headerHeight_ == 0) return;
    p.drawImage(QPoint(0, 0), GreyHeader());
    // The bevelled panel under the header.
    const QRect panel = PanelRect();
    const QPalette& pal = window_->palette();
    p.fillRect(QRect(panel.left(), panel.top(), panel.width(), 1), pal.color(QPalette::Dark));
    p.fillRect(QRect(panel.left(), panel.top() + 1, panel.width(), 1), pal.color(QPalette::Light));
    return;
  }
  if (!background_.isNull()) p.drawImage(QPoint(0, 0), ScaledBackground());
  if (!purpleHeader_.isNull()) {
    const QRect place = PurpleHeaderRect();
    // An exact-size place draws the header as read; otherwise a copy resampled to the place is
    // cached until the place size changes.
    if (place.size() == purpleHeader_.size()) {
      p.drawImage(place.topLeft(), purpleHeader_);
    } else {
      if (scaledHeader_.size() != place.size()) scaledHeader_ = assets::Resampled(purpleHeader_, place.size());
      p.drawImage(place.topLeft(), scaledHeader_);
    }
  }
  const std::vector<QRect> places = IconRects();
  // Bounded by both vectors, so a missing place or image is simply skipped.
  for (size_t i = 0; i < iconImages_.size() && i < places.size(); ++i)
    if (!iconImages_[i].isNull()) p.drawImage(places[i].topLeft(), iconImages_[i]);
}

int DialogLook::FrameCount() const {
  // A strip shorter than the table says shows the frames it has.
  const int inStrip = icons_.width() / kIcon;
  // At least 1, even for a strip narrower than one icon: a table count of 8 on a strip 288 wide
  // gives 6.
  return std::max(1, std::min(DialogPicturesOf(id_).icon_frames, inStrip));
}

void DialogLook::DialogIconTick() {
  if (look_ != DialogLookKind::Purple || icons_.isNull() || shownFrames_.empty()) return;
  // The history window's two icons share one counter, each advancing it.
  const int frames = FrameCount();
  for (int& shown : shownFrames_) {
    // Wraps from the last frame to 1; with 6 frames and frame_ at 3, two icons show 4 and 5.
    frame_ = frame_ >= frames ? 1 : frame_ + 1;
    shown = frame_;
  }
  ComposeIcons();
  const int interval = IconIntervalMs(id_, looks_.settings().FlightSpeed);
  // Picks up a flight-speed change, but only while the timer runs.
  if (timer_.isActive() && timer_.interval() != interval) timer_.setInterval(interval);
}

void DialogLook::ComposeIcons() {
  const std::vector<QRect> places = IconRects();
  const QImage& background = ScaledBackground();
  for (size_t i = 0; i < shownFrames_.size(); ++i) {
    if (shownFrames_[i] == 0) continue;
    QImage icon(kIcon, kIcon, QImage::Format_ARGB32_Premultiplied);
    // Each icon is composed on black: the background piece under its place, then the strip shifted
    // left so frame n lands at 0 (frame 3 at x -96).
    icon.fill(Qt::black);
    QPainter p(&icon);
    p.drawImage(QPoint(0, 0), background, places[i]);
    p.drawImage(QPoint(-(shownFrames_[i] - 1) * kIcon, 0), icons_);
    p.end();
    iconImages_[i] = icon;
    window_->update(places[i]);
  }
}

bool DialogLook::eventFilter(QObject* watched, QEvent* event) {
  if (watched != window_) return false;
  switch (event->type()) {
    // Polish comes before the first Show; the flag makes that Show skip applying the look a second
    // time.
    case QEvent::Polish:
      // The first showing: before the window takes its size.
      ApplyDialogLook();
      polishApplied_ = true;
      break;
    case QEvent::Show:
      // Spontaneous shows, raised by the system rather than the program, keep the current look.
      if (event->spontaneous()) break;
      if (polishApplied_) polishApplied_ = false;
      else ApplyDialogLook();
      break;
    case QEvent::Hide:
      // Only a programmatic hide stops the icon timer.
      if (!event->spontaneous()) timer_.stop();
      break;
    case QEvent::Resize:
      // Grey headers are recomposed lazily by width in GreyHeader, so only purple needs work here.
      if (look_ != DialogLookKind::Purple) break;
      // The title may have had to shrink beside an icon, or may grow again.
      contentTop_ = PurpleContentTop();
      ShiftContent(contentTop_);
      ComposeIcons();
      break;
    case QEvent::Paint: {
      // Painting here runs before the window's own paint handler, which still gets the event
      // because the filter returns false.
      QPainter p(window_);
      PaintDialog(p);
      break;
    }
    default:
      break;
  }
  // Every event passes on to the window.
  return false;
}

}  // namespace vortel::table
