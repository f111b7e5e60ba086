#include <gtest/gtest.h>

#include <memory>

#include "fixture_path.h"
#include "initstate/state_file.h"
#include "platform/base/errors.h"
#include "platform/text/files.h"

using kuvor::InitialState;

namespace {

std::unique_ptr<InitialState> read_text(std::string data)
{
    auto s = std::make_unique<InitialState>();
    text::TokenReader in(std::move(data));
    kuvor::read_state(*s, in);
    return s;
}

std::string fixture(const std::string& name) { return text::read_file(initstate_fixture(name)); }

} // namespace

// abc.kcf ends inside a line of step values, full.kcf on a full line, nosteps.kcf after NSTEP.
TEST(StateFile, ReadThenWriteGivesTheSameBytes)
{
    for (const char* name : {"abc.kcf", "full.kcf", "nosteps.kcf"}) {
        SCOPED_TRACE(name);
        std::string bytes = fixture(name);
        EXPECT_EQ(kuvor::state_file_text(*read_text(bytes)), bytes);
    }
}

TEST(StateFile, ReadsEveryTableInFileOrder)
{
    auto s = read_text(fixture("abc.kcf"));
    EXPECT_EQ(s->NCYC, 3);
    EXPECT_EQ(s->ZK2, 20.0);
    EXPECT_EQ(s->XC[6], 1000.0);
    EXPECT_EQ(s->ZC[2], 100.0);
    EXPECT_EQ(s->NN, 9);
    EXPECT_EQ(s->NE, 6);
    EXPECT_EQ(s->X[9], 600.0);
    EXPECT_EQ(s->Y[9], 11.0);
    EXPECT_EQ(s->IP[20], 20);
    EXPECT_EQ(s->NG, 6);
    EXPECT_EQ(s->NGS[5], 2);
    EXPECT_EQ(s->NT(6, 6), 1);
    EXPECT_EQ(s->IE(4, 1), 8);
    EXPECT_EQ(s->IE(6, 4), 3);
    EXPECT_EQ(s->Y2[6], -0.25);
    EXPECT_EQ(s->NSTEP, 5);
    EXPECT_EQ(s->SV[10], 100.0);
    EXPECT_EQ(s->elements_before(kuvor::kHangerGroup), 3);
    EXPECT_NO_THROW(kuvor::check_state(*s));

    auto t = read_text(fixture("nosteps.kcf"));
    EXPECT_EQ(t->NG, 13);
    EXPECT_EQ(t->NGS[13], 1);
    EXPECT_EQ(t->IE(1, 2), 2);
}

// "-150" fills its I4 field; alone on its line it stays as the layout has it.
TEST(StateFile, WritesNoStepValuesForANegativeStageCount)
{
    std::string bytes = fixture("nosteps.kcf");
    for (const char* nstep : {"  -3", "-150"}) {
        SCOPED_TRACE(nstep);
        std::string negative = bytes.substr(0, bytes.size() - 6) + nstep + "\r\n";
        auto s = read_text(negative);
        EXPECT_EQ(s->NSTEP, std::stoi(nstep));
        EXPECT_EQ(kuvor::state_file_text(*s), negative);
    }
}

// The rest of the line is skipped after NCYC, ZK2, NE and NSTEP only; elsewhere the columns and line
// ends do not matter.
TEST(StateFile, ReaderIgnoresTheLayoutButSkipsAfterTheCounts)
{
    std::string bytes = fixture("abc.kcf");
    auto plain = read_text(bytes);

    std::string junk = bytes;
    junk.insert(junk.find("\r\n"), " junk 77");                   // after NCYC
    junk.insert(junk.find("    9    6") + 10, " x");              // after NE
    junk.insert(junk.find("   5\r\n") + 4, " tail");              // after NSTEP
    std::string one_a_line;
    for (char c : bytes)
        one_a_line += c == ' ' ? '\n' : c;
    for (const std::string& variant : {junk, one_a_line}) {
        auto s = read_text(variant);
        EXPECT_EQ(kuvor::state_file_text(*s), bytes);
    }
    EXPECT_EQ(plain->SV[1], 10.0);
}

