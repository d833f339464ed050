/*
 * Converts between UTF-8 and code page 1251 with iconv, appending the output in 256-byte chunks.
 * Where iconv stops on a character it cannot convert, Convert writes the replacement and skips
 * ahead. For 1251 input it skips a fixed byte count, and for UTF-8 input one whole character
 * judged from its lead byte. If iconv cannot open the conversion, the input comes back unchanged.
 */
#include "codepage.h"

#include <iconv.h>

#include <cerrno>

namespace vortel {

namespace {

// One iconv conversion, skipping what cannot be converted.
std::string Convert(const char* to, const char* from, std::string_view in, std::string_view replacement,
                    size_t badInputStep) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(in);
  std::string out;
  out.reserve(in.size() * 2 + 8);
  char* src = const_cast<char*>(in.data());
  size_t srcLeft = in.size();
  char buffer[256];
  while (srcLeft > 0) {
    char* dst = buffer;
    size_t dstLeft = sizeof buffer;
    const size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    out.append(buffer, static_cast<size_t>(dst - buffer));
    if (r != static_cast<size_t>(-1)) continue;
    // E2BIG only means the buffer filled, and its contents were already appended above, so the
    // loop just continues.
    if (errno == E2BIG) continue;
    // EILSEQ or EINVAL: a character the target lacks, or a broken sequence.
    out.append(replacement);
    size_t step = badInputStep;
    if (badInputStep == 0) {  // UTF-8 input: skip one whole character
      const unsigned char lead = static_cast<unsigned char>(*src);
      // A lead byte of 0xD0 gives a step of 2, while a stray continuation byte or an invalid lead
      // gives 1.
      step = lead < 0xC0 || lead >= 0xF8 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
      for (size_t i = 1; i < step; ++i)
        if (i >= srcLeft || (static_cast<unsigned char>(src[i]) & 0xC0) != 0x80) step = 1;
    }
    if (step > srcLeft) step = srcLeft;
    src += step;
    srcLeft -= step;
  }
  iconv_close(cd);
  return out;
}

}  // namespace

std::string Utf8ToCp1251(std::string_view utf8, char replacement) {
  return Convert("CP1251", "UTF-8", utf8, std::string_view(&replacement, 1), 0);
}

std::string Cp1251ToUtf8(std::string_view bytes) { return Convert("UTF-8", "CP1251", bytes, "\xEF\xBF\xBD", 1); }

}  // namespace vortel
