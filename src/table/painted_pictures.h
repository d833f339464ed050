#pragma once
// A complete picture set drawn by our own code: one wide classic face
// design, one back, the felt background and every interface picture the
// table and its buttons name. Each picture is drawn once and kept.

#include <QHash>
#include <map>

#include "table_pictures.h"

namespace vortel::table {

class PaintedPictures final : public TablePictures {
 public:
  bool WideDesign() const override { return true; }
  QImage Face(CardCode card, bool large) override;
  QImage Back(bool large, bool landscape) override;
  QImage Background(QSize client) override;
  QImage Named(const QString& name) override;

 private:
  QImage Draw(const QString& lowerName) const;

  std::map<std::pair<int, bool>, QImage> faces_;
  QImage backs_[2][2];  // [large][landscape]
  QImage background_;
  QHash<QString, QImage> named_;
};

}  // namespace vortel::table
