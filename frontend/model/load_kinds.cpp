/*
 * Defines the four load-kind descriptions as constants, each an aggregate filled in LoadKindInfo's
 * member order: the kind, its names and labels, the lowest count, the project members for the rows
 * and counts, the file heading, the fields, the field count, whether the list shows No, the code
 * texts and the uniform mode. Three kinds share kLocations; the concentrated kind carries its own
 * location texts.
 */
#include "frontend/model/load_kinds.h"

namespace model {

namespace {
// The texts of the location codes 1..6 in the lists; code 0 and codes without a text show nothing.
constexpr std::array<std::string_view, 7> kLocations = {"", "主 缆", "加劲梁", "主塔1", "主塔2", "辅塔1", "辅塔2"};
} // namespace

// Only this kind names NCLO as a row count apart from IC, so only it fills the row-count label;
// its five fields are No, two codes and two reals, and the list shows No.
const LoadKindInfo<ConcTable> CONCENTRATED = {
    LoadKind::Concentrated, "集中荷载", "IC", "集中荷载数", "项数", 0, &Project::conc, &Project::IC, &Project::NCLO,
    "   No. LCLo1 LCLO2 CLO1            CLO2",
    {{{"No", &ConcLoad::No, nullptr, " 编 号 ", " 编 号"},
      {"LCLo1", &ConcLoad::LCLo1, nullptr, " 部 位 ", ""},
      {"LCLO2", &ConcLoad::LCLO2, nullptr, " 方 向 ", ""},
      {"CLO1", nullptr, &ConcLoad::CLO1, " 位 置 ", "位置"},
      {"CLO2", nullptr, &ConcLoad::CLO2, " 量 值 ", " 量 值"}}},
    5, true,
    // The concentrated-load list writes code 5 as "辐塔1".
    {"", "主 缆", "加劲梁", "主塔1", "主塔2", "辐塔1", "辅塔2"},
    {"", "水 平 力", "", "垂 直 力", "", "弯 矩", ""},
    "", nullptr, ""};

// ID serves as both count and row count, so the row-count label stays empty; the list shows the
// row index, and only direction codes 1 and 3 have texts.
const LoadKindInfo<DistTable> DISTRIBUTED = {
    LoadKind::Distributed, "分布荷载", "ID", "分布荷载数", "", 0, &Project::dist, &Project::ID, &Project::ID,
    "   No. LDLo1 LDLO2 DLO1            DLO2            DLO3            DLO4",
    {{{"No", &DistLoad::No, nullptr, " 编 号 ", " 编 号"},
      {"LDLo1", &DistLoad::LDLo1, nullptr, " 部 位 ", ""},
      {"LDLO2", &DistLoad::LDLO2, nullptr, " 方 向 ", ""},
      {"DLO1", nullptr, &DistLoad::DLO1, "起点位置 ", "起点位置"},
      {"DLO2", nullptr, &DistLoad::DLO2, "终点位置 ", "终点位置"},
      {"DLO3", nullptr, &DistLoad::DLO3, "起点力值", "起点力值"},
      {"DLO4", nullptr, &DistLoad::DLO4, "终点力值", "终点力值"}}},
    7, false, kLocations,
    {"", "水 平", "", "垂 直", "", "", ""},
    "", nullptr, ""};

// Same shape as the concentrated kind, but IF is its own row count.
const LoadKindInfo<ForcedTable> FORCED_DISPLACEMENT = {
    LoadKind::ForcedDisplacement, "强迫位移", "IF", "强迫位移数", "", 0, &Project::forced, &Project::IF, &Project::IF,
    "   No. LFLo1 LFLO2            FLO1        FLO2  ",
    {{{"No", &ForcedDisp::No, nullptr, " 编 号 ", " 编 号"},
      {"LFLo1", &ForcedDisp::LFLo1, nullptr, " 部 位 ", ""},
      {"LFLO2", &ForcedDisp::LFLO2, nullptr, " 方 向 ", ""},
      {"FLO1", nullptr, &ForcedDisp::FLO1, " 位 置 ", "位置"},
      {"FLO2", nullptr, &ForcedDisp::FLO2, " 量 值 ", " 量 值"}}},
    // The list shows each row's No: its editor lets the number be typed and the numbering check
    // tests it, so the list must show what the check refers to.
    5, true, kLocations,
    {"", "水 平", "", "垂 直", "", "转 角", ""},
    "", nullptr, ""};

// The only kind with a lowest count of -1 and a uniform mode, whose value is read from TL03 of row
// 1. It has one code field and no direction, so all its direction texts are empty, and its eight
// fields fill the array.
const LoadKindInfo<TempTable> TEMPERATURE = {
    LoadKind::Temperature, "温度荷载", "IT", "温度荷载数", "", -1, &Project::temp, &Project::IT, &Project::IT,
    "   No. LTLo1            TLO1            TLO2            "
    "TL03            TL04            TL05            TL06",
    {{{"No", &TempLoad::No, nullptr, " 编 号 ", " 编 号"},
      {"LTLo1", &TempLoad::LTLo1, nullptr, " 部 位 ", ""},
      {"TLO1", nullptr, &TempLoad::TLO1, "起点位置 ", "起点位置"},
      {"TLO2", nullptr, &TempLoad::TLO2, "终点位置 ", "终点位置"},
      {"TL03", nullptr, &TempLoad::TL03, "起点上缘温度", "起点上缘温度"},
      {"TL04", nullptr, &TempLoad::TL04, "起点下缘温度", "起点下缘温度"},
      {"TL05", nullptr, &TempLoad::TL05, "终点上缘温度", "终点上缘温度"},
      {"TL06", nullptr, &TempLoad::TL06, "终点下缘温度", "终点下缘温度"}}},
    8, false, kLocations,
    {"", "", "", "", "", "", ""},
    "\xCE\xC2\xB6\xC8", // "温度" in GBK
    &TempLoad::TL03, "整体温差"};

} // namespace model
