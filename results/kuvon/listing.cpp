#include "listing.h"

#include <cmath>

#include "platform/text/encoding.h"
#include "platform/text/fixed_width.h"
#include "platform/text/free_list.h"

namespace kuvon {

namespace {

constexpr std::size_t KEY_BYTES = 23;

// The first 23 bytes of a line, blank-padded.
std::string key_of(std::string_view line)
{
    std::string key(line.substr(0, KEY_BYTES));
    key.resize(KEY_BYTES, ' ');
    return key;
}

std::string pattern(std::string_view utf8) { return key_of(text::utf8_to_gbk(utf8)); }

const std::string& header_key()
{
    static const std::string k = pattern("              ****** 第");
    return k;
}
const std::string& force_key()
{
    static const std::string k = pattern(" 结构各部位单元累计内力");
    return k;
}
const std::string& heading_key(Part part)
{
    static const std::string girder = pattern(" 主梁"), hangers = pattern(" 吊杆"), cable = pattern(" 主缆");
    return part == Part::girder ? girder : part == Part::hangers ? hangers : cable;
}

std::string_view missing_part_text(Part part)
{
    return part == Part::girder ? " 阶段无箱梁内力 !" : part == Part::hangers ? " 阶段无吊杆内力 !" : " 阶段无主缆内力 !";
}

// The lines passed over after the part's heading, or for the towers after the force section.
int lines_after_heading(Part part)
{
    switch (part) {
    case Part::girder:
    case Part::cable:
        return 2;
    case Part::hangers:
        return 1;
    case Part::towers:
        break;
    }
    return 4;
}

bool starts_as(std::string_view line, const std::string& key)
{
    for (std::size_t i = 0; i < KEY_BYTES; ++i)
        if ((i < line.size() ? line[i] : ' ') != key[i])
            return false;
    return true;
}

// The hangers without forces: |largest force x largest stress| below the single-precision 0.001.
constexpr double NO_FORCE = static_cast<double>(0.001f);

const text::FieldLayout& cable_row_layout()
{
    static const text::FieldLayout layout("I13,F10.3,2F15.2,F10.3");
    return layout;
}

enum class RowStatus { ok, failed, end };

// A free-list row of an element number and `reals` reals, starting on a new line. On a failure the
// cursor stands after the line that held the bad item, whose index goes to `failed_line`.
RowStatus free_row(text::LineCursor& lines, int reals, double* values, std::size_t& failed_line)
{
    text::FreeListRead r(lines);
    std::int32_t element = 0;
    text::FreeStatus s = r.read_int(element);
    for (int i = 0; i < reals && s == text::FreeStatus::ok; ++i)
        s = r.read_real(values[i]);
    if (s == text::FreeStatus::end_of_file)
        return RowStatus::end;
    if (s == text::FreeStatus::bad_value) {
        failed_line = *r.failed_line();
        return RowStatus::failed;
    }
    return RowStatus::ok;
}

} // namespace

void Block::clear()
{
    NROW = 0;
    max1 = max2 = max3 = {-1e10, 0};
    min1 = min2 = min3 = {1e10, 0};
}

void Block::add(double rx, double v1, double v2, double v3)
{
    if (NROW == MAX_ROWS)
        return;
    int i = ++NROW;
    RX[i] = rx;
    V1[i] = v1;
    V2[i] = v2;
    V3[i] = v3;
    auto update = [i](double v, Extreme& largest, Extreme& smallest) {
        if (v > largest.value)
            largest = {v, i};
        if (v < smallest.value)
            smallest = {v, i};
    };
    update(v1, max1, min1);
    update(v2, max2, min2);
    update(v3, max3, min3);
}

void StageList::reset(int nst)
{
    LIST.assign(static_cast<std::size_t>(nst) + 1, 0);
    for (int i = 1; i <= nst; ++i)
        LIST[static_cast<std::size_t>(i - 1)] = i;
    NLIST = nst;
    IS = 1;
}

std::optional<std::int32_t> StageList::awaited() const
{
    if (IS < 1 || IS > static_cast<int>(LIST.size()))
        return std::nullopt;
    return LIST[static_cast<std::size_t>(IS - 1)];
}

bool is_stage_header(std::string_view line) { return starts_as(line, header_key()); }

std::optional<int> stage_number(std::string_view line)
{
    std::string columns(line.size() > KEY_BYTES ? line.substr(KEY_BYTES, 2) : std::string_view());
    columns.resize(2, ' ');
    auto n = text::parse_int_field(columns);
    if (!n)
        return std::nullopt;
    return *n;
}

std::string Listing::missing_text(int stage, std::string_view what_utf8)
{
    return text::write_a(header_key() + text::write_i(stage, 3) + text::utf8_to_gbk(what_utf8), 80);
}

std::string Listing::no_hanger_force_text(int stage)
{
    return text::write_a(std::string(10, ' ') + text::utf8_to_gbk("第") + text::write_i(stage, 3) +
                             text::utf8_to_gbk(" 阶段无吊杆内力 !"),
                         80);
}

void Listing::scan(Part part, StageList& list, ScanEvents& events)
{
    lines_.seek(0);
    for (;;) {
        auto line = lines_.next();
        if (!line)
            return;
        if (!is_stage_header(*line))
            continue;
        auto number = stage_number(*line);
        auto awaited = list.awaited();
        if (!number || !awaited || *number != *awaited)
            continue;
        ++list.IS;
        if (stage(part, *number, events) == Step::end)
            return;
    }
}

Listing::Step Listing::stage(Part part, int number, ScanEvents& events)
{
    // The force section, then the part heading; a stage header met first asks whether to go on, and
    // OK goes on with that header as the next line of the scan.
    auto find = [&](const std::string& key, std::string_view missing) -> std::optional<Step> {
        for (;;) {
            auto line = lines_.next();
            if (!line)
                return Step::end;
            if (starts_as(*line, key))
                return std::nullopt;
            if (is_stage_header(*line)) {
                if (!events.ask(missing_text(number, missing)))
                    return Step::end;
                lines_.seek(lines_.position() - 1);
                return Step::go_on;
            }
        }
    };
    if (auto s = find(force_key(), " 阶段未输出内力 !"))
        return *s;
    // The towers have no heading: their rows start four lines after the force section.
    if (part != Part::towers)
        if (auto s = find(heading_key(part), missing_part_text(part)))
            return *s;
    if (!skip(lines_after_heading(part)))
        return Step::end;
    return rows(part, number, events);
}

Listing::Step Listing::rows(Part part, int number, ScanEvents& events)
{
    Block& b = block_;
    b.clear();
    switch (part) {
    case Part::towers:
        return tower_rows(number, b, events);
    case Part::girder:
        if (girder_rows(b) == Step::end)
            return Step::end;
        break;
    case Part::hangers:
        if (hanger_rows(b) == Step::end)
            return Step::end;
        if (b.NROW > 0 && std::fabs(b.max1.value * b.max2.value) < NO_FORCE)
            return events.ask(no_hanger_force_text(number)) ? Step::go_on : Step::end;
        break;
    case Part::cable:
        if (cable_rows(b) == Step::end)
            return Step::end;
        break;
    }
    // A block without rows has nothing to draw.
    if (b.NROW > 0)
        events.block_ready(part, number, b);
    return Step::go_on;
}

bool Listing::skip(int n)
{
    for (int i = 0; i < n; ++i)
        if (!lines_.next())
            return false;
    return true;
}

Listing::Step Listing::free_rows(Block& b, bool passed_pair, const std::function<bool(int, std::size_t)>& ends)
{
    double v[6];
    for (int failures = 0;;) {
        std::size_t failed = 0;
        switch (free_row(lines_, passed_pair ? 6 : 4, v, failed)) {
        case RowStatus::end:
            return Step::end;
        case RowStatus::ok:
            if (passed_pair)
                b.add(v[0], v[3], v[4], v[5]);
            else
                b.add(v[0], v[1], v[2], v[3]);
            break;
        case RowStatus::failed:
            if (ends(++failures, failed))
                return Step::go_on;
            break;
        }
    }
}

Listing::Step Listing::girder_rows(Block& b)
{
    // Up to four lines that are not rows (page headings) are passed over; the hanger heading or a
    // fifth such line ends the block.
    return free_rows(b, true, [&](int failures, std::size_t failed) {
        return failures == 5 || starts_as(lines_.line(failed), heading_key(Part::hangers));
    });
}

Listing::Step Listing::hanger_rows(Block& b)
{
    return free_rows(b, false, [](int, std::size_t) { return true; });
}

Listing::Step Listing::cable_rows(Block& b)
{
    // Fixed columns; a line that does not read is passed over with the three lines after it, twice,
    // and the third ends the block. A blank line is a row of zeros.
    for (int failures = 0;;) {
        try {
            text::FixedRead r(lines_, cable_row_layout());
            r.read_int();
            double x = r.read_real(), v1 = r.read_real(), v2 = r.read_real(), v3 = r.read_real();
            b.add(x, v1, v2, v3);
        } catch (const text::ReadFailure& f) {
            if (f.end_of_file())
                return Step::end;
            if (++failures == 3)
                return Step::go_on;
            if (!skip(3))
                return Step::end;
        }
    }
}

Listing::Step Listing::tower_rows(int number, Block& b, ScanEvents& events)
{
    // The lines that are not rows divide the towers: the first is passed over, the second and the
    // third close the panels of the two main towers, the fourth ends the picture.
    events.tower_start(number);
    return free_rows(b, true, [&](int failures, std::size_t) {
        if (failures == 4) {
            events.tower_end(number);
            return true;
        }
        if (failures >= 2) {
            events.tower_panel(number, failures, b);
            b.clear();
        }
        return false;
    });
}

} // namespace kuvon
