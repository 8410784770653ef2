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
  const std::string outcome = velmora::core::call_encoded(std::string_view(operation, operation_length),
                                                          std::string_view(arguments, arguments_length));
  auto* block = static_cast<std::uint8_t*>(std::malloc(outcome.size() + 4));
  if (block == nullptr) return nullptr;
  const auto length = static_cast<std::uint32_t>(outcome.size());
  std::memcpy(block, &length, 4);
  std::memcpy(block + 4, outcome.data(), outcome.size());
  return block;
}

}  // extern "C"
