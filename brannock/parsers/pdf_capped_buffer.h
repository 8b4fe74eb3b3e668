// A qpdf pipeline that collects decoded stream data up to a cap and stops the decoding there, so
// a stream that inflates without end (a content or CMap bomb) costs no more than the cap. Several
// streams may be decoded into one buffer in turn (a page's array of content streams); the cap
// holds for all of them together, while each one inflates.

#pragma once

#include <qpdf/Pipeline.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include <optional>
#include <string>

namespace brannock {

class PDFCappedBuffer : public Pipeline {
public:
    explicit PDFCappedBuffer(std::size_t cap);

    void write(unsigned char const* data, std::size_t length) override;
    void finish() override {}

    // True once the data would have passed the cap (or could not be held); nothing is added then.
    bool overflowed() const { return m_overflowed; }
    std::string& data() { return m_data; }

    // Decodes `stream` onto the end of the data; false when it is not a stream, cannot be decoded
    // in full or passes the cap. What was decoded before a failure stays.
    bool appendStream(QPDFObjectHandle stream, qpdf_stream_decode_level_e level);

    // The decoded data of a stream, or nothing when it cannot be decoded or passes the cap.
    static std::optional<std::string> streamData(QPDFObjectHandle stream, std::size_t cap);

private:
    std::size_t m_cap;
    std::string m_data;
    bool m_overflowed = false;
};

}  // namespace brannock
