#pragma once
// The four looks of the auxiliary windows. One DialogLooks lives as long as
// the main window; each window attaches itself once, right after its
// controls exist:
//
//   look_ = AttachDialogLook(this, DialogId::Options, looks);
//
// From then on the window gets its look each time it is shown (colours,
// header, buttons, lists, cursors), is painted in it, and in the purple look
// runs its animated icon. The window's own controls start at ContentTop():
// a window with a layout is moved down by itself (the look sets its top
// contents margin); a window without one has its direct children moved.

#include <QColor>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <memory>
#include <vector>

#include "dialog_windows.h"

class QPainter;
class QWidget;

namespace vortel {
struct Settings;
class WordTable;
class MessageSink;
}  // namespace vortel

namespace vortel::assets {
class PackLibrary;
class PictureCache;
}  // namespace vortel::assets

namespace vortel::table {

class DialogLook;

// What the looks of all windows share for the whole run: the settings they
// read (and set back to the aristocratic look when the graphics pack fails),
// the word tables, the graphics pack, and the one message about the pack.
class DialogLooks {
 public:
  DialogLooks(Settings& settings, const WordTable& words, const assets::PackLibrary& packs, MessageSink& messages);
  ~DialogLooks();
  DialogLooks(const DialogLooks&) = delete;
  DialogLooks& operator=(const DialogLooks&) = delete;

  Settings& settings() { return settings_; }
  const WordTable& words() const { return words_; }
  assets::PictureCache& pictures() { return *pictures_; }

  // Dresses every open window again: after the look, the button style, the
  // cursor set or the language changed in the Options dialog.
  void ApplyToOpenWindows();

  // The graphics pack could not be read for the concise look. The player is
  // told once per run: the look falls back for good, so telling again
  // would only repeat it.
  void ReportUnreadablePack();
  int reports() const { return reports_; }

 private:
  friend class DialogLook;
  void Register(DialogLook* look);

  Settings& settings_;
  const WordTable& words_;
  const assets::PackLibrary& packs_;
  MessageSink& messages_;
  std::unique_ptr<assets::PictureCache> pictures_;
  std::vector<QPointer<DialogLook>> windows_;
  int reports_ = 0;
};

// The look of one window; a child of the window, so it goes with it.
class DialogLook : public QObject {
  Q_OBJECT

 public:
  DialogLook(QWidget* window, DialogId id, DialogLooks& looks);

  // Reads the purple background, the purple header and the icon strip from
  // the graphics pack. Without the background the purple look falls back to
  // the aristocratic one, silently. Called when the window is attached.
  void LoadDialogPictures();
  // Gives the window the chosen look; runs each time the window is shown.
  void ApplyDialogLook();
  // The icon timer: the next frame in the purple look, nothing otherwise.
  void DialogIconTick();
  // The paint handler: the header strip and its panel in the grey looks;
  // background, header and icons in the purple look.
  void PaintDialog(QPainter& p);

  DialogId id() const { return id_; }
  QWidget* window() const { return window_; }
  // The look given last.
  DialogLookKind look() const { return look_; }
  // The header strip (Image0) and the bevelled panel under it; empty in the
  // purple look.
  QRect HeaderRect() const;
  QRect PanelRect() const;
  // Where the window's own controls begin.
  int ContentTop() const { return contentTop_; }
  // The icon places, one per icon (two in the history window).
  std::vector<QRect> IconRects() const;
  // The frame each icon shows (1-based), or 0 before the first tick.
  const std::vector<int>& IconFrames() const { return shownFrames_; }
  QTimer& IconTimer() { return timer_; }
  // The header drawn at the top in the purple look, and where.
  QRect PurpleHeaderRect() const;

  // Captions and hover colour of the buttons in the grey looks; white and
  // yellow unless the window wants its own.
  void SetGreyButtonColours(QColor caption, QColor hover);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void DressControls();
  void ShiftContent(int top);
  int PurpleContentTop() const;
  void ComposeIcons();
  int FrameCount() const;
  const QImage& ScaledBackground();
  const QImage& GreyHeader();
  QString Title() const;

  QWidget* window_;
  DialogId id_;
  DialogLooks& looks_;
  DialogLookKind look_ = DialogLookKind::Aristocratic;

  // Purple pictures, as read from the pack.
  QImage background_, purpleHeader_, icons_;
  QRect headerOpaque_;  // the part of the purple header that shows
  QImage scaledHeader_;  // when it must shrink to fit beside the icons
  // Grey header pictures of the current look, read when it is given.
  QImage lookHeader_;
  QImage greyHeader_;  // composed for the width below
  int greyWidth_ = -1;
  QImage scaledBackground_;  // the background at the window's size
  qint64 scaledKey_ = 0;

  int headerHeight_ = 0;
  int contentTop_ = 0;
  int shifted_ = 0;  // how far the content has been moved down
  int purpleHeaderLeft_ = 0;

  QTimer timer_;
  int frame_ = 0;
  std::vector<int> shownFrames_;
  std::vector<QImage> iconImages_;

  QColor greyCaption_ = Qt::white;
  QColor greyHover_ = QColor(0xFF, 0xFF, 0x00);
  bool polishApplied_ = false;
};

// One line per window (a QDialog, or any top-level widget), right after its
// controls exist. The DialogLooks must outlive the window.
DialogLook* AttachDialogLook(QWidget* window, DialogId id, DialogLooks& looks);
// The look attached to a window, or null.
DialogLook* DialogLookOf(const QWidget* window);

// Colours of the looks.
inline const QColor kPurpleCaption(0xC8, 0xAF, 0x32);
inline const QColor kPurpleList(0x88, 0x00, 0xE2);
inline const QColor kPurpleListText(0xFF, 0xFF, 0x00);

}  // namespace vortel::table
