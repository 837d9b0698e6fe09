/*
 * Recovers rows from the raw bytes of a database file without SQLite, so damage in one page does
 * not hide the rows in others. ScanBytes takes the page size from the file header, collects the
 * free pages and visits the remaining pages in file order, following no tree links. For each cell,
 * Page has Payload gather the bytes, Record split them into columns and Row test whether they look
 * like a store row. What fails a test is skipped without an error, and the first copy found of a
 * key wins.
 */
#include "engine/storage/store_page_scanner.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <limits>
#include <optional>
#include <set>
#include <sstream>
#include <string_view>
#include <vector>

#include "engine/storage/stored_value.h"

namespace engine {
namespace {

// The store's table is kept as an index-shaped tree (a table without row ids): its rows lie
// in the cells of these pages, leaves and interior pages alike.
constexpr std::uint8_t kInteriorIndexPage = 0x02;
constexpr std::uint8_t kLeafIndexPage = 0x0A;

// Bounds are the caller's job: BigEndian and View expect a range that Has has confirmed, while
// Varint checks as it goes.
class Bytes {
 public:
  explicit Bytes(std::string_view data) : data_(data) {}
  std::size_t size() const { return data_.size(); }
  bool Has(std::size_t at, std::size_t n) const {
    // Subtracting instead of adding keeps a huge n from a damaged file from overflowing.
    return at <= data_.size() && n <= data_.size() - at;
  }
  std::uint64_t BigEndian(std::size_t at, std::size_t n) const {
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < n; ++i) v = (v << 8) | static_cast<unsigned char>(data_[at + i]);
    return v;
  }
  // SQLite's variable-length integer; false when it runs off the end.
  bool Varint(std::size_t& at, std::uint64_t& out) const {
    // Seven bits per byte, high bit set while more follow: 0x81 0x00 gives 1, then 1 * 128 + 0 =
    // 128.
    out = 0;
    for (int i = 0; i < 9; ++i) {
      if (!Has(at, 1)) return false;
      const auto byte = static_cast<unsigned char>(data_[at++]);
      // The ninth byte gives all eight bits, which makes 8 * 7 + 8 = 64.
      if (i == 8) {
        out = (out << 8) | byte;
        return true;
      }
      out = (out << 7) | (byte & 0x7F);
      if ((byte & 0x80) == 0) return true;
    }
    return true;
  }
  std::string_view View(std::size_t at, std::size_t n) const { return data_.substr(at, n); }

