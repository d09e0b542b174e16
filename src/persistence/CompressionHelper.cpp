/*
 * Puts gzip behind results instead of exceptions: a null pointer, a failed pass and anything
 * thrown as std::exception come back as a Failure with text, and a finished buffer as a Success.
 */
#include "persistence/CompressionHelper.h"

#include <exception>
#include <string>

#include "platform/Gzip.h"

namespace regolith {

SerializerResult<std::vector<std::uint8_t>> CompressionHelper::Compress(
    const std::vector<std::uint8_t>* data) {
    using Result = SerializerResult<std::vector<std::uint8_t>>;
    if (data == nullptr) {
        return Result::Failure("_Data is null!");
    }
    // std::bad_alloc is a std::exception too, so running out of memory for the output also ends as
    // a Failure.
    try {
        std::vector<std::uint8_t> packed = GzipCompress(*data);
        // Even an empty input makes a stream of some twenty bytes; nothing at all is a failure.
        if (packed.empty()) {
            return Result::Failure("gzip compression failed");
        }
        return Result::Success(std::move(packed));
    } catch (const std::exception& error) {
        return Result::Failure(error.what());
    }
}

SerializerResult<std::vector<std::uint8_t>> CompressionHelper::DeCompress(
    const std::vector<std::uint8_t>* data, std::size_t maxSize) {
    using Result = SerializerResult<std::vector<std::uint8_t>>;
    if (data == nullptr) {
        return Result::Failure("_Data is null!");
    }
    try {
        std::vector<std::uint8_t> out;
        std::string error;
        // The size limit is applied inside the decompressor. Its error text may be left empty, so
        // a fixed message keeps the failure readable.
        if (!GzipDecompress(*data, out, error, maxSize)) {
            return Result::Failure(error.empty() ? std::string("invalid gzip stream") : error);
        }
        return Result::Success(std::move(out));
    } catch (const std::exception& error) {
        return Result::Failure(error.what());
    }
}

}  // namespace regolith
