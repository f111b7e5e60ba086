#include "bridge/structure_file.h"
#include "bridge/file_forms.h"

#include <algorithm>
#include <concepts>
#include <cstdlib>
#include <type_traits>
#include <utility>

#include "platform/base/errors.h"
#include "platform/text/encoding.h"

namespace bridge {

bool read_bytes_stand_for(const std::string& text, const std::string& read_bytes)
{
    return !read_bytes.empty() && text::gbk_to_utf8(read_bytes) == text;
}

std::string file_bytes(const std::string& text, const std::string& read_bytes)
{
    if (read_bytes_stand_for(text, read_bytes))
        return read_bytes;
    return text::utf8_to_gbk(text);
}

void take_text(std::string bytes, std::string& text, std::string& read_bytes)
{
    if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        text = std::move(bytes);
        read_bytes.clear();
        return;
    }
    text = text::gbk_to_utf8(bytes);
    read_bytes = std::move(bytes);
}

namespace {

// ------------------------------------------------------------------------------------------------
// The fields of a line of values.

// The number forms of file_forms.h: I0 and I6 hold integers, E15 and E15b reals.
enum class Form { I0, I6, E15, E15b };
constexpr bool holds_integer(Form f) { return f == Form::I0 || f == Form::I6; }

// Where a value of the structure lives. A table element is looked up only when the value is used,
// so the reader takes the token before the index is checked: past a table's end a token that is
// not a number still raises "Invalid numeric input", one that is raises "Range check error".
template <typename V>
struct Member {
    V& value;
    auto get() const { return value; }
    void set(auto v) const { value = v; }
};

template <typename Table>
struct Element {
    Table& table;
    int i;
    auto get() const { return table[i]; }
    void set(auto v) const { table[i] = v; }
};

template <typename Table>
struct Element2 {
    Table& table;
    int i, k;
    auto get() const { return table(i, k); }
    void set(auto v) const { table(i, k) = v; }
};

// A cable element type, which the file holds as the type minus 2 (types above 1). The reader adds
// the 2 once the whole line is read.
template <typename V>
struct CableType {
    V& type;
    int get() const { return file_cable_type(type); }
    void set(int v) const { type = v; }
    void settle() const { type = kuvo::checked_add(type, 2); }
};
template <typename V>
CableType(V&) -> CableType<V>;

template <typename P>
concept Place = requires(const P p) { p.get(); };

// A field whose value the reader converts once its whole line is read (a cable type).
template <typename Field>
concept Settled = requires(const Field& f) { f.at.settle(); };

// A value of the structure in its number form.
template <Form F, Place P>
struct Value {
    static_assert(holds_integer(F) == std::integral<decltype(std::declval<P>().get())>);
    P at;
};

// The makers of values in form F: of a member, a table element [i] or [i, k], or another place.
template <Form F>
struct Maker {
    template <typename V>
        requires std::is_arithmetic_v<std::remove_const_t<V>>
    Value<F, Member<V>> operator()(V& v) const { return {{v}}; }
    template <typename Table>
    Value<F, Element<Table>> operator()(Table& t, int i) const { return {{t, i}}; }
    template <typename Table>
    Value<F, Element2<Table>> operator()(Table& t, int i, int k) const { return {{t, i, k}}; }
    template <Place P>
    Value<F, P> operator()(P place) const { return {place}; }
};
constexpr Maker<Form::I0> i0;
constexpr Maker<Form::I6> i6;
constexpr Maker<Form::E15> e15;
constexpr Maker<Form::E15b> e15b;

// Written as it stands and passed over by the reader: blanks between values, or words after the
// last value the reader takes from its line.
struct Text {
    std::string_view text;
};

// A number written in its form and passed over by the reader; it stands after the last value the
// reader takes from its line.
template <Form F>
struct Unread {
    long long value;
};

// A number the file always holds as the same text. The reader takes it as a number of its kind (a
// token that is not one is an error) and keeps nothing.
struct UnkeptInteger {
    std::string_view text;
};
struct UnkeptReal {
    std::string_view text;
};

long long magnitude(int v) { return std::llabs(static_cast<long long>(v)); }

// The index of the n-th value of a list: past the table's end all indexes are one beyond it, so a
// long list raises the range error at its first value too many.
int listed(long long n, int limit) { return static_cast<int>(std::min<long long>(n, limit + 1)); }

// ------------------------------------------------------------------------------------------------
// The structure part of the project file, item by item in the file's order: each item's heading
// lines, then its lines of values in their number forms, as many as the counts before them say.
// Reading and writing both run through this description: File is the Reader or the Writer below,
// S the structure (const for writing). A File has text_line (a project string), heading (a line the
// reader passes over), row (a line of values) and values with end_row (a line built value by value;
// the reader takes a list's values across line ends). A cable type goes only into a row, whose reader
// converts it once the line is read; values refuses it at compile time.

template <typename File, typename S>
void header_items(File& f, S& s)
{
    f.text_line(s.title, s.read_bytes.title);
    f.text_line(s.user_org, s.read_bytes.user_org);
    f.text_line(s.user_name, s.read_bytes.user_name);
    f.heading("NSPAN    NSTEP   NPLOTS");
    // NPLOTS is always written as zeros.
    f.row(i0(s.NSPAN), Text{"   "}, i0(s.NSTEP), Text{"   00000000"});
    // One output code per stage, |NSTEP| of them, read across line ends.
    const long long steps = magnitude(s.NSTEP);
    f.heading("KOUT");
    for (long long n = 1; n <= steps; ++n)
        f.values(i0(s.KOUT, listed(n, kStages)), Text{"     "});
    f.end_row();
    // The step tables, passed over by the reader: fixed, apart from the time of each stage.
    f.heading("KSTEP");
    f.heading("1       1        1       1        1");
    f.heading("1       1        1       1");
    f.heading("1       1        1");
    f.heading("1");
    f.heading("KDAT");
    for (long long n = 1; n <= steps; ++n)
        f.values(Unread<Form::I0>{30 * n}, Text{"   "});
    f.end_row();
}

template <typename File, typename S>
void saddle_items(File& f, S& s)
{
    f.heading(" HCS             RCS             WCS               KCS"
              "       ACS             JCS              PCS       ECS");
    f.row(e15b(s.HCS), e15b(s.RCS), e15b(s.WCS), UnkeptInteger{"   100    "}, Text{" "}, e15b(s.ACS), e15b(s.JCS),
          UnkeptReal{"   0.30   "}, e15b(s.ECS));
    // The saddle moves of the left side, then the right.
    for (int side = 1; side <= 2; ++side) {
        auto& count = side == 1 ? s.NCS_L : s.NCS_R;
        f.heading("NCS");
        f.row(i0(count));
        f.heading("LCS");
        for (int i = 1; i <= count; ++i)
            f.values(i0(s.LCS, i, side), Text{"     "});
        f.end_row();
    }
}

template <typename File, typename S>
void cable_items(File& f, S& s)
{
    f.heading("ZK2");
    f.row(e15b(s.ZK2));
    f.heading(" GC              AC              EC              TC");
    for (int t = 1; t <= 3; ++t)
        f.row(e15b(s.GC, t), e15b(s.AC, t), e15b(s.EC, t), e15b(s.TC, t));
    f.heading("XC(1-6)          ZC(1-6)");
    for (int i = 1; i <= 6; ++i)
        f.row(e15b(s.XC, i), e15b(s.ZC, i));
    f.heading("     N1    N2    N3    N4    N5");
    f.row(i6(s.N1), i6(s.N2), i6(s.N3), i6(s.N4), i6(s.N5));
    f.heading("     M1    M2    M3    M4    M5");
    f.row(i6(CableType{s.M1}), i6(CableType{s.M2}), i6(CableType{s.M3}), i6(CableType{s.M4}), i6(CableType{s.M5}));
}

template <typename File, typename S>
void tower_items(File& f, S& s)
{
    f.heading("MTP");
    f.row(i0(s.MTP));
    f.heading(" HTP             ATP             JTP             UTP       "
              "      GTP             PTP             ETP             TTP");
    // UTP is always 0 (in E15b).
    for (int i = 1; i <= s.MTP; ++i)
        f.row(e15b(s.HTP, i), e15b(s.ATP, i), e15b(s.JTP, i), UnkeptReal{" 0.000000E+0000 "}, e15b(s.GTP, i),
              e15b(s.PTP, i), e15b(s.ETP, i), e15b(s.TTP, i));
    f.heading("   NTP  XTP");
    for (int t = 1; t <= 4; ++t)
        f.row(i6(s.NTP, t), Text{" "}, e15(s.XTP, t));
    f.heading(" ZTP               ITP   KTP   LTP");
    for (int t = 1; t <= 4; ++t)
        for (int j = 1; j <= s.NTP[t]; ++j)
            f.row(e15b(s.ZTP, j, t), i6(s.ITP, j, t), Unread<Form::I6>{10}, Unread<Form::I6>{40});
    f.heading(" HPI             CPI             API       "
              "      JPI             PPI             EPI");
    for (int k = 1; k <= 2; ++k)
        f.row(e15b(s.HPI, k), e15b(s.CPI, k), e15b(s.API, k), e15b(s.JPI, k), e15b(s.PPI, k), e15b(s.EPI, k));
}

template <typename File, typename S>
void girder_items(File& f, S& s)
{
    f.heading("MMB      for main beam");
    f.row(i0(s.MMB));
    f.heading(" HMB             ZMB             AMB             JMB     "
              "        GMB             PMB             EMB             TMB");
    for (int i = 1; i <= s.MMB; ++i)
        f.row(e15b(s.HMB, i), e15b(s.ZMB, i), e15b(s.AMB, i), e15b(s.JMB, i), e15b(s.GMB, i), e15b(s.PMB, i),
              e15b(s.EMB, i), e15b(s.TMB, i));
    f.heading("     I   LMB             DMB              SMB   FMB   IMB");
    for (int k = first_girder_span(s); k <= last_girder_span(s); ++k)
        for (int i = 1; i <= s.N(k); ++i)
            f.row(i6(s.I, i, k), Text{" "}, e15b(s.LMB, i, k), e15b(s.DMB, i, k), i6(s.SMB, i, k), i6(s.FMB, i, k),
                  i6(s.IMB, i, k));
    f.heading(" RB");
    f.row(e15b(s.RB));
    f.heading("XB(1-3)          ZB(1-3)");
    for (int i = 1; i <= 3; ++i)
        f.row(e15b(s.XB, i), e15b(s.ZB, i));
}

template <typename File, typename S>
void hanger_and_support_items(File& f, S& s)
{
    f.heading("NS");
    f.row(i0(s.NS));
    f.heading("    SS              GS              AS"
              "              ES              TS");
    for (int h = 1; h <= 2; ++h)
        if (hanger_present(s, h))
            f.row(i6(s.SS, h), Text{" "}, e15b(s.GS, h), e15b(s.AS, h), e15b(s.ES, h), e15b(s.TS, h));

    f.heading("MBB");
    f.row(i0(s.MBB));
    f.heading(" HBB             ABB             EBB");
    for (int i = 1; i <= s.MBB; ++i)
        f.row(e15b(s.HBB, i), e15b(s.ABB, i), e15b(s.EBB, i));
    f.heading("NBB");
    f.row(i0(s.NBB));
    f.heading("   IBB  XBB");
    for (int i = 1; i <= s.NBB; ++i)
        f.row(i6(s.IBB, i), Text{" "}, e15b(s.XBB, i));
}

template <typename File, typename S>
void structure_items(File& f, S& s)
{
    header_items(f, s);
    saddle_items(f, s);
    cable_items(f, s);
    tower_items(f, s);
    girder_items(f, s);
    hanger_and_support_items(f, s);
}

// ------------------------------------------------------------------------------------------------
// The reader and the writer of the description's lines.

// Passes over headings and takes values as tokens, across line ends; after a line's last value the
// rest of the line is passed over.
class Reader {
public:
    explicit Reader(text::TokenReader& in) : in_(in) {}

