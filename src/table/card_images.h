#pragma once
// Card pictures ready to copy: each face and back is prepared once per card
// size (outlined small bitmap, or the large face resampled with rounded
// corners) and then only copied.

#include <QHash>
#include <QImage>

#include "card.h"
#include "layout_scale.h"
#include "table_pictures.h"

namespace vortel::table {

class CardImages {
 public:
  explicit CardImages(TablePictures& pictures) : pictures_(pictures) {}

  // A new card size or design drops what was prepared.
  void SetMetrics(const CardMetrics& metrics, const LayoutScale& scale);
  void Forget();

  // The face of a card, the back for "00", a null image for "##".
  const QImage& Card(CardCode code);
  // The back turned by 90 degrees: 96 x 71 small, H x W otherwise.
  const QImage& BackLandscape();

  const CardMetrics& Metrics() const { return metrics_; }

 private:
  QImage Prepare(const QImage& design, QSize size) const;

  TablePictures& pictures_;
  CardMetrics metrics_;
  int cornerSize_ = 8;
  QHash<int, QImage> cards_;  // card number, 0 for the back
  QImage landscape_;
  QImage none_;
};

}  // namespace vortel::table
