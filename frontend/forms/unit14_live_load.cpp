/*
 * Edits the live load of the finished bridge: the number of influence rows with their rows, and
 * six load values whose groups each keep a flag saying whether they are given. Edit boxes are
 * bound to model fields through a field table, and a table of member pointers ties each value box
 * to its value, flag and group, driving layout, binding and exit handling alike. Count changes,
 * activation and row selection rebuild the grid or redraw the sketch from the model. A count of 0
 * switches the live-load record off; closing with a count above 0 switches it on.
 */
#include "frontend/forms/unit14_live_load.h"

#include <cmath>
#include <string>
#include <vector>

#include "frontend/forms/unit12_stages.h"
#include "frontend/forms/unit15_influence_editor.h"
#include "frontend/model/marks.h"
#include "frontend/model/project.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/input_check.h"

TForm14* Form14 = nullptr;

namespace {

// A flag's group of values counts as given when the sum of their magnitudes exceeds this.
constexpr double kGiven = 0.0001;
// The value boxes show their reals with nine digits.
constexpr forms::Format kValueFormat = forms::Format::general(9);

std::string code_text(int code, std::initializer_list<const char*> texts)
{
    // Codes are 1-based: code 2 gives the second text; 0 or a code past the list gives an empty
    // string.
    return code >= 1 && code <= int(texts.size()) ? texts.begin()[code - 1] : "";
}

std::string influence_location_text(int code)
{
    return code_text(code, {"辅塔1", "主塔1", "主塔2", "辅塔2", "吊 杆", "主 缆", "加劲梁"});
}

std::string influence_content_text(int code)
{
    return code_text(code, {"轴 力", "剪 力", "弯 矩", "水平位移", "垂直位移", "转 角"});
}

} // namespace

using model::LiveLoad;

// The flag says whether the value's group is written to the project file; `group` is the values it
// covers.
struct TForm14::ValueBox {
    // A pointer to one of the form's edit members, applied with this->*box on the form at hand.
    forms::Edit TForm14::*box;
    double LiveLoad::*value;
    int LiveLoad::*flag;
    std::vector<double LiveLoad::*> group;
};

namespace {

using ValueBox = TForm14::ValueBox;

const std::vector<ValueBox>& value_boxes()
{
    static const std::vector<double LiveLoad::*> vehicles = {&LiveLoad::QRC1, &LiveLoad::QRC2, &LiveLoad::QRC3};
    static const std::vector<double LiveLoad::*> trailer = {&LiveLoad::GHC1, &LiveLoad::GHC2};
    // Built once on first use and kept until program end, so the handlers below can hold
    // references to its elements. The three vehicle boxes share flag QR, the two trailer boxes GC,
    // and RMB forms a group of its own.
    static const std::vector<ValueBox> boxes = {
        {&TForm14::Edit2, &LiveLoad::QRC1, &LiveLoad::QR, vehicles},
        {&TForm14::Edit3, &LiveLoad::QRC2, &LiveLoad::QR, vehicles},
        {&TForm14::Edit4, &LiveLoad::QRC3, &LiveLoad::QR, vehicles},
        {&TForm14::Edit5, &LiveLoad::GHC1, &LiveLoad::GC, trailer},
        {&TForm14::Edit6, &LiveLoad::GHC2, &LiveLoad::GC, trailer},
        {&TForm14::Edit7, &LiveLoad::RMB, &LiveLoad::MB, {&LiveLoad::RMB}},
    };
    return boxes;
}

} // namespace

TForm14::TForm14() : Form("TForm14")
{
    set_size(780, 560);
    set_help_context(14);
    forms::title_band(Panel1, Label1, 780, 40);
    Panel2.set_bounds(100, 48, 581, 109);
    Image1.set_bounds(2, 2, 577, 105);
    Label2.set_bounds(40, 176, 100, 22);
    Edit1.set_bounds(140, 172, 80, 26);
    StringGrid1.set_bounds(40, 208, 384, 270);
    forms::set_col_widths(StringGrid1, {60, 90, 130, 100});
    StringGrid1.set_fixed_cols(0);
    forms::Label* labels[] = {&Label3, &Label4, &Label5, &Label6, &Label7, &Label8};
    for (int i = 0; i < 6; ++i) {
        // Label i and value box i share a row, rows 44 pixels apart: for i = 2 the label sits at y
        // 300 and the box at 296, in value_boxes order.
        labels[i]->set_bounds(450, 212 + i * 44, 180, 22);
        (this->*value_boxes()[std::size_t(i)].box).set_bounds(630, 208 + i * 44, 110, 26);
    }
    Button3.set_bounds(100, 500, 140, 36);
    Button2.set_bounds(320, 500, 140, 36);
    Button1.set_bounds(540, 500, 140, 36);
    // The count box is bound without a format; each value box is bound with the nine-digit one.
    fields_.box(Edit1, [] { return &model::project().live.XX; });
    for (const ValueBox& v : value_boxes())
        fields_.box(this->*v.box, [&v] { return &(model::project().live.*v.value); }, kValueFormat);
    FormCreate();

    OnActivate = [this] { FormActivate(); };
    // However the form is left, quantities entered after a count of 0 had switched the live-load
    // record off are kept: a count above 0 switches it on again.
    OnClose = [](forms::ModalResult) {
        model::Project& p = model::project();
        if (p.live.XX > 0)
            p.stage_used[model::kLiveRecord] = model::kLiveRecord;
    };
    forms::watch_changes(model::state().data_changed, {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5, &Edit6, &Edit7});
    Edit1.OnExit = [this] { Edit1Exit(); };
    for (const ValueBox& v : value_boxes())
        (this->*v.box).OnExit = [this, &v] { value_exit(v); };
    StringGrid1.OnSelectCell = [this](int col, int row, bool& can) { StringGrid1SelectCell(col, row, can); };
    StringGrid1.OnDblClick = [this] { StringGrid1DblClick(); };
    Button1.OnClick = [this] { Button1Click(); };
    Button2.OnClick = [this] { Button2Click(); };
    Button3.OnClick = [this] { Button3Click(); };
}

