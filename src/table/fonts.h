#pragma once
// The four font roles of the program and the free faces that stand in for
// the Windows faces the roles are named after.

#include <QFont>

#include "table_options.h"

namespace vortel::table {

// Round(size * percentage / 100) for the role.
int FontSize(int size, FontKind kind, const TableOptions& options);

// A font of the role at a pixel height that has already been through FontSize.
QFont RoleFont(FontKind kind, int pixelHeight, const TableOptions& options, bool bold = false);
// A named face at a pixel height.
QFont FaceFont(const QString& face, int pixelHeight, bool bold = false);

// A face whose character cell (ascent + descent) is `cellHeight` pixels, as
// the table's font heights are meant.
QFont CellFont(const QString& face, int cellHeight, bool bold = false);
// A face at a size in points, on the design's 96 pixels per inch.
QFont PointFont(const QString& face, int points, bool bold = false);

// Maps "Comic Sans MS", "FixedSys", "Courier New", "Arial" and friends to
// installed free faces; call after the application object exists, and
// again when the language changes: `cjkFirst` is the CJK face tried first,
// so Japanese and Korean text gets its own glyph shapes.
void InstallFontSubstitutes(const QString& cjkFirst = QStringLiteral("Noto Sans CJK SC"));

}  // namespace vortel::table
