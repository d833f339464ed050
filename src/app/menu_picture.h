#pragma once
// The still picture of the main menu: the table background with the
// program's name and a fan of cards. The buttons lie on it.

#include <QImage>

#include "layout_scale.h"
#include "table_options.h"
#include "table_pictures.h"
#include "table_texts.h"

namespace vortel::app {

QImage PaintMenuPicture(const QImage& background, const table::LayoutScale& scale, table::TablePictures& pictures,
                        const table::TableTexts& texts, const table::TableOptions& options);

}  // namespace vortel::app