 private:
  std::string_view data_;
};

// Page starts are counted in pageSize, but content ends at usable, before the reserved tail. The
// page count comes from the file's real length, not from its header.
struct Layout {
  std::size_t pageSize = 0;
  std::size_t usable = 0;
  std::size_t pages = 0;
};

// One column value of a record.
struct Column {
  // The record format's type code, which also fixes the length. The bytes are a view into the
  // payload, which must outlive the column.
  std::uint64_t serial = 0;
  std::string_view bytes;
};

std::optional<std::vector<Column>> Record(std::string_view payload) {
  const Bytes record(payload);
  std::size_t at = 0;
  std::uint64_t headerSize = 0;
  // The header size counts its own varint, so the column bodies start exactly at that offset.
  if (!record.Varint(at, headerSize) || headerSize > payload.size()) return std::nullopt;
  std::vector<std::uint64_t> serials;
  while (at < headerSize) {
    std::uint64_t serial = 0;
    // Stops at a tenth column, so a damaged header cannot grow the list.
    if (!record.Varint(at, serial) || serials.size() > 8) return std::nullopt;
    serials.push_back(serial);
  }
  std::size_t body = static_cast<std::size_t>(headerSize);
  std::vector<Column> columns;
  for (const std::uint64_t serial : serials) {
    // Lengths for codes 0 to 9: code 5 is a six-byte integer, 7 a double, and 8 and 9 are the
    // constants 0 and 1 with no bytes. From 12 up, even codes are blobs and odd ones text: 23 is
    // text of (23 - 12) / 2 = 5 bytes.
    static constexpr std::size_t kIntBytes[] = {0, 1, 2, 3, 4, 6, 8, 8, 0, 0};
    std::uint64_t n = serial < 10 ? kIntBytes[serial] : serial >= 12 ? (serial - 12) / 2 : 0;
    if (serial == 10 || serial == 11 || !record.Has(body, n)) return std::nullopt;
    columns.push_back({serial, record.View(body, static_cast<std::size_t>(n))});
    body += static_cast<std::size_t>(n);
  }
  return columns;
}

std::optional<std::int64_t> Integer(const Column& c) {
  if (c.serial == 8) return 0;
  if (c.serial == 9) return 1;
  if (c.serial < 1 || c.serial > 6) return std::nullopt;
  const Bytes b(c.bytes);
  const std::size_t n = c.bytes.size();
  std::uint64_t v = b.BigEndian(0, n);
  // One byte 0xFE reads as 254; its top bit is set, so the upper bits are filled and it becomes
  // -2. Eight bytes need no filling, and a shift by 64 would be undefined.
  if (n < 8 && (v >> (8 * n - 1)) != 0) v |= ~std::uint64_t{0} << (8 * n);  // sign
  return static_cast<std::int64_t>(v);
}

// The row of the store's table a record holds, decoded as the store reads it.
bool Row(const std::vector<Column>& columns, std::string* key, StoredValue* value) {
  // The key must be text, an odd code from 13 up; other column counts belong to some other index
  // or to damage.
  if (columns.size() != 3 || columns[0].serial < 13 || columns[0].serial % 2 == 0) return false;
  const auto type = Integer(columns[1]);
  if (!type) return false;
  const Column& v = columns[2];
  switch (*type) {
    case static_cast<int>(ValueType::Int): {
      const auto i = Integer(v);
      if (!i || *i < std::numeric_limits<std::int32_t>::min() ||
          *i > std::numeric_limits<std::int32_t>::max())
        return false;
      *value = static_cast<std::int32_t>(*i);
      break;
    }
    case static_cast<int>(ValueType::Float):
      // NULL stands for NaN, which SQLite cannot store as a number.
      if (v.serial == 0) {
        *value = std::numeric_limits<float>::quiet_NaN();
      } else if (v.serial == 7) {
        *value = static_cast<float>(std::bit_cast<double>(Bytes(v.bytes).BigEndian(0, 8)));
      } else {
        return false;
      }
      break;
    case static_cast<int>(ValueType::String):
      if (v.serial < 13 || v.serial % 2 == 0) return false;
      *value = std::string(v.bytes);
      break;
    default:
      return false;
  }
  *key = std::string(columns[0].bytes);
  return true;
}

class Scanner {
 public:
  Scanner(std::string_view file, Layout layout) : file_(file), layout_(layout) {}

  // Free pages can still hold old cells, which would bring back deleted or outdated rows. The list
  // is a chain of trunk pages, each with the next trunk's number, a count and that many leaf page
  // numbers.
  std::set<std::size_t> FreePages() const {
    std::set<std::size_t> free;
    std::size_t trunk = static_cast<std::size_t>(file_.BigEndian(32, 4));
    // A trunk already in the set ends the walk, so a circular chain cannot loop forever.
    while (trunk != 0 && trunk <= layout_.pages && free.insert(trunk).second) {
      const std::size_t at = (trunk - 1) * layout_.pageSize;
      if (!file_.Has(at, 8)) break;
      const std::size_t leaves = static_cast<std::size_t>(file_.BigEndian(at + 4, 4));
      for (std::size_t i = 0; i < leaves && file_.Has(at + 8 + 4 * i, 4); ++i)
        free.insert(static_cast<std::size_t>(file_.BigEndian(at + 8 + 4 * i, 4)));
      trunk = static_cast<std::size_t>(file_.BigEndian(at, 4));
    }
    return free;
  }

  void Page(std::size_t number, std::map<std::string, StoredValue>& rows) const {
    const std::size_t start = (number - 1) * layout_.pageSize;
    // Page 1 starts with the 100-byte file header, yet its cell offsets still count from the
    // page's start.
    const std::size_t header = start + (number == 1 ? 100 : 0);
    if (!file_.Has(start, layout_.pageSize)) return;
    const auto type = static_cast<std::uint8_t>(file_.BigEndian(header, 1));
    if (type != kLeafIndexPage && type != kInteriorIndexPage) return;
    const bool interior = type == kInteriorIndexPage;
    const std::size_t cells = static_cast<std::size_t>(file_.BigEndian(header + 3, 2));
    // An interior page's header has four more bytes, for its rightmost child.
    const std::size_t pointers = header + (interior ? 12 : 8);
    for (std::size_t i = 0; i < cells; ++i) {
      // Later pointers would lie further out still, so the page is done; a single bad cell offset
      // only skips that cell.
      if (pointers + 2 * i + 2 > start + layout_.usable) return;
      std::size_t at = start + static_cast<std::size_t>(file_.BigEndian(pointers + 2 * i, 2));
      if (at >= start + layout_.usable) continue;
      if (interior) at += 4;  // the left child's page number
      std::string payload;
      if (!Payload(at, start + layout_.usable, payload)) continue;
      const auto columns = Record(payload);
      std::string key;
      StoredValue value;
      if (columns && Row(*columns, &key, &value)) rows.emplace(std::move(key), std::move(value));
    }
  }