TEST(StateFile, ANonNumberStopsTheReadingWithTheValuesBeforeItStored)
{
    std::string bytes = fixture("abc.kcf");
    std::string bad = bytes;
    bad.replace(bad.find("500.0000     12.0000"), 8, "  12a.00"); // X(2)
    auto s = std::make_unique<InitialState>();
    s->Y[2] = 7;
    text::TokenReader in(bad);
    EXPECT_THROW(kuvor::read_state(*s, in), kuvo::InvalidNumericInput);
    EXPECT_EQ(s->Y[1], 10.0);
    EXPECT_EQ(s->Y[2], 7.0);
}

TEST(StateFile, AFileEndingInsideTheIntegerBlockReadsZerosForTheRest)
{
    std::string bytes = fixture("abc.kcf");
    auto s = read_text(bytes.substr(0, bytes.find("    0    0    0    0    0    0    6    7")));
    EXPECT_EQ(s->NG, 6);
    EXPECT_EQ(s->IE(1, 1), 0);
    EXPECT_EQ(s->X2[1], 0.0);
    EXPECT_EQ(s->NSTEP, 0);
    EXPECT_THROW(kuvor::check_state(*s), kuvo::RangeError); // its elements name node 0
}

// A value too wide for its field is kept apart from the one before it, so it reads back.
TEST(StateFile, AValueFillingItsFieldStillReadsBack)
{
    auto s = read_text(fixture("abc.kcf"));
    s->X[1] = 1234567.0;
    s->Y[1] = -123456.5;
    s->IP[2] = 10000;
    s->SV[1] = 1.0e13;
    std::string text = kuvor::state_file_text(*s);
    // At the start of its line nothing stands before it; the next value is kept apart by a blank.
    EXPECT_NE(text.find("\r\n1234567.0000 -123456.5000    500.0000"), std::string::npos);
    auto back = read_text(text);
    EXPECT_EQ(back->X[1], 1234567.0);
    EXPECT_EQ(back->Y[1], -123456.5);
    EXPECT_EQ(back->IP[1], 1);
    EXPECT_EQ(back->IP[2], 10000);
    EXPECT_EQ(back->SV[1], 1.0e13);
    EXPECT_EQ(kuvor::state_file_text(*back), text);
}

TEST(StateFile, CheckRefusesCountsAndNodesOutsideTheTables)
{
    std::string bytes = fixture("abc.kcf");
    struct Case {
        const char* what;
        void (*spoil)(InitialState&);
    } cases[] = {
        {"node 0", [](InitialState& s) { s.IE(3, 2) = 0; }},
        {"node past NN", [](InitialState& s) { s.IE(1, 1) = 10; }},
        {"groups longer than the elements", [](InitialState& s) { s.NGS[6] = 2; }},
        {"negative group", [](InitialState& s) { s.NGS[1] = -1; }},
        {"negative node count", [](InitialState& s) { s.NN = -1; }},
        {"too many step values", [](InitialState& s) { s.NSTEP = 501; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto s = read_text(bytes);
        c.spoil(*s);
        EXPECT_THROW(kuvor::check_state(*s), kuvo::RangeError);
    }
    // More nodes than the tables hold fail while reading.
    std::string big = bytes;
    big.replace(big.find("    9    6"), 10, " 1001    6");
    EXPECT_THROW(read_text(big), kuvo::RangeError);
}

TEST(StateFile, WriteReplacesTheFileWhole)
{
    auto s = read_text(fixture("full.kcf"));
    text::write_file_safely("out.kcf", "old content that is longer than nothing");
    kuvor::write_state(*s, "out.kcf");
    EXPECT_EQ(text::read_file("out.kcf"), fixture("full.kcf"));
}
