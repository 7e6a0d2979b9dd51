/*
 * Converts skeleton data to bytes and back through one set of field walks, the Binary functions,
 * which run with either ByteWriter or ByteReader as their IO. Plain values are copied as they lie
 * in memory, so both sides need the same struct layouts and byte order. A failed read sets a flag
 * and the walk carries on without consuming more. Read therefore judges the result once at the
 * end, then checks the indices before it builds the name lookups.
 */
#include "platform/skeleton/SkeletonBinary.h"

#include <cstdint>
#include <cstring>
#include <type_traits>

namespace engine {

namespace {

// A sanity bound on every count read back: far above the ball's largest list.
constexpr uint32_t kMaxBinaryCount = 1u << 24;

// Its method names must match ByteReader's, because the shared walks call them on either one.
// Anything of variable length is preceded by a 32-bit count.
class ByteWriter {
 public:
  template <class T>
  void Plain(const T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    out_.append(reinterpret_cast<const char*>(&value), sizeof value);
  }
  void Count(size_t n) { Plain(static_cast<uint32_t>(n)); }
  void Text(const std::string& s) {
    Count(s.size());
    out_.append(s);
  }
  template <class T>
  void Plains(const std::vector<T>& values) {
    static_assert(std::is_trivially_copyable_v<T>);
    Count(values.size());
    out_.append(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T));
  }
  template <class T, class F>
  void List(const std::vector<T>& values, F each) {
    Count(values.size());
    for (const T& v : values) each(v);
  }
  // Moves the buffer out, so it can be called only on a writer that is being given up.
  std::string Take() && { return std::move(out_); }

 private:
  std::string out_;
};

// Consumes a view from the front. The view does not own its bytes, so the buffer must outlive the
// reader. Once ok_ is false nothing sets it back.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}
  bool ok() const { return ok_; }
  bool atEnd() const { return ok_ && bytes_.empty(); }
  void Fail() { ok_ = false; }

  template <class T>
  void Plain(T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    // On short input the value is left as it was. The copy goes through memcpy because the bytes
    // may not be aligned for T.
    if (!Have(sizeof value)) return;
    std::memcpy(&value, bytes_.data(), sizeof value);
    bytes_.remove_prefix(sizeof value);
  }
  uint32_t Count() {
    uint32_t n = 0;
    Plain(n);
    if (n > kMaxBinaryCount) Fail();
    // Returning 0 after a failure makes the callers' loops and resizes do nothing.
    return ok_ ? n : 0;
  }
  void Text(std::string& s) {
    const uint32_t n = Count();
    if (!Have(n)) return;
    s.assign(bytes_.data(), n);
    bytes_.remove_prefix(n);
  }
  template <class T>
  void Plains(std::vector<T>& values) {
    const uint32_t n = Count();
    // Checked before the resize, so a wrong count cannot allocate more than the input could fill.
    // Widening n first keeps the product from overflowing 32 bits.
    if (!Have(size_t{n} * sizeof(T))) return;
    values.resize(n);
    if (n > 0) std::memcpy(values.data(), bytes_.data(), size_t{n} * sizeof(T));  // an empty list's data() may be null
    bytes_.remove_prefix(size_t{n} * sizeof(T));
  }
  template <class T, class F>
  void List(std::vector<T>& values, F each) {
    const uint32_t n = Count();
    if (n > bytes_.size()) return Fail();  // every element takes a byte at least
    values.resize(n);
    // If an element fails, the loop still visits the rest, but their reads leave plain values at
    // their defaults and nested lists empty.
    for (T& v : values) each(v);
  }

 private:
  bool Have(size_t n) {
    if (ok_ && n <= bytes_.size()) return true;
    ok_ = false;
    return false;
  }
  std::string_view bytes_;
  bool ok_ = true;
};

// One function per struct serves both ways: the same fields in the same order.
template <class IO>
void BinaryShape(IO& io, auto& p) {
  // The order here is the file layout. A new field of the struct has to be added to this walk, or
  // it comes back with its default value.
  io.Plain(p.kind), io.Plain(p.position), io.Plain(p.rotation), io.Plain(p.color), io.Plain(p.size);
  io.Plain(p.corner), io.Plains(p.points), io.Plain(p.thickness), io.Plain(p.from), io.Plain(p.to);
  io.Plain(p.pupil), io.Plain(p.look), io.Plain(p.pupilColor), io.Plain(p.smile), io.Plain(p.open);
}

