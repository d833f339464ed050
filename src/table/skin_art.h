#pragma once
// Our own red button skins: "R29_L" .. "Q59_T". Classic (R) skins carry the
// gradient rows of their height; new-look (Q) skins a rounder glossy face.
// Caps are C pixels wide, the band 2, the strip 1; all one row shorter than
// their reference height and transparent outside the rounded outline.

#include <QImage>
#include <QString>

namespace vortel::table {

// Null for a name that is not a skin.
QImage PaintButtonSkin(const QString& name);

}  // namespace vortel::table
