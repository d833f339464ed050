#pragma once
// Fetches a missing pack into the per-user folder where the program looks
// for packs. The source is configuration (no address is built in): a local
// folder, or the http(s) address of a folder on the club's server; the
// pack's file name is appended to it.

#include <QString>
#include <string>

#include "asset_names.h"

namespace vortel::assets {

class PackLibrary;

// Copies or downloads the pack; the file replaces nothing until it has
// opened as a pack. HTTP needs a running Qt application object and blocks
// (running a local event loop) for at most `timeout_ms`.
bool DownloadPack(Pack pack, const QString& source, const PackLibrary& packs, std::string* error = nullptr,
                  int timeout_ms = 60000);

}  // namespace vortel::assets
