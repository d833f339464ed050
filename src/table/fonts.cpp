#include "fonts.h"

#include <QFontMetricsF>
#include <QHash>

#include "round_half_even.h"

namespace vortel::table {

int FontSize(int size, FontKind kind, const TableOptions& options) {
  return RoundHalfEven(size * options.Font(kind).percent / 100.0);
}

QFont FaceFont(const QString& face, int pixelHeight, bool bold) {
  QFont f(face);
  f.setPixelSize(pixelHeight > 0 ? pixelHeight : 1);
  f.setBold(bold);
  // Small sizes stay crisp; the table is drawn at fixed pixel heights.
  f.setStyleStrategy(QFont::PreferAntialias);
  return f;
}

QFont RoleFont(FontKind kind, int pixelHeight, const TableOptions& options, bool bold) {
  return FaceFont(options.Font(kind).name, pixelHeight, bold);
}

QFont CellFont(const QString& face, int cellHeight, bool bold) {
  // The cell of a face is a fixed multiple of its pixel size: measure once.
  static QHash<QString, double> ratio;
  const QString key = face + (bold ? "/b" : "/r");
  auto it = ratio.find(key);
  if (it == ratio.end()) {
    const QFontMetricsF m(FaceFont(face, 100, bold));
    it = ratio.insert(key, m.height() > 0 ? m.height() / 100.0 : 1.0);
  }
  return FaceFont(face, RoundHalfEven(cellHeight / it.value()), bold);
}

QFont PointFont(const QString& face, int points, bool bold) { return FaceFont(face, RoundHalfEven(points * 96 / 72.0), bold); }

void InstallFontSubstitutes(const QString& cjkFirst) {
  // Comic Neue has no Cyrillic: DejaVu Sans follows it; Noto CJK covers
  // Chinese, Japanese and Korean so no language shows boxes.
  QStringList cjk = {"Noto Sans CJK SC", "Noto Sans CJK JP", "Noto Sans CJK KR"};
  cjk.removeAll(cjkFirst);
  cjk.prepend(cjkFirst);
  const std::pair<const char*, QStringList> faces[] = {
      {"Comic Sans MS", {"Comic Neue", "DejaVu Sans"}},
      {"FixedSys", {"DejaVu Sans Mono"}},
      {"Courier New", {"DejaVu Sans Mono"}},
      {"Arial", {"DejaVu Sans"}},
      {"Times New Roman", {"DejaVu Serif"}},
  };
  // insertSubstitutions appends: start each list afresh.
  for (const auto& [face, latin] : faces) {
    QFont::removeSubstitutions(face);
    QFont::insertSubstitutions(face, latin + cjk);
  }
}

}  // namespace vortel::table