    void text_line(std::string& text, std::string& bytes) { take_text(in_.read_line(), text, bytes); }
    void heading(std::string_view) { in_.skip_line(); }
    template <typename... Fields>
    void values(const Fields&... fields)
    {
        static_assert(!(Settled<Fields> || ...), "a value held converted is read only by row, which converts it");
        (take(fields), ...);
    }
    void end_row() { in_.end_line(); }
    // A whole line of values; a value that is held converted is converted once the line is read.
    template <typename... Fields>
    void row(const Fields&... fields)
    {
        (take(fields), ...);
        end_row();
        (settle(fields), ...);
    }

private:
    template <Form F, typename P>
    void take(const Value<F, P>& v)
    {
        if constexpr (holds_integer(F))
            v.at.set(in_.read_int());
        else
            v.at.set(in_.read_real());
    }
    void take(const UnkeptInteger&) { in_.read_int(); }
    void take(const UnkeptReal&) { in_.read_real(); }
    void take(const Text&) {}
    template <Form F>
    void take(const Unread<F>&) {}

    template <typename Field>
    static void settle(const Field& field)
    {
        if constexpr (Settled<Field>)
            field.at.settle();
    }

    text::TokenReader& in_;
};

// Writes every line as the description gives it, values in their number forms.
class Writer {
public:
    explicit Writer(text::LineWriter& out) : out_(out) {}

