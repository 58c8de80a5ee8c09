/*
 * Packs and unpacks whole strings in memory; both directions share the loop in RunCoder and differ
 * only in the function that sets up the liblzma stream.
 */
#include "engine/core/Lzma.h"

#include <lzma.h>

#include <memory>

namespace engine::Lzma {
namespace {

constexpr std::size_t kLargestUnpacked = std::size_t{1} << 30;

template <class Start>
std::optional<std::string> RunCoder(std::string_view input, Start start) {
    lzma_stream coder = LZMA_STREAM_INIT;
    const std::unique_ptr<lzma_stream, void (*)(lzma_stream*)> release(&coder, lzma_end);
    lzma_ret state = start(&coder);
    coder.next_in = reinterpret_cast<const uint8_t*>(input.data());
    coder.avail_in = input.size();

    std::string output;
    // A failed start skips the loop, and output that grows past the limit leaves it with LZMA_OK;
    // both yield nothing.
    while (state == LZMA_OK && output.size() <= kLargestUnpacked) {
        char block[1 << 16];
        coder.next_out = reinterpret_cast<uint8_t*>(block);
        coder.avail_out = sizeof block;
        // All input is there from the start, hence LZMA_FINISH. On a stream cut short, liblzma
        // reports an error once it can get no further.
        state = lzma_code(&coder, LZMA_FINISH);
        output.append(block, sizeof block - coder.avail_out);
    }
    return state == LZMA_STREAM_END ? std::optional(std::move(output)) : std::nullopt;
}

}  // namespace

std::string Compress(std::string_view bytes) {
    lzma_options_lzma options{};
    lzma_lzma_preset(&options, 1);
    return RunCoder(bytes, [&](lzma_stream* coder) { return lzma_alone_encoder(coder, &options); }).value();
}

std::optional<std::string> TryDecompress(std::string_view stream) {
    // Here the figure caps the decoder's memory, while RunCoder applies it to the output.
    return RunCoder(stream, [](lzma_stream* coder) { return lzma_alone_decoder(coder, kLargestUnpacked); });
}

}  // namespace engine::Lzma