// auto& binds to a const struct when writing and to a mutable one when reading, which lets one
// body serve both.
template <class IO>
void BinaryAttachment(IO& io, auto& a) {
  io.Text(a.name);
  io.List(a.parts, [&](auto& p) { BinaryShape(io, p); });
  io.Plains(a.vertices);
}

template <class IO>
void BinaryKeys(IO& io, auto& keys) {
  io.List(keys, [&](auto& k) {
    io.Plain(k.time);
    // Text keys need their characters written out, since a string object's own bytes would not
    // survive the trip. The choice is made at compile time because Plain rejects strings with a
    // static_assert.
    if constexpr (std::is_same_v<std::decay_t<decltype(k.value)>, std::string>)
      io.Text(k.value);
    else
      io.Plain(k.value);
    io.Plain(k.curve);
  });
}

template <class IO>
void BinaryAnimation(IO& io, auto& a) {
  io.Text(a.name);
  io.Plain(a.duration);
  io.List(a.bones, [&](auto& t) { io.Plain(t.bone), io.Plain(t.property), BinaryKeys(io, t.keys); });
  io.List(a.colors, [&](auto& t) { io.Plain(t.slot), BinaryKeys(io, t.keys); });
  io.List(a.attachments, [&](auto& t) { io.Plain(t.slot), BinaryKeys(io, t.keys); });
}

template <class IO>
void BinarySkeleton(IO& io, auto& d) {
  io.List(d.bones, [&](auto& b) {
    io.Text(b.name), io.Plain(b.parent), io.Plain(b.position), io.Plain(b.rotation), io.Plain(b.scale);
  });
  io.List(d.slots, [&](auto& s) { io.Text(s.name), io.Plain(s.bone), io.Plain(s.color), io.Text(s.attachment); });
  io.List(d.skins, [&](auto& skin) {
    io.Text(skin.name);
    io.List(skin.slots, [&](auto& slot) { io.List(slot, [&](auto& a) { BinaryAttachment(io, a); }); });
  });
  io.List(d.animations, [&](auto& a) { BinaryAnimation(io, a); });
}

// Checks the indices that later code uses to reach into the lists. A parent must have a lower
// index than its bone, or be -1 for a root, so bone 2 may have parent -1, 0 or 1; this also rules
// out cycles.
bool BinaryIndicesHold(const SkeletonData& d) {
  const auto bones = static_cast<int>(d.bones.size()), slots = static_cast<int>(d.slots.size());
  for (int i = 0; i < bones; ++i)
    if (d.bones[i].parent < -1 || d.bones[i].parent >= i) return false;
  for (const SlotData& s : d.slots)
    if (s.bone < 0 || s.bone >= bones) return false;
  // A skin may list fewer slots than the skeleton has, but not more.
  for (const SkeletonSkin& skin : d.skins)
    if (static_cast<int>(skin.slots.size()) > slots) return false;
  for (const Animation& a : d.animations) {
    for (const auto& t : a.bones)
      if (t.bone < 0 || t.bone >= bones) return false;
    for (const auto& t : a.colors)
      if (t.slot < 0 || t.slot >= slots) return false;
    for (const auto& t : a.attachments)
      if (t.slot < 0 || t.slot >= slots) return false;
  }
  return true;
}

}  // namespace

std::string SkeletonBinary::Write(const SkeletonData& data) {
  ByteWriter out;
  BinarySkeleton(out, data);
  return std::move(out).Take();
}

std::unique_ptr<SkeletonData> SkeletonBinary::Read(std::string_view bytes, std::string name) {
  auto data = std::make_unique<SkeletonData>();
  ByteReader in(bytes);
  BinarySkeleton(in, *data);
  // Bytes left over count as a failure too. The index check runs only on data that was read whole.
  if (!in.atEnd() || !BinaryIndicesHold(*data)) return nullptr;
  data->name = std::move(name);
  // The lookups are not part of the bytes, and neither is the name, so both are set here after the
  // lists are filled.
  data->Index();
  return data;
}

}  // namespace engine
