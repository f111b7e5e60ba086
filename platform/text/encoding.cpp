#include "encoding.h"

#include <iconv.h>

#include <cerrno>
#include <mutex>

namespace text {

namespace {

// Converts with iconv, substituting '?' for a sequence that cannot be converted or is incomplete.
std::string convert(const char* to, const char* from, std::string_view in)
{
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return std::string(in);
    std::string out;
    out.resize(in.size() * 2 + 16);
    char* src = const_cast<char*>(in.data());
    std::size_t src_left = in.size();
    std::size_t done = 0;
    while (src_left > 0) {
        char* dst = out.data() + done;
        std::size_t dst_left = out.size() - done;
        std::size_t r = iconv(cd, &src, &src_left, &dst, &dst_left);
        done = out.size() - dst_left;
        if (r != static_cast<std::size_t>(-1))
            break;
        if (errno == E2BIG) {
            out.resize(out.size() * 2);
            continue;
        }
        // EILSEQ or EINVAL: substitute one byte of input and go on.
        if (out.size() - done < 1)
            out.resize(out.size() * 2);
        out[done++] = '?';
        ++src;
        --src_left;
        if (errno == EILSEQ && src_left > 0 && std::string_view(from) == "UTF-8") {
            // Skip the continuation bytes of a UTF-8 sequence that has no GBK form.
            while (src_left > 0 && (static_cast<unsigned char>(*src) & 0xC0) == 0x80) {
                ++src;
                --src_left;
            }
        }
    }
    iconv_close(cd);
    out.resize(done);
    return out;
}

bool is_ascii(std::string_view s)
{
    for (unsigned char c : s)
        if (c >= 0x80)
            return false;
    return true;
}

} // namespace

std::string gbk_to_utf8(std::string_view gbk)
{
    if (is_ascii(gbk))
        return std::string(gbk);
    return convert("UTF-8", "GBK", gbk);
}

std::string utf8_to_gbk(std::string_view utf8)
{
    if (is_ascii(utf8))
        return std::string(utf8);
    return convert("GBK", "UTF-8", utf8);
}

std::string gbk_cut(std::string_view gbk, std::size_t n)
{
    if (gbk.size() <= n)
        return std::string(gbk);
    // Walk character by character: a byte >= 0x81 starts a two-byte character.
    std::size_t i = 0;
    while (i < n) {
        unsigned char c = static_cast<unsigned char>(gbk[i]);
        std::size_t len = (c >= 0x81 && c <= 0xFE) ? 2 : 1;
        if (i + len > n)
            break;
        i += len;
    }
    return std::string(gbk.substr(0, i));
}

bool gbk_holds(std::string_view utf8) { return gbk_to_utf8(utf8_to_gbk(utf8)) == utf8; }

} // namespace text