void TForm14::FormCreate()
{
    const char* const headings[] = {" 编 号", " 部 位", " 位 置", "影响内容"};
    for (int c = 0; c < 4; ++c)
        StringGrid1.set_cell_text(c, 0, headings[c]);
}

void TForm14::FormActivate()
{
    fields_.fill();
    init_grid1();
    // The selection is cleared before the sketch is drawn so that no row from an earlier showing
    // is passed to it.
    sel_row = 0;
    plot14();
}

void TForm14::init_grid1()
{
    const model::LiveLoad& l = model::project().live;
    forms::renumber_rows(StringGrid1, l.XX);
    // The heading is an ordinary line when it is the only one.
    StringGrid1.set_fixed_rows(l.XX > 0 ? 1 : 0);
    for (int r = 1; r <= l.XX; ++r) {
        StringGrid1.set_cell_text(1, r, influence_location_text(l.LXXL1[r]));
        StringGrid1.set_cell_text(2, r, forms::Format::general(9).show(l.XXL[r]));
        StringGrid1.set_cell_text(3, r, influence_content_text(l.LXXL2[r]));
    }
}

void TForm14::plot14() { model::draw_live_load_sketch(Image1.canvas(), model::project(), sel_row); }

void TForm14::Edit1Exit()
{
    model::Project& p = model::project();
    const std::optional<std::int32_t> v = forms::read_count(Edit1, 0, model::kInfluence);
    if (!v)
        return;
    p.live.XX = *v;
    // A count of 0 switches the live-load record off at once; the close handler switches it on
    // again only if the count is above 0.
    if (*v == 0)
        p.stage_used[model::kLiveRecord] = 0;
    init_grid1();
    sel_row = 0;
    plot14();
}

void TForm14::value_exit(const ValueBox& v)
{
    LiveLoad& l = model::project().live;
    // An unreadable entry leaves both the value and its flag unchanged.
    const std::optional<double> value = forms::read_real(this->*v.box, l.*v.value, kValueFormat);
    if (!value)
        return;
    l.*v.value = *value;
    double sum = 0;
    for (double LiveLoad::*x : v.group)
        sum += std::fabs(l.*x);
    // The flag follows the whole group: with QRC1 = 2 and QRC2 = QRC3 = 0 the sum is 2 and QR is
    // 1; clearing QRC1 drops the sum to 0 and QR to 0, and a group summing to 0.00005 also counts
    // as not given.
    l.*v.flag = sum > kGiven ? 1 : 0;
}

void TForm14::StringGrid1SelectCell(int, int row, bool&)
{
    sel_row = row;
    plot14();
}

void TForm14::StringGrid1DblClick()
{
    const int r = StringGrid1.row();
    // With no influence rows, or on the heading row, a double click opens nothing.
    if (model::project().live.XX == 0 || r < 1)
        return;
    sel_row = r;
    // Only an OK result from the influence editor rebuilds the grid and redraws.
    if (Form15->show_modal() == forms::ModalResult::Ok) {
        init_grid1();
        plot14();
    }
}

void TForm14::leave()
{
    // A count of 0 switches the record off; a count above 0 switches it on again as the form closes.
    model::Project& p = model::project();
    if (p.live.XX == 0)
        p.stage_used[model::kLiveRecord] = 0;
}

void TForm14::Button1Click()
{
    leave();
    close();
    // Closing the stage table as well goes back past it.
    Form12->close();
}

void TForm14::Button2Click() { open_help(); }

void TForm14::Button3Click()
{
    leave();
    close();
}
