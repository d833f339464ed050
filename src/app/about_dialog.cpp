/*
 * Builds the About dialog as one vertical layout: a painted banner, the version line, a credits
 * heading, the read-only credits text and an OK button. Captions come from the word table and the
 * periphery texts in the chosen language. MakeAboutDialog hands back an unshown dialog that the
 * caller owns. ShowAbout runs one modally and destroys it when exec returns and the temporary
 * unique_ptr ends.
 */
#include "about_dialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFont>
#include <QFontDatabase>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <algorithm>

#include "credits_text.h"
#include "help_about_texts.h"
#include "word_table.h"

namespace vortel::app {

namespace {

constexpr int kAboutRow = 29;  // W1 "About"
constexpr int kBannerWidth = 560;
constexpr int kBannerHeight = 112;

// The length is passed explicitly, so the view needs no terminating zero.
QString Qs(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// The heading: the name in gold on green felt, like the table.
QPixmap Banner(const QString& subtitle, qreal dpr) {
  // The bitmap is sized in device pixels and tagged with the ratio, so painting uses logical 560 x
  // 112 coordinates; at ratio 2 the bitmap is 1120 x 224.
  QPixmap pixmap(QSize(kBannerWidth, kBannerHeight) * dpr);
  pixmap.setDevicePixelRatio(dpr);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  // Bands 3 pixels high alternate two greens, the lighter one on odd bands. The last band starts
  // at 111 and is clipped at the 112-pixel edge.
  for (int y = 0; y < kBannerHeight; y += 3) {
    p.fillRect(0, y, kBannerWidth, 3, (y / 3) % 2 ? QColor(0x0D, 0x6A, 0x22) : QColor(0x0A, 0x5A, 0x1C));
  }
  // Darkens the top and bottom edges and leaves the middle clear.
  QLinearGradient shade(0, 0, 0, kBannerHeight);
  shade.setColorAt(0, QColor(0, 0, 0, 90));
  shade.setColorAt(0.5, QColor(0, 0, 0, 0));
  shade.setColorAt(1, QColor(0, 0, 0, 110));
  p.fillRect(0, 0, kBannerWidth, kBannerHeight, shade);
  p.fillRect(0, kBannerHeight - 3, kBannerWidth, 3, QColor(0xE8, 0xC7, 0x66));

  QFont title(QStringLiteral("Comic Sans MS"));
  title.setPixelSize(52);
  title.setBold(true);
  p.setFont(title);
  const QRect titleBox(0, 6, kBannerWidth, 64);
  // A dark copy offset by 2,2 is drawn first as a shadow, then the gold title over it.
  p.setPen(QColor(0x30, 0x20, 0x00));
  p.drawText(titleBox.translated(2, 2), Qt::AlignCenter, QStringLiteral("Vortel"));
  p.setPen(QColor(0xE8, 0xC7, 0x66));
  p.drawText(titleBox, Qt::AlignCenter, QStringLiteral("Vortel"));

  QFont suits(QStringLiteral("DejaVu Sans"));
  suits.setPixelSize(26);
  p.setFont(suits);
  const QString marks[] = {QStringLiteral("♠"), QStringLiteral("♥"), QStringLiteral("♣"), QStringLiteral("♦")};
  // Even indices are white (spade, club) and odd ones red (heart, diamond). The first two sit at x
  // 40 and 70, the last two at 460 and 490.
  for (int i = 0; i < 4; ++i) {
    p.setPen(i % 2 ? QColor(0xFF, 0x6B, 0x6B) : QColor(Qt::white));
    const int x = i < 2 ? 40 + i * 30 : kBannerWidth - 100 + (i - 2) * 30;
    p.drawText(QRect(x, 22, 30, 36), Qt::AlignCenter, marks[i]);
  }

  QFont sub(QStringLiteral("DejaVu Sans"));
  sub.setPixelSize(15);
  p.setFont(sub);
  p.setPen(QColor(0xF4, 0xEC, 0xD0));
  p.drawText(QRect(0, 70, kBannerWidth, 28), Qt::AlignCenter, subtitle);
  return pixmap;
}

}  // namespace

// QStringLiteral needs a string literal, so the build must define VORTEL_VERSION as one.
QString ProgramVersion() { return QStringLiteral(VORTEL_VERSION); }

QString CreditsText() { return QString::fromUtf8(kCreditsText); }

std::unique_ptr<QDialog> MakeAboutDialog(int language, QWidget* parent) {
  auto dialog = std::make_unique<QDialog>(parent);
  dialog->setWindowTitle(QString::fromStdString(WordTable::TextIn(W1, kAboutRow, language)));
  dialog->setModal(true);

  // Every widget is parented to the dialog and deleted with it. There is no side or top margin, so
  // the banner touches the edges.
  auto* layout = new QVBoxLayout(dialog.get());
  layout->setContentsMargins(0, 0, 0, 12);
  layout->setSpacing(8);

  auto* banner = new QLabel(dialog.get());
  banner->setPixmap(Banner(Qs(Text(PeripheryText::kAboutSubtitle, language)), dialog->devicePixelRatioF()));
  banner->setFixedSize(kBannerWidth, kBannerHeight);
  layout->addWidget(banner);

  auto* version = new QLabel(Qs(Text(PeripheryText::kAboutVersion, language)) + QLatin1Char(' ') + ProgramVersion(),
                             dialog.get());
  version->setAlignment(Qt::AlignCenter);
  QFont versionFont = version->font();
  versionFont.setBold(true);
  version->setFont(versionFont);
  layout->addWidget(version);

  auto* creditsTitle = new QLabel(Qs(Text(PeripheryText::kAboutCredits, language)), dialog.get());
  creditsTitle->setContentsMargins(14, 4, 14, 0);
  layout->addWidget(creditsTitle);

  auto* credits = new QPlainTextEdit(CreditsText(), dialog.get());
  credits->setReadOnly(true);
  credits->setObjectName(QStringLiteral("credits"));
  QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  // One point below the system fixed font, but never under 8.
  mono.setPointSizeF(std::max(8.0, mono.pointSizeF() - 1));
  credits->setFont(mono);
  credits->setLineWrapMode(QPlainTextEdit::NoWrap);
  auto* creditsBox = new QVBoxLayout;
  creditsBox->setContentsMargins(12, 0, 12, 0);
  creditsBox->addWidget(credits);
  // Stretch 1 gives the credits all spare height.
  layout->addLayout(creditsBox, 1);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, dialog.get());
  buttons->setContentsMargins(12, 0, 12, 0);
  QObject::connect(buttons, &QDialogButtonBox::accepted, dialog.get(), &QDialog::accept);
  layout->addWidget(buttons);

  // The width equals the banner's, so the banner is never scaled.
  dialog->setFixedSize(kBannerWidth, 480);
  return dialog;
}

void ShowAbout(QWidget* parent, int language) { MakeAboutDialog(language, parent)->exec(); }

}  // namespace vortel::app
