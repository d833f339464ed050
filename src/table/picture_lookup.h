#pragma once
// A named picture from wherever the caller keeps them (the built-in
// pictures, a pack, a test's stand-ins); null when there is none.

#include <QImage>
#include <functional>
#include <string_view>

namespace vortel::table {

using PictureLookup = std::function<QImage(std::string_view name)>;

}  // namespace vortel::table
