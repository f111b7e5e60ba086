#include "encoding.h"

#include <iconv.h>

#include <cerrno>
#include <mutex>
#include <optional>

namespace text {

namespace {

// A conversion by iconv, opened once for any number of texts. What cannot be converted, or is
// incomplete, is substituted by '?'.
class Converter {
public:
    Converter(const char* to, const char* from)
        : cd_(iconv_open(to, from)), from_utf8_(std::string_view(from) == "UTF-8")
    {
    }
    ~Converter()
    {
        if (opened())
            iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    std::string operator()(std::string_view in) const;

private:
    bool opened() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
    iconv_t cd_;
    bool from_utf8_;
};

std::string Converter::operator()(std::string_view in) const
{
    if (!opened())
        return std::string(in);
    iconv(cd_, nullptr, nullptr, nullptr, nullptr); // a fresh start for each text
    std::string out;
    out.resize(in.size() * 2 + 16);
    char* src = const_cast<char*>(in.data());
    std::size_t src_left = in.size();
    std::size_t done = 0;
    while (src_left > 0) {
        char* dst = out.data() + done;
        std::size_t dst_left = out.size() - done;
        std::size_t r = iconv(cd_, &src, &src_left, &dst, &dst_left);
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
        if (errno == EILSEQ && src_left > 0 && from_utf8_) {
            // Skip the continuation bytes of a UTF-8 sequence that has no GBK form.
            while (src_left > 0 && (static_cast<unsigned char>(*src) & 0xC0) == 0x80) {
                ++src;
                --src_left;
            }
        }
    }
    out.resize(done);
    return out;
}

std::string convert(const char* to, const char* from, std::string_view in) { return Converter(to, from)(in); }

// The length of the UTF-8 character `s` starts with: 1 for ASCII, and for a byte that starts no
// whole sequence (a stray continuation byte, a cut or broken sequence), which is taken on its own.
std::size_t utf8_length(std::string_view s)
{
    const unsigned char lead = static_cast<unsigned char>(s[0]);
    const std::size_t n = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (n > s.size())
        return 1;
    for (std::size_t i = 1; i < n; ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80)
            return 1;
    return n;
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

std::optional<std::string> gbk_lacks(std::string_view utf8)
{
    if (is_ascii(utf8))
        return std::nullopt;
    const Converter to_gbk("GBK", "UTF-8"), from_gbk("UTF-8", "GBK");
    auto holds = [&](std::string_view s) { return is_ascii(s) || from_gbk(to_gbk(s)) == s; };
    if (holds(utf8))
        return std::nullopt;
    // GBK is converted character by character, so the text fails where one of its characters does.
    for (std::size_t at = 0, n = 0; at < utf8.size(); at += n) {
        n = utf8_length(utf8.substr(at));
        if (!holds(utf8.substr(at, n)))
            return std::string(utf8.substr(at, n));
    }
    return std::nullopt;
}

bool gbk_holds(std::string_view utf8) { return !gbk_lacks(utf8); }

} // namespace text