    void text_line(const std::string& text, const std::string& bytes) { out_.line(file_bytes(text, bytes)); }
    void heading(std::string_view h) { out_.line(h); }
    template <typename... Fields>
    void values(const Fields&... fields)
    {
        (put(fields), ...);
    }
    void end_row() { out_.end_line(); }
    template <typename... Fields>
    void row(const Fields&... fields)
    {
        values(fields...);
        end_row();
    }

private:
    template <Form F>
    void number(auto v)
    {
        if constexpr (F == Form::I0)
            out_ << I0(v);
        else if constexpr (F == Form::I6)
            out_ << I6(v);
        else if constexpr (F == Form::E15)
            out_ << E15(v);
        else
            out_ << E15b(v);
    }
    template <Form F, typename P>
    void put(const Value<F, P>& v)
    {
        number<F>(v.at.get());
    }
    template <Form F>
    void put(const Unread<F>& u)
    {
        number<F>(u.value);
    }
    void put(const UnkeptInteger& u) { out_ << u.text; }
    void put(const UnkeptReal& u) { out_ << u.text; }
    void put(const Text& t) { out_ << t.text; }

    text::LineWriter& out_;
};

} // namespace

void read_structure(Structure& s, text::TokenReader& in)
{
    Reader reader(in);
    structure_items(reader, s);
}

void write_structure(const Structure& s, text::LineWriter& out)
{
    Writer writer(out);
    structure_items(writer, s);
}

} // namespace bridge
