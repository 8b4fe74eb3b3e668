// Passing the cap throws out of the decoder; qpdf's own error then arrives as an exception or a
// failed result, which callers treat alike.

#include "brannock/parsers/pdf_capped_buffer.h"

#include <stdexcept>

namespace brannock {

PDFCappedBuffer::PDFCappedBuffer(std::size_t cap)
    : Pipeline("capped buffer", nullptr), m_cap(cap) {}

void PDFCappedBuffer::write(unsigned char const* data, std::size_t length) {
    if (m_overflowed) {
        return;
    }
    if (length > m_cap - m_data.size()) {
        m_overflowed = true;
        throw std::length_error("decoded stream passes its cap");
    }
    m_data.append(reinterpret_cast<const char*>(data), length);
}

std::optional<std::string> PDFCappedBuffer::streamData(QPDFObjectHandle stream, std::size_t cap) {
    PDFCappedBuffer buffer(cap);
    try {
        if (!stream.isStream() ||
            !stream.pipeStreamData(&buffer, nullptr, 0, qpdf_dl_generalized, true, false)) {
            return std::nullopt;
        }
    } catch (const std::exception&) {
        return std::nullopt;
    }
    if (buffer.overflowed()) {
        return std::nullopt;
    }
    return std::move(buffer.data());
}

}  // namespace brannock
