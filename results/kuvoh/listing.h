#pragma once
// The live-load listing (.KZF) and the texts of a line's picture: fixed-width text in GBK, one record a
// line ended by CR LF, column counts in bytes. The listing is built in memory and written whole through
// the safe file writing, so an interrupted run never leaves part of a listing under its name.
#include <filesystem>
#include <span>
#include <string>

#include "platform/text/lines.h"
#include "results/kuvoh/influence_file.h"
#include "results/kuvoh/live_load.h"

namespace kuvoh {

class Listing {
public:
    // A new listing, to be saved as `name` (GBK) in the working directory: over the listing of an
    // earlier run under any letter case of the name, which stays until the new one replaces it.
    explicit Listing(std::string name);
    const std::string& name() const { return name_; }
    // Raises what save() would raise before writing (text::check_writable), changing nothing.
    void check_writable() const;

    // Lines 1 to 10: the title and the unit force with the live-load values.
    void head(const InfluenceData& d);
    // Lines 11 to 13: the line's heading, the column heading and one row per load point (XR, YN).
    void line_heading(const InfluenceData& d, int K, std::span<const double> YN);
    // Whether a line's block has been started: a run that shows no line writes no listing.
    bool has_lines() const { return has_lines_; }
    // Line 14: the scale.
    void scale(double FACTOR);
    // Line 15: a zero crossing.
    void crossing(double x0);
    // Line 16: a segment's largest ordinate and its position.
    void segment_maximum(double yn, double xr);
    // Lines 17 to 21: the areas, the effects and the dead-load effect.
    void effects(const Effects& e, double DL);

    const std::string& text() const { return out_.str(); }
    // Writes the listing as it stands, through the safe file writing.
    void save() const;

private:
    std::string name_;
    std::filesystem::path path_;
    text::LineWriter out_;
    bool has_lines_ = false;
};

// The picture's title: "第  1 影响线图(NAME    20.00处的NAME  )" in an 80-byte buffer.
std::string picture_title(const InfluenceData& d, int K);
// Summary line 1 (the areas) and lines 2 to 5 (the effects and the dead-load effect), 80 bytes each.
std::string summary_line(int n, const Effects& e, double DL);

} // namespace kuvoh
