#pragma once
// Our own drawings of the pictures the player windows name, for as long as
// the picture set has none of its own: the medal and its place numbers,
// the club signs of the game modes, the parchment scroll, the coins, the
// account icon with its lamps, and the frames of the small animations.

#include <QImage>
#include <QString>
#include <vector>

namespace vortel::windows {

// A picture by its name ("GMedal", "GPlace03", "GClubF", "GSvitok",
// "GKovs128", "Account48", "LampG24", ...); null for a name drawn nowhere.
QImage PaintWindowPicture(const QString& name);

// The frames of "GEndBest", "GEndGood", "GEndBads" and "GGenCount"; empty
// for another name.
std::vector<QImage> PaintAnimation(const QString& name);
inline constexpr int kAnimationFrames = 30;

}  // namespace vortel::windows
