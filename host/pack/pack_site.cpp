// Build step: packs a built site folder into a blob plus a generated table.
//   velmora_pack_site <site dir> <out dir> <symbol>
// writes <out dir>/<symbol>.bin (all files brotli-compressed, back to back),
// <symbol>.S (pulls the blob in with .incbin), <symbol>.cpp (the table and the
// script digests) and <symbol>.digests.txt (for people reading the build).
#include <brotli/encode.h>
#include <sodium.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/content_type.hpp"
#include "pack/script_blocks.hpp"

namespace fs = std::filesystem;
using namespace velmora::host;

namespace {

struct PackedFile {
  std::string path;
  std::string content_type;
  std::size_t offset;
  std::size_t compressed_size;
  std::size_t original_size;
};

std::string read_file(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::ostringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

std::string compress(const std::string& bytes) {
  std::string out(BrotliEncoderMaxCompressedSize(bytes.size()) + 16, '\0');
  std::size_t size = out.size();
  if (!BrotliEncoderCompress(BROTLI_MAX_QUALITY, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC,
                             bytes.size(), reinterpret_cast<const uint8_t*>(bytes.data()), &size,
                             reinterpret_cast<uint8_t*>(out.data()))) {
    throw std::runtime_error("brotli compression failed");
  }
  out.resize(size);
  return out;
}

// Octal escapes cannot swallow the characters after them (hex escapes can).
std::string cpp_literal(std::string_view text) {
  std::string out = "\"";
  for (const unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20 || c >= 0x7f || c == '?') {
      char buf[5];
      std::snprintf(buf, sizeof buf, "\\%03o", c);
      out += buf;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

// Leaves an unchanged file alone so an unchanged site does not recompile the table.
void write_if_changed(const fs::path& file, const std::string& text) {
  if (fs::exists(file) && read_file(file) == text) return;
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

bool is_script_file(const std::string& path) {
  return path.ends_with(".js") || path.ends_with(".mjs");
}

bool is_html_file(const std::string& path) {
  return path.ends_with(".html") || path.ends_with(".htm");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: velmora_pack_site <site dir> <out dir> <symbol>\n";
    return 2;
  }
  try {
    if (sodium_init() < 0) throw std::runtime_error("libsodium failed to start");
    const fs::path site = argv[1];
    const fs::path out_dir = argv[2];
    const std::string symbol = argv[3];
    if (!fs::is_directory(site)) throw std::runtime_error(site.string() + " is not a folder");
    fs::create_directories(out_dir);

    std::vector<fs::path> files;
    for (const auto& item : fs::recursive_directory_iterator(site)) {
      if (item.is_regular_file()) files.push_back(item.path());
    }
    std::sort(files.begin(), files.end());

    struct Input {
      std::string path;
      std::string bytes;
      std::string packed;
    };
    std::vector<Input> inputs;
    std::set<std::string> digests;
    std::size_t skipped_twins = 0;
    for (const auto& file : files) {
      const std::string relative = fs::relative(file, site).generic_string();
      // Precompressed twins are for web hosting; the window decompresses its own copy.
      if (relative.ends_with(".br") &&
          fs::exists(site / relative.substr(0, relative.size() - 3))) {
        ++skipped_twins;
        continue;
      }
      Input input{"/" + relative, read_file(file), {}};
      if (is_script_file(input.path)) digests.insert(pack::script_digest(input.bytes));
      if (is_html_file(input.path)) {
        for (const auto& block : pack::inline_scripts(input.bytes)) {
          digests.insert(pack::script_digest(block));
        }
      }
      inputs.push_back(std::move(input));
    }

    // Maximum-quality brotli is slow; files are compressed side by side.
    std::atomic<std::size_t> next{0};
    std::exception_ptr failure;
    std::mutex failure_mutex;
    const auto worker = [&] {
      try {
        for (std::size_t i = next++; i < inputs.size(); i = next++) {
          inputs[i].packed = compress(inputs[i].bytes);
        }
      } catch (...) {
        std::lock_guard lock(failure_mutex);
        failure = std::current_exception();
      }
    };
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads; ++t) pool.emplace_back(worker);
    worker();
    for (auto& t : pool) t.join();
    if (failure) std::rethrow_exception(failure);

    std::string blob;
    std::vector<PackedFile> table;
    for (const auto& input : inputs) {
      while (blob.size() % 4 != 0) blob.push_back('\0');
      table.push_back({input.path, std::string(content_type_for(input.path)), blob.size(),
                       input.packed.size(), input.bytes.size()});
      blob += input.packed;
    }
    if (std::none_of(table.begin(), table.end(),
                     [](const PackedFile& f) { return f.path == "/index.html"; })) {
      throw std::runtime_error("the site has no index.html");
    }

    const fs::path bin = fs::absolute(out_dir / (symbol + ".bin"));
    write_if_changed(bin, blob);

    std::ostringstream asm_text;
    asm_text << "    .section .rodata." << symbol << ",\"a\"\n"
             << "    .balign 16\n"
             << "    .global " << symbol << "\n"
             << "    .type " << symbol << ", @object\n"
             << symbol << ":\n"
             << "    .incbin " << cpp_literal(bin.generic_string()) << "\n"
             << "    .byte 0\n"
             << "    .size " << symbol << ", . - " << symbol << "\n"
             << "    .section .note.GNU-stack,\"\",@progbits\n";
    write_if_changed(out_dir / (symbol + ".S"), asm_text.str());

    std::ostringstream cpp;
    cpp << "// Generated by velmora_pack_site. Do not edit.\n"
        << "#include <cstdint>\n#include <string_view>\n\n#include \"common/packed_site.hpp\"\n\n"
        << "extern \"C\" const std::uint8_t " << symbol << "[];\n\n"
        << "namespace velmora::host {\nnamespace {\n\n"
        << "const PackedEntry kEntries[] = {\n";
    for (const auto& f : table) {
      cpp << "    {" << cpp_literal(f.path) << ", " << cpp_literal(f.content_type) << ", " << symbol
          << " + " << f.offset << ", " << f.compressed_size << "u, " << f.original_size << "u},\n";
    }
    cpp << "};\n\nconstexpr std::string_view kDigests[] = {\n";
    for (const auto& d : digests) cpp << "    " << cpp_literal(d) << ",\n";
    if (digests.empty()) cpp << "    {},\n";
    cpp << "};\n\n}  // namespace\n\n"
        << "const PackedSite& embedded_site() {\n"
        << "  static const PackedSite site{kEntries, std::span(kDigests, " << digests.size()
        << ")};\n  return site;\n}\n\n}  // namespace velmora::host\n";
    write_if_changed(out_dir / (symbol + ".cpp"), cpp.str());

    std::ostringstream listing;
    for (const auto& d : digests) listing << d << "\n";
    write_if_changed(out_dir / (symbol + ".digests.txt"), listing.str());

    std::size_t original = 0;
    for (const auto& f : table) original += f.original_size;
    std::cout << "packed " << table.size() << " files (" << original << " bytes, " << blob.size()
              << " compressed), skipped " << skipped_twins << " .br twins, " << digests.size()
              << " script digests\n";
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "velmora_pack_site: " << e.what() << "\n";
    return 1;
  }
}
