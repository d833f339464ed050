/*
 * Shared helpers for the player windows, all reading a WindowEnv. They provide words from the
 * table with line breaks normalised, fonts chosen by role and moved to a face that covers their
 * text, uniformly sized caption buttons, and message boxes. ShowMessage and AskYesNo hand off to
 * env.messages when it is set; otherwise they build their own modal dialog through MessageBox.
 * Options and the settings flags fall back to defaults when null, but Word and MessageBox read
 * env.words without a check, so it must be set.
 */
#include "window_kit.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QRawFont>
#include <QStyle>
#include <QVBoxLayout>

#include "codepage.h"
#include "fonts.h"
#include "kov_cards_button.h"
#include "settings.h"
#include "table_sound.h"

namespace vortel::windows {

using table::TKovCardsButton;

namespace {

const table::TableOptions& Options(const WindowEnv& env) {
  static const table::TableOptions defaults;
  // A static default TableOptions is used when env.options is null, so callers always get a valid
  // reference.
  return env.options ? *env.options : defaults;
}

QStyle::StandardPixmap IconOf(records::MessageKind kind, bool question) {
  // A question always shows the question icon, whatever its kind.
  if (question) return QStyle::SP_MessageBoxQuestion;
  switch (kind) {
    case records::MessageKind::kError: return QStyle::SP_MessageBoxCritical;
    case records::MessageKind::kWarning: return QStyle::SP_MessageBoxWarning;
    case records::MessageKind::kInformation: return QStyle::SP_MessageBoxInformation;
  }
  // Reached only for a kind value outside the three listed cases.
  return QStyle::SP_MessageBoxInformation;
}

}  // namespace

QString Utf8(const std::string& text) { return QString::fromStdString(text); }

QString Word(const WindowEnv& env, WordList list, int row) {
  QString text = Utf8(env.words->Text(list, row));
  // The tables keep the old two-character line break.
  text.replace("\n\r", "\n");
  text.replace("\r\n", "\n");
  return text;
}

QFont RoleFont(const WindowEnv& env, table::FontKind kind, int height, bool bold) {
  const table::TableOptions& options = Options(env);
  return table::CellFont(options.Font(kind).name, table::FontSize(height, kind, options), bold);
}

QFont OneFace(const WindowEnv& env, QFont font, const QStringList& texts) {
  // A face covers the texts only when it loads as a raw font and has a glyph for every character
  // above 0x20 in every text; spaces and control characters are not checked.
  const auto covers = [&](const QString& family) {
    QFont f(font);
    f.setFamily(family);
    const QRawFont raw = QRawFont::fromFont(f);
    if (!raw.isValid()) return false;
    for (const QString& text : texts)
      for (char32_t c : text.toUcs4())
        if (c > 0x20 && !raw.supportsCharacter(c)) return false;
    return true;
  };
  // The role's own face is kept when it covers everything. Otherwise the substitutes are tried in
  // order, and if none covers, the font comes back unchanged.
  if (covers(font.family())) return font;
  // Japanese and Korean read best in their own shapes of the shared characters.
  QStringList faces = QFont::substitutes(font.family());
  const int language = env.words ? env.words->Language() : kEnglish;
  const QString own = language == kJapanese ? "Noto Sans CJK JP" : language == kKorean ? "Noto Sans CJK KR" : QString();
  // The language's own face goes to the front only when it is already among the substitutes.
  if (!own.isEmpty() && faces.contains(own)) faces.move(faces.indexOf(own), 0);
  for (const QString& face : faces) {
    if (covers(face)) {
      font.setFamily(face);
      return font;
    }
  }
  return font;
}

QFont TextFont(const WindowEnv& env, table::FontKind kind, int height, bool bold, const QStringList& texts) {
  return OneFace(env, RoleFont(env, kind, height, bold), texts);
}

QFont FittedFont(QFont font, const QString& text, int width, int minPixels) {
  int pixels = font.pixelSize();
  while (pixels > minPixels && QFontMetrics(font).horizontalAdvance(text) > width) font.setPixelSize(--pixels);
  return font;
}

// When no settings are given, animations default to on and new buttons to off.
bool Animations(const WindowEnv& env) { return !env.settings || env.settings->MenuAnimation; }
bool NewButtons(const WindowEnv& env) { return env.settings && env.settings->NewButtons; }

TKovCardsButton* MakeButton(const WindowEnv& env, const QString& caption, QWidget* parent) {
  auto* b = new TKovCardsButton(caption, parent);
  b->SetColorSB(table::TColorSB::DRed);
  b->SetFontColor(Qt::white);
  b->SetLightFont(true);
  b->SetColorMouse(QColor(0xFF, 0xFF, 0x00));
  b->NewLook = NewButtons(env);
  // The button is first sized on its own; callers with several buttons call MatchButtons again so
  // the buttons share one font.
  MatchButtons(env, {b});
  return b;
}

void MatchButtons(const WindowEnv& env, const std::vector<TKovCardsButton*>& buttons) {
  QStringList captions;
  for (const TKovCardsButton* b : buttons) captions << b->text();
  // One face covering every caption, so all the buttons get the same font.
  const QFont font = TextFont(env, table::FontKind::kSerif, 18, true, captions);
  // Each button is as wide as its caption plus two end caps for height 30 and 24 px of air, and
  // never narrower than 100 px.
  const int capsAndAir = 2 * TKovCardsButton::CapWidth(30) + 24;
  for (TKovCardsButton* b : buttons) {
    b->setFont(font);
    b->setFixedSize(std::max(100, QFontMetrics(font).horizontalAdvance(b->text()) + capsAndAir), 30);
  }
}

bool MessageBox(const WindowEnv& env, QWidget* parent, records::MessageKind kind, const QString& text,
                bool question) {
  QDialog box(parent);
  box.setWindowTitle(Utf8(std::string(env.words->ProductName())));
  box.setModal(true);
  auto* all = new QVBoxLayout(&box);
  all->setContentsMargins(18, 16, 18, 12);
  all->setSpacing(14);

  auto* row = new QHBoxLayout;
  row->setSpacing(14);
  auto* icon = new QLabel(&box);
  icon->setPixmap(box.style()->standardIcon(IconOf(kind, question)).pixmap(36, 36));
  icon->setAlignment(Qt::AlignTop);
  row->addWidget(icon);
  auto* label = new QLabel(text, &box);
  label->setObjectName("MessageText");
  label->setFont(TextFont(env, table::FontKind::kSerif, 19, false, {text}));
  label->setWordWrap(true);
  label->setTextFormat(Qt::PlainText);
  // Short messages stay on one line; long ones wrap at a readable width.
  label->setMinimumWidth(std::min(420, QFontMetrics(label->font()).horizontalAdvance(text) + 8));
  label->setMaximumWidth(460);
  row->addWidget(label, 1);
  all->addLayout(row);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  if (question) {
    // The Yes and No captions come from list W2, rows 235 and 236.
    auto* yes = MakeButton(env, Word(env, W2, 235), &box);
    auto* no = MakeButton(env, Word(env, W2, 236), &box);
    QObject::connect(yes, &QPushButton::clicked, &box, &QDialog::accept);
    QObject::connect(no, &QPushButton::clicked, &box, &QDialog::reject);
    yes->setDefault(true);
    // Matched again so both buttons share one font and sizing rule.
    MatchButtons(env, {yes, no});
    buttons->addWidget(yes);
    buttons->addWidget(no);
  } else {
    auto* ok = MakeButton(env, "OK", &box);
    QObject::connect(ok, &QPushButton::clicked, &box, &QDialog::accept);
    ok->setDefault(true);
    buttons->addWidget(ok);
  }
  buttons->addStretch();
  all->addLayout(buttons);
  // exec() blocks in its own event loop. The result is true only for accept (Yes or OK); No, Esc
  // and the close box all reject.
  return box.exec() == QDialog::Accepted;
}

void ShowMessage(const WindowEnv& env, records::MessageKind kind, const QString& text) {
  if (env.messages) {
    env.messages->ShowMessage(kind, text.toStdString());
    return;
  }
  // The box is parented to the active window when there is one, so it stacks above it; otherwise
  // it uses env.parent.
  MessageBox(env, QApplication::activeWindow() ? QApplication::activeWindow() : env.parent, kind, text, false);
}

bool AskYesNo(const WindowEnv& env, const QString& text) {
  if (env.messages) return env.messages->AskYesNo(text.toStdString());
  return MessageBox(env, QApplication::activeWindow() ? QApplication::activeWindow() : env.parent,
                    records::MessageKind::kInformation, text, true);
}

void PlayEventSound(const WindowEnv& env, const QString& name) {
  if (env.sound) env.sound->Play(name, false);
}

bool FitsCodePage(const QString& text) {
  const std::string utf8 = text.toStdString();
  // The text fits only if converting it to the code page and back gives exactly the same UTF-8.
  return Cp1251ToUtf8(Utf8ToCp1251(utf8)) == utf8;
}

}  // namespace vortel::windows
