// The WebAssembly module's exports. The caller copies the operation name and the argument
// text into blocks from velmora_alloc, calls velmora_call, reads the returned block (a
// little-endian 32-bit length, then that many bytes of encoded outcome) and frees it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include <velmora/core/dispatch.hpp>

extern "C" {

__attribute__((export_name("velmora_abi_version"))) std::uint32_t velmora_abi_version() { return 1; }

__attribute__((export_name("velmora_alloc"))) void* velmora_alloc(std::size_t size) {
  return std::malloc(size == 0 ? 1 : size);
}

__attribute__((export_name("velmora_free"))) void velmora_free(void* block) { std::free(block); }

// nullptr only when memory runs out.
__attribute__((export_name("velmora_call"))) std::uint8_t* velmora_call(const char* operation,
                                                                          std::size_t operation_length,
                                                                          const char* arguments,
                                                                          std::size_t arguments_length) {
  const velmora::core::Outcome outcome = velmora::core::call(std::string_view(operation, operation_length),
                                                             std::string_view(arguments, arguments_length));
  const auto length = static_cast<std::uint32_t>(outcome.text.size() + 1);
  auto* block = static_cast<std::uint8_t*>(std::malloc(length + 4));
  if (block == nullptr) return nullptr;
  std::memcpy(block, &length, 4);
  block[4] = static_cast<std::uint8_t>(outcome.kind);
  std::memcpy(block + 5, outcome.text.data(), outcome.text.size());
  return block;
}

// compiler-rt's 128-bit division helpers for wasm32 were built with stack protection;
// the module has no other use for it.
std::uintptr_t __stack_chk_guard = 0x5e1a0c0du;
[[noreturn]] void __stack_chk_fail() { __builtin_trap(); }

}  // extern "C"
