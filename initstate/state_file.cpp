#include "state_file.h"

#include "platform/text/files.h"
#include "platform/text/numbers.h"

namespace kuvor {

int InitialState::elements_before(int group) const
{
    int n = 0;
    for (int g = 1; g < group; ++g)
        n = kuvo::checked_add(n, NGS[g]);
    return n;
}

void check_state(const InitialState& s)
{
    if (s.NN < 0 || s.NN > kNodes || s.NE < 0 || s.NE > kElements || s.NG < 0 || s.NG > kGroups ||
        s.NSTEP > kStepValues / 2)
        throw kuvo::RangeError();
    long long elements = 0;
    for (int g = 1; g <= kGroups; ++g) {
        if (s.NGS[g] < 0)
            throw kuvo::RangeError();
        elements += s.NGS[g];
    }
    if (elements > s.NE)
        throw kuvo::RangeError();
    for (int e = 1; e <= s.NE; ++e)
        for (int k = 1; k <= 2; ++k)
            if (s.IE(e, k) < 1 || s.IE(e, k) > s.NN)
                throw kuvo::RangeError();
}

void read_state(InitialState& s, text::TokenReader& in)
{
    s.NCYC = in.read_int();
    in.skip_line();
    s.ZK2 = in.read_real();
    in.skip_line();
    for (int k = 1; k <= 6; ++k)
        s.XC[k] = in.read_real();
    for (int k = 1; k <= 6; ++k)
        s.ZC[k] = in.read_real();
    for (int k = 1; k <= 5; ++k)
        s.ZB[k] = in.read_real();
    s.NN = in.read_int();
    s.NE = in.read_int();
    in.skip_line();
    for (int i = 1; i <= s.NN; ++i) {
        s.X[i] = in.read_real();
        s.Y[i] = in.read_real();
    }
    for (int k = 1; k <= kKeyNodes; ++k)
        s.IP[k] = in.read_int();
    s.NG = in.read_int();
    for (int g = 1; g <= s.NG; ++g)
        s.NGS[g] = in.read_int();
    for (int i = 1; i <= s.NN; ++i)
        for (int k = 1; k <= 6; ++k)
            s.NT(i, k) = in.read_int();
    for (int e = 1; e <= s.NE; ++e)
        for (int k = 1; k <= 4; ++k)
            s.IE(e, k) = in.read_int();
    for (int i = 1; i <= s.NN; ++i) {
        s.X2[i] = in.read_real();
        s.Y2[i] = in.read_real();
    }
    s.NSTEP = in.read_int();
    in.skip_line();
    for (long long k = 1; k <= 2LL * s.NSTEP; ++k)
        s.SV[k > kStepValues ? kStepValues + 1 : static_cast<int>(k)] = in.read_real();
}

namespace {

std::string real_field(double v, int width, int decimals) { return text::format_f(v, width, decimals); }
std::string int_field(int v, int width) { return text::format_i(v, width); }

// Appends a value's field. A text that fills its whole field gets one blank in front when a value
// stands before it on the line, so that the two never touch and the file reads back value for value;
// at the start of a line nothing can touch it and it stays as the layout has it.
void put_field(std::string& out, const std::string& f)
{
    if (!f.empty() && f.front() != ' ' && !out.empty() && out.back() != '\n')
        out += ' ';
    out += f;
}

// A list written so many fields a line; every line it ends carries one blank before its line end.
class ListLines {
public:
    ListLines(std::string& out, int per_line) : out_(out), per_line_(per_line) {}
    void put(const std::string& f)
    {
        put_field(out_, f);
        if (++count_ == per_line_)
            end_line();
    }
    // Ends a last, shorter line.
    void finish()
    {
        if (count_ > 0)
            end_line();
    }

private:
    void end_line()
    {
        out_ += " \r\n";
        count_ = 0;
    }
    std::string& out_;
    int per_line_;
    int count_ = 0;
};

void write_pairs(std::string& out, const kuvo::BigTable<double, kNodes>& x, const kuvo::BigTable<double, kNodes>& y, int n)
{
    ListLines lines(out, 8);
    for (int i = 1; i <= n; ++i) {
        lines.put(real_field(x[i], 12, 4));
        lines.put(real_field(y[i], 12, 4));
    }
    lines.finish();
}

} // namespace

std::string state_file_text(const InitialState& s)
{
    std::string out;
    out.reserve(4096 + 120u * static_cast<unsigned>(s.NN > 0 ? s.NN : 0) + 30u * static_cast<unsigned>(s.NE > 0 ? s.NE : 0));
    put_field(out, int_field(s.NCYC, 4));
    out += "\r\n";
    put_field(out, real_field(s.ZK2, 12, 4));
    out += "\r\n";
    for (int k = 1; k <= 6; ++k)
        put_field(out, real_field(s.XC[k], 12, 4));
    out += " \r\n";
    for (int k = 1; k <= 6; ++k)
        put_field(out, real_field(s.ZC[k], 12, 4));
    out += " \r\n";
    for (int k = 1; k <= 5; ++k)
        put_field(out, real_field(s.ZB[k], 12, 4));
    out += " \r\n";
    put_field(out, int_field(s.NN, 5));
    put_field(out, int_field(s.NE, 5));
    out += "\r\n";
    write_pairs(out, s.X, s.Y, s.NN);

    // One list of fifteen a line, counted over the key nodes, the groups, the node and element tables.
    ListLines ints(out, 15);
    for (int k = 1; k <= kKeyNodes; ++k)
        ints.put(int_field(s.IP[k], 5));
    ints.put(int_field(s.NG, 5));
    for (int g = 1; g <= s.NG; ++g)
        ints.put(int_field(s.NGS[g], 5));
    for (int i = 1; i <= s.NN; ++i)
        for (int k = 1; k <= 6; ++k)
            ints.put(int_field(s.NT(i, k), 5));
    for (int e = 1; e <= s.NE; ++e)
        for (int k = 1; k <= 4; ++k)
            ints.put(int_field(s.IE(e, k), 5));
    ints.finish();

    write_pairs(out, s.X2, s.Y2, s.NN);
    put_field(out, int_field(s.NSTEP, 4));
    out += "\r\n";
    // Eight step values a line; a last shorter line is left open: the file ends right after its value.
    ListLines steps(out, 8);
    for (long long k = 1; k <= 2LL * s.NSTEP; ++k)
        steps.put(real_field(s.SV[k > kStepValues ? kStepValues + 1 : static_cast<int>(k)], 14, 1));
    return out;
}

void write_state(const InitialState& s, const std::filesystem::path& file)
{
    text::write_file_safely(file, state_file_text(s));
}

} // namespace kuvor
