#pragma once
// The generators of the built-in interface pictures and of the graphics
// pack; each adds its pictures under their catalogue names.

#include "picture_set.h"

namespace artgen {

void AddTablePictures(PictureSet& set);
void AddMenuPictures(PictureSet& set);    // title, captions, flags, medals, candles
void AddMenuIcons(PictureSet& set);       // the 48 x 48 icons, lamps, radio, news, player
void AddClockPictures(PictureSet& set);   // clock face and digit sets
void AddMenuAnimations(PictureSet& set);  // GIF animations and their stills, runners
void AddButtonSkins(PictureSet& set);
void AddDialogFrames(PictureSet& set);    // built-in caps and ribbons
void AddGraphicsPack(PictureSet& set);    // everything of the purple design
void AddCalendarPack(PictureSet& set);    // sheets, emblems and signs of the desk calendar

// The card faces, symbols, backs and backgrounds of a home.
void AddBuiltInCards(PictureSet& set);
void AddCardsPack(PictureSet& set, vortel::assets::Pack pack);
void AddBackgroundPack(PictureSet& set);

}  // namespace artgen
