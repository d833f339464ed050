/*
 * Wraps WriteFileAtomic as a FileWriter, the writer History uses unless one is swapped in.
 */
#include "file_writer.h"

#include "atomic_file.h"

namespace vortel::records {

FileWriter AtomicWriter() {
  return [](const std::filesystem::path& path, std::string_view bytes, std::string* error) {
    return WriteFileAtomic(path, bytes, error);
  };
}

}  // namespace vortel::records
