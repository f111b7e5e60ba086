#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "frontend/model/project.h"
#include "platform/base/errors.h"

using model::Project;

TEST(LoadTable, KeepsTheLimitsOfTheFullTables)
{
    auto p = std::make_unique<Project>();
    const Project& c = *p;
    struct {
        const char* what;
        std::function<void()> access;
    } out_of_range[] = {
        {"stage 0", [&] { p->conc(0, 1); }},
        {"stage 501", [&] { c.dist(501, 1); }},
        {"row 0", [&] { p->forced(1, 0); }},
        {"concentrated row 501", [&] { p->conc(1, 501); }},
        {"distributed row 201", [&] { c.dist(1, 201); }},
        {"temperature row 201", [&] { p->temp(499, 201); }},
        {"rows beyond the limit", [&] { p->temp.ensure_rows(1, 201); }},
    };
    for (const auto& k : out_of_range)
        EXPECT_THROW(k.access(), kuvo::RangeError) << k.what;
    EXPECT_NO_THROW(p->conc(500, 500));
    EXPECT_NO_THROW(c.temp(500, 200));
}

TEST(LoadTable, HoldsOnlyTheRowsInUse)
{
    auto p = std::make_unique<Project>();
    model::set_load_defaults(*p);
    const Project& c = *p;
    EXPECT_EQ(c.dist(7, 150).No, 150); // rows never written read as after reading a project
    EXPECT_EQ(c.conc(7, 150).LCLO2, 3);
    EXPECT_EQ(p->dist.held_rows(7), 0);

    p->dist(7, 3).DLO4 = 2.5; // rows 1 and 2 come with it, as initial rows
    EXPECT_EQ(p->dist.held_rows(7), 3);
    EXPECT_EQ(c.dist(7, 2).No, 2);
    EXPECT_EQ(c.dist(7, 3).DLO4, 2.5);
    EXPECT_EQ(p->dist.held_rows(8), 0);

    // A form storing a lower count keeps the rows above it; a higher one holds the rows up to it,
    // and a reference taken before stays valid.
    model::DistLoad& third = p->dist(7, 3);
    p->dist.ensure_rows(7, 1);
    EXPECT_EQ(p->dist.held_rows(7), 3);
    p->dist.ensure_rows(7, 200);
    EXPECT_EQ(p->dist.held_rows(7), 200);
    third.DLO1 = 9;
    EXPECT_EQ(c.dist(7, 3).DLO1, 9);
    EXPECT_EQ(c.dist(7, 200).No, 200);

    model::set_load_defaults(*p);
    EXPECT_EQ(p->dist.held_rows(7), 0);
    EXPECT_EQ(c.dist(7, 3).DLO4, 0);
}
