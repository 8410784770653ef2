// The WebAssembly module's allocator, replacing wasi-libc's general-purpose one, which costs
// several hundred nanoseconds per call there and dominated every core call. Calls allocate
// a handful of short-lived blocks, so power-of-two size classes with free lists serve them
// well; memory is taken from the module's own linear memory and reused, never returned.
#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" unsigned char __heap_base;

namespace {

constexpr std::size_t kHeader = 16;  // keeps every block 16-byte aligned, as malloc must
constexpr unsigned kClasses = 27;    // 16 bytes up to 1 GiB
constexpr std::size_t kPage = 65536;

struct FreeBlock {
  FreeBlock* next;
};

FreeBlock* free_lists[kClasses];
std::uintptr_t bump = 0;
std::uintptr_t limit = 0;

unsigned class_for(std::size_t total) {
  unsigned c = 0;
  while ((std::size_t{16} << c) < total) ++c;
  return c;
}

void* take(std::size_t bytes) {
  if (bump == 0) {
    bump = (reinterpret_cast<std::uintptr_t>(&__heap_base) + 15) & ~std::uintptr_t{15};
    limit = __builtin_wasm_memory_size(0) * kPage;
  }
  if (bytes > limit - bump || bump > limit) {
    const std::size_t missing = bytes - (limit > bump ? limit - bump : 0);
    const std::size_t pages = (missing + kPage - 1) / kPage;
    if (__builtin_wasm_memory_grow(0, pages) == static_cast<std::size_t>(-1)) return nullptr;
    limit = __builtin_wasm_memory_size(0) * kPage;
  }
  void* block = reinterpret_cast<void*>(bump);
  bump += bytes;
  return block;
}

std::size_t capacity_of(void* payload) {
  const auto* header = static_cast<unsigned char*>(payload) - kHeader;
  std::uint32_t c;
  std::memcpy(&c, header, sizeof c);
  return (std::size_t{16} << c) - kHeader;
}

}  // namespace

extern "C" {

void* malloc(std::size_t size) {
  if (size > (std::size_t{1} << 30) - kHeader) return nullptr;
  const unsigned c = class_for(size + kHeader);
  void* block;
  if (free_lists[c] != nullptr) {
    block = free_lists[c];
    free_lists[c] = free_lists[c]->next;
  } else {
    block = take(std::size_t{16} << c);
    if (block == nullptr) return nullptr;
  }
  const std::uint32_t stored = c;
  std::memcpy(block, &stored, sizeof stored);
  return static_cast<unsigned char*>(block) + kHeader;
}

void free(void* payload) {
  if (payload == nullptr) return;
  void* block = static_cast<unsigned char*>(payload) - kHeader;
  std::uint32_t c;
  std::memcpy(&c, block, sizeof c);
  auto* node = static_cast<FreeBlock*>(block);
  node->next = free_lists[c];
  free_lists[c] = node;
}

void* calloc(std::size_t count, std::size_t size) {
  if (size != 0 && count > static_cast<std::size_t>(-1) / size) return nullptr;
  void* p = malloc(count * size);
  if (p != nullptr) std::memset(p, 0, count * size);
  return p;
}

void* realloc(void* payload, std::size_t size) {
  if (payload == nullptr) return malloc(size);
  const std::size_t capacity = capacity_of(payload);
  if (size <= capacity) return payload;
  void* moved = malloc(size);
  if (moved == nullptr) return nullptr;
  std::memcpy(moved, payload, capacity);
  free(payload);
  return moved;
}

int posix_memalign(void** out, std::size_t alignment, std::size_t size) {
  if (alignment > kHeader) return 12;  // ENOMEM: the core never asks for more than 16
  *out = malloc(size);
  return *out == nullptr ? 12 : 0;
}

void* aligned_alloc(std::size_t alignment, std::size_t size) {
  return alignment > kHeader ? nullptr : malloc(size);
}

// Copies in place of wasi-libc's: the core copies short texts and small records, and the
// library versions are 2.9 KB of the module. Eight bytes at a time (unaligned loads and
// stores are allowed in WebAssembly), then bytes; no_builtin keeps the optimiser from turning
// the loops back into calls to these very functions.
using Word = std::uint64_t __attribute__((__may_alias__, __aligned__(1)));

// Forwards, each word read before its place is written: also right for overlapping blocks
// whose destination comes first.
__attribute__((no_builtin)) static void copy_forwards(unsigned char* out, const unsigned char* in, std::size_t n) {
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    const std::uint64_t w = *reinterpret_cast<const Word*>(in + i);
    *reinterpret_cast<Word*>(out + i) = w;
  }
  for (; i < n; ++i) out[i] = in[i];
}

__attribute__((no_builtin)) void* memcpy(void* __restrict to, const void* __restrict from, std::size_t n) {
  copy_forwards(static_cast<unsigned char*>(to), static_cast<const unsigned char*>(from), n);
  return to;
}

__attribute__((no_builtin)) void* memmove(void* to, const void* from, std::size_t n) {
  if (to <= from) {
    copy_forwards(static_cast<unsigned char*>(to), static_cast<const unsigned char*>(from), n);
    return to;
  }
  auto* out = static_cast<unsigned char*>(to);
  const auto* in = static_cast<const unsigned char*>(from);
  std::size_t i = n;
  for (; i >= 8; i -= 8) {
    const std::uint64_t w = *reinterpret_cast<const Word*>(in + i - 8);
    *reinterpret_cast<Word*>(out + i - 8) = w;
  }
  for (; i > 0; --i) out[i - 1] = in[i - 1];
  return to;
}

__attribute__((no_builtin)) void* memset(void* to, int value, std::size_t n) {
  auto* out = static_cast<unsigned char*>(to);
  const std::uint64_t w = 0x0101010101010101ull * static_cast<unsigned char>(value);
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) *reinterpret_cast<Word*>(out + i) = w;
  for (; i < n; ++i) out[i] = static_cast<unsigned char>(value);
  return to;
}

}  // extern "C"
