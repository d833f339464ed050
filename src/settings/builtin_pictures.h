#pragma once
// The pictures compiled into the program: drawn by tools/vortel-artgen at
// build time and kept as Qt resources under ":/vortel/pictures/", each file
// named by the upper-case picture name.

#include <QString>
#include <string_view>

namespace vortel::assets {

// Makes the resources reachable; cheap after the first call.
void RegisterBuiltInPictures();
// The resource path of a built-in picture (any case), or empty.
QString BuiltInPicturePath(std::string_view name);

}  // namespace vortel::assets
