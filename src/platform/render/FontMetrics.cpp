/*
 * Measures text from the advance widths stored in TrueType files. Load locates the tables it
 * needs, and ReadCmap4 walks the character map, handing each code point and its glyph to a
 * callback that stores the advance in ems. Width later decodes UTF-8 one character at a time and
 * adds up what Advance finds, with a fallback for characters the map lacks.
 */
#include "platform/render/FontMetrics.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace engine {
namespace {

using Bytes = std::vector<uint8_t>;

// Big-endian reads that answer 0 past the end, so a damaged file gives wrong
// widths rather than a crash.
uint32_t U16(const Bytes& b, size_t at) { return at + 2 <= b.size() ? (b[at] << 8u) | b[at + 1] : 0u; }
uint32_t U32(const Bytes& b, size_t at) { return at + 4 <= b.size() ? (U16(b, at) << 16u) | U16(b, at + 2) : 0u; }

// Directory records start at byte 12, 16 bytes each, with the table's offset at byte 8 of a
// record. Zero can mean absent because offset 0 is the file header.
size_t FindTable(const Bytes& b, const char* tag) {
  const uint32_t count = U16(b, 4);
  for (uint32_t i = 0; i < count; ++i) {
    const size_t record = 12 + 16 * static_cast<size_t>(i);
    if (record + 16 <= b.size() && std::memcmp(&b[record], tag, 4) == 0) return U32(b, record + 8);
  }
  return 0;
}

// The format-4 (Unicode BMP) character map, calling add(codepoint, glyph).
template <class Add>
bool ReadCmap4(const Bytes& b, size_t cmap, Add add) {
  const uint32_t tables = U16(b, cmap + 2);
  for (uint32_t t = 0; t < tables; ++t) {
    const size_t record = cmap + 4 + 8 * static_cast<size_t>(t);
    const uint32_t platform = U16(b, record), encoding = U16(b, record + 2);
    const size_t sub = cmap + U32(b, record + 4);
    // The first format-4 subtable for Windows Unicode BMP or the Unicode platform is used; the
    // rest are ignored.
    if (!((platform == 3 && encoding == 1) || platform == 0) || U16(b, sub) != 4) continue;
    // The file stores twice the segment count. Two bytes of padding follow the end codes, so 10
    // segments put ends at 14, starts at 36, deltas at 56 and offsets at 76.
    const size_t segments = U16(b, sub + 6) / 2;
    const size_t ends = sub + 14, starts = ends + 2 * segments + 2, deltas = starts + 2 * segments,
                 offsets = deltas + 2 * segments;
    for (size_t s = 0; s < segments; ++s) {
      const uint32_t start = U16(b, starts + 2 * s), end = U16(b, ends + 2 * s);
      const uint32_t delta = U16(b, deltas + 2 * s), rangeOffset = U16(b, offsets + 2 * s);
      for (uint32_t c = start; c <= end && c < 0xFFFF; ++c) {
        uint32_t glyph = c;
        if (rangeOffset != 0) {
          // The range offset counts bytes from its own entry in the offsets array, hence the
          // address built on that entry. Glyph 0 means unmapped and is left to the fallback.
          glyph = U16(b, offsets + 2 * s + rangeOffset + 2 * (c - start));
          if (glyph == 0) continue;
        }
        // The delta wraps at 16 bits: code 0x41 with delta 0xFFE3 gives glyph 0x24.
        add(static_cast<char32_t>(c), (glyph + delta) & 0xFFFFu);
      }
    }
    return true;
  }
  return false;
}

// The next character of UTF-8 text; a broken byte reads as itself.
char32_t NextCodepoint(std::string_view s, size_t& i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char lead = byte(i);
  int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
  // A sequence cut off by the end of the text counts as a single byte, so no read passes the end.
  if (i + static_cast<size_t>(extra) >= s.size()) extra = 0;
  // The mask keeps the lead byte's payload: C3 A9 gives 3, then 3 * 64 + 0x29 = 0xE9.
  char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) c = (c << 6) | (byte(i + static_cast<size_t>(k)) & 0x3F);
  i += 1 + static_cast<size_t>(extra);
  return c;
}

}  // namespace

const FontMetrics& FontMetrics::Default() {
  static const FontMetrics metrics;
  return metrics;
}

// Bold is tried only once regular has loaded, so loaded_ means both did.
FontMetrics::FontMetrics() { loaded_ = Load(kRegularFont, regular_) && Load(kBoldFont, bold_); }

bool FontMetrics::Load(const char* path, Face& face) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  const Bytes b{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  const size_t head = FindTable(b, "head"), hhea = FindTable(b, "hhea"), hmtx = FindTable(b, "hmtx"),
               cmap = FindTable(b, "cmap");
  const uint32_t unitsPerEm = U16(b, head + 18), metrics = U16(b, hhea + 34);
  // Checked before advance runs, which divides by unitsPerEm and would wrap on metrics - 1 if
  // metrics were zero.
  if (head == 0 || hhea == 0 || hmtx == 0 || cmap == 0 || unitsPerEm == 0 || metrics == 0) return false;
  const auto advance = [&](uint32_t glyph) {
    const uint32_t index = glyph < metrics ? glyph : metrics - 1;  // the last advance repeats
    return static_cast<float>(U16(b, hmtx + 4 * static_cast<size_t>(index))) / static_cast<float>(unitsPerEm);
  };
  if (!ReadCmap4(b, cmap, [&](char32_t c, uint32_t glyph) { face.advances[c] = advance(glyph); })) return false;
  // Glyph 0 is the font's missing-character glyph.
  face.fallback = advance(0);
  return true;
}

float FontMetrics::Advance(char32_t c, bool bold) const {
  const Face& face = bold ? bold_ : regular_;
  const auto it = face.advances.find(c);
  return it != face.advances.end() ? it->second : face.fallback;
}

float FontMetrics::Width(std::string_view utf8, bool bold) const {
  float width = 0.0f;
  for (size_t i = 0; i < utf8.size();) width += Advance(NextCodepoint(utf8, i), bold);
  return width;
}

}  // namespace engine
