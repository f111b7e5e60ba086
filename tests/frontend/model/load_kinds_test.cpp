#include <gtest/gtest.h>

#include <string>

#include "frontend/model/load_kinds.h"

// Each kind's fields are named in its file heading in the order they are read and written, integers
// first, and its rows and count limits are those of its table.
TEST(LoadKinds, FieldsFollowTheirFileHeadingAndTable)
{
    int kinds = 0;
    model::for_each_load_kind([&](const auto& k) {
        SCOPED_TRACE(std::string(k.name));
        ++kinds;
        std::size_t at = 0;
        bool reals = false;
        for (int f = 0; f < k.field_count; ++f) {
            const auto& field = k.fields[static_cast<std::size_t>(f)];
            EXPECT_NE(field.integer == nullptr, field.real == nullptr) << field.name;
            EXPECT_FALSE(reals && field.integer) << field.name << " comes after a real";
            reals = reals || field.real;
            at = k.file_heading.find(field.name, at);
            EXPECT_NE(at, std::string_view::npos) << field.name;
        }
        EXPECT_EQ(k.fields[0].name, "No");
        EXPECT_EQ(k.row_limit, k.kind == model::LoadKind::Concentrated ? model::kConcRows : model::kLoadRows);
        EXPECT_EQ(k.uniform != nullptr, k.kind == model::LoadKind::Temperature);
    });
    EXPECT_EQ(kinds, 4);
}