 private:
  // A cell's payload, with the part on overflow pages when it has one.
  bool Payload(std::size_t at, std::size_t pageEnd, std::string& out) const {
    std::uint64_t size = 0;
    // Refuses lengths above 64 MiB, which also limits what a damaged length can make it gather.
    if (!file_.Varint(at, size) || size > (64u << 20)) return false;
    const std::size_t u = layout_.usable;
    // SQLite's limits for what an index cell keeps on its own page; with 4096 usable bytes, most
    // is 1002 and least is 489.
    const std::size_t most = (u - 12) * 64 / 255 - 23;
    const std::size_t least = (u - 12) * 32 / 255 - 23;
    std::size_t local = static_cast<std::size_t>(size);
    if (size > most) {
      // Chosen so that overflow pages fill up when possible: 5000 bytes give 489 + 4511 % 4092 =
      // 908, kept here, leaving exactly one page of 4092. For 3000 bytes k is 3000, above most, so
      // 489 stay.
      const std::size_t k = least + (static_cast<std::size_t>(size) - least) % (u - 4);
      local = k <= most ? k : least;
    }
    if (at + local > pageEnd || !file_.Has(at, local)) return false;
    out.assign(file_.View(at, local));
    // The first overflow page's number follows the local part; 0 makes the loop fail if bytes are
    // still due.
    std::size_t next = local < size && file_.Has(at + local, 4)
                           ? static_cast<std::size_t>(file_.BigEndian(at + local, 4))
                           : 0;
    for (std::size_t hops = 0; out.size() < size; ++hops) {
      // The hop limit ends a chain that links back to itself.
      if (next == 0 || next > layout_.pages || hops > layout_.pages) return false;
      const std::size_t page = (next - 1) * layout_.pageSize;
      if (!file_.Has(page, u)) return false;
      // Each overflow page gives four bytes to the next page's number and the rest to data.
      const std::size_t take =
          std::min<std::size_t>(u - 4, static_cast<std::size_t>(size) - out.size());
      out.append(file_.View(page + 4, take));
      next = static_cast<std::size_t>(file_.BigEndian(page, 4));
    }
    return true;
  }

  Bytes file_;
  Layout layout_;
};

}  // namespace

std::map<std::string, StoredValue> StorePageScanner::Scan(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  // A file that cannot be opened leaves the text empty, which gives no rows.
  text << in.rdbuf();
  return ScanBytes(text.str());
}

std::map<std::string, StoredValue> StorePageScanner::ScanBytes(std::string_view data) {
  std::map<std::string, StoredValue> rows;
  const Bytes file(data);
  if (!file.Has(0, 100)) return rows;
  Layout layout;
  layout.pageSize = static_cast<std::size_t>(file.BigEndian(16, 2));
  // 65536 does not fit the two-byte field, so the format writes it as 1.
  if (layout.pageSize == 1) layout.pageSize = 65536;
  const std::size_t reserved = static_cast<std::size_t>(file.BigEndian(20, 1));
  // Besides rejecting sizes SQLite does not use, this keeps usable above 480, so the subtractions
  // in Payload cannot wrap below zero.
  if (layout.pageSize < 512 || (layout.pageSize & (layout.pageSize - 1)) != 0 ||
      reserved >= layout.pageSize - 480)
    return rows;
  layout.usable = layout.pageSize - reserved;
  // A partial last page is left out: 10000 bytes at 4096 a page count as 2.
  layout.pages = data.size() / layout.pageSize;
  const Scanner scanner(data, layout);
  const std::set<std::size_t> free = scanner.FreePages();
  for (std::size_t page = 1; page <= layout.pages; ++page) {
    if (free.count(page) == 0) scanner.Page(page, rows);
  }
  return rows;
}

}  // namespace engine
