// Passing the cap throws out of the decoder; qpdf catches it and reports a failed stream, so the
// overflow flag, not the exception, tells a stream that was too large from a damaged one.

#include "brannock/parsers/pdf_capped_buffer.h"

#include <new>
#include <stdexcept>

namespace brannock {

PDFCappedBuffer::PDFCappedBuffer(std::size_t cap)
    : Pipeline("capped buffer", nullptr), m_cap(cap) {}

void PDFCappedBuffer::write(unsigned char const* data, std::size_t length) {
    if (m_overflowed) {
        throw std::length_error("decoded stream passes its cap");
    }
    if (length > m_cap - m_data.size()) {
        m_overflowed = true;
        throw std::length_error("decoded stream passes its cap");
    }
    try {
        m_data.append(reinterpret_cast<const char*>(data), length);
    } catch (const std::bad_alloc&) {
        // Memory ran out below the cap: the data is as much too large as past it.
        m_overflowed = true;
        throw std::length_error("decoded stream cannot be held");
    }
}

bool PDFCappedBuffer::appendStream(QPDFObjectHandle stream, qpdf_stream_decode_level_e level) {
    if (m_overflowed) {
        return false;
    }
    try {
        return stream.isStream() && stream.pipeStreamData(this, nullptr, 0, level, true, false) &&
               !m_overflowed;
    } catch (const std::exception&) {
        return false;
    }
}

std::optional<std::string> PDFCappedBuffer::streamData(QPDFObjectHandle stream, std::size_t cap) {
    PDFCappedBuffer buffer(cap);
    if (!buffer.appendStream(std::move(stream), qpdf_dl_generalized)) {
        return std::nullopt;
    }
    return std::move(buffer.data());
}

}  // namespace brannock
