/*
 * Converts text between standard UTF-8 and the JVM's modified form. Both directions read one
 * sequence at a time with decodeSequence, which judges shape only, and write with appendEncoded.
 * They differ in strictness: the way to the JVM rejects the whole text at the first fault, while
 * the way back puts U+FFFD in place of a fault and goes on.
 */
#include "engine/java/ModifiedUtf8.hpp"

namespace eng {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The overlong flag is reported rather than refused, because the JVM's two-byte NUL is itself
// overlong.
struct Decoded {
    char32_t codePoint;
    std::size_t length;
    bool overlong;
};

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }
bool isSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }
bool isHighSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLowSurrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// One sequence by its shape alone; the callers decide which code points they accept.
std::optional<Decoded> decodeSequence(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) return Decoded{lead, 1, false};
    std::size_t length = 0;
    char32_t codePoint = 0;
    // The lead byte gives the length and the top bits. For E2 82 AC the value grows from 0x2 to
    // 0x82 to 0x20AC as each later byte adds six bits. A continuation byte in lead position
    // matches no case and is refused.
    if ((lead & 0xE0) == 0xC0) length = 2, codePoint = lead & 0x1F;
    else if ((lead & 0xF0) == 0xE0) length = 3, codePoint = lead & 0x0F;
    else if ((lead & 0xF8) == 0xF0) length = 4, codePoint = lead & 0x07;
    else return std::nullopt;
    if (at + length > text.size()) return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[at + i]);
        if (!isContinuation(byte)) return std::nullopt;
        codePoint = (codePoint << 6) | (byte & 0x3F);
    }
    // Smallest value that needs each length, indexed by length; entries 0 and 1 are not reached.
    // C0 80 decodes to 0, below 0x80, so it is overlong.
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    return Decoded{codePoint, length, codePoint < kSmallest[length]};
}

// Plain UTF-8 for any value below 0x110000, surrogates included (modified UTF-8 needs them).
void appendEncoded(std::string& out, char32_t c) {
    auto put = [&out](unsigned value) { out.push_back(static_cast<char>(value)); };
    if (c < 0x80) {
        put(c);
    } else if (c < 0x800) {
        put(0xC0 | (c >> 6));
        put(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        put(0xE0 | (c >> 12));
        put(0x80 | ((c >> 6) & 0x3F));
        put(0x80 | (c & 0x3F));
    } else {
        put(0xF0 | (c >> 18));
        put(0x80 | ((c >> 12) & 0x3F));
        put(0x80 | ((c >> 6) & 0x3F));
        put(0x80 | (c & 0x3F));
    }
}

}  // namespace

std::optional<std::string> toModifiedUtf8(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const std::optional<Decoded> decoded = decodeSequence(utf8, at);
        // Four bytes can hold values up to 0x1FFFFF, so the upper limit needs its own test.
        if (!decoded || decoded->overlong || isSurrogate(decoded->codePoint) || decoded->codePoint > 0x10FFFF)
            return std::nullopt;
        const char32_t c = decoded->codePoint;
        if (c == 0) {
            // A plain zero byte would end the text early for a reader of C strings.
            out += "\xC0\x80";
        } else if (c >= 0x10000) {
            // U+1F600 less 0x10000 is 0xF600: the upper ten bits, 0x3D, give D83D and the lower
            // ten, 0x200, give DE00. Four bytes become six, so the output can outgrow the reserved
            // size.
            appendEncoded(out, 0xD800 + ((c - 0x10000) >> 10));
            appendEncoded(out, 0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            appendEncoded(out, c);
        }
        at += decoded->length;
    }
    return out;
}

std::string fromModifiedUtf8(std::string_view modified) {
    std::string out;
    out.reserve(modified.size());
    for (std::size_t at = 0; at < modified.size();) {
        const std::optional<Decoded> decoded = decodeSequence(modified, at);
        if (!decoded) {
            appendEncoded(out, kReplacement);
            // Advancing by a single byte lets decoding resume at the next good lead: E2 82 41
            // yields two replacements and then the letter A.
            ++at;
            continue;
        }
        at += decoded->length;
        char32_t c = decoded->codePoint;
        // The only overlong form the JVM writes is its two-byte NUL.
        if (decoded->overlong && !(c == 0 && decoded->length == 2)) c = kReplacement;
        // Modified UTF-8 has no four-byte form, so one becomes a single replacement even if it
        // would be valid in standard UTF-8.
        if (decoded->length == 4) c = kReplacement;
        if (isHighSurrogate(c) && at < modified.size()) {
            const std::optional<Decoded> next = decodeSequence(modified, at);
            // When no low surrogate follows, the position stays put and the next sequence is
            // decoded on its own in the next round.
            if (next && next->length == 3 && isLowSurrogate(next->codePoint)) {
                // D83D and DE00 give 0x10000 + 0xF400 + 0x200, which is U+1F600.
                c = 0x10000 + ((c - 0xD800) << 10) + (next->codePoint - 0xDC00);
                at += next->length;
            }
        }
        // Must come after the pairing: what is still a surrogate here has no partner.
        if (isSurrogate(c)) c = kReplacement;
        appendEncoded(out, c);
    }
    return out;
}

}  // namespace eng
