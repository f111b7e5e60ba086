#pragma once
// The load rows of every stage: a 1-based checked table [stage, row] that behaves as if every stage
// held its full number of rows, but keeps only the rows in use.
//
// Contract:
// - An index outside 1..Stages or 1..Rows raises kuvo::RangeError, as every table does.
// - A row that was never written reads as zero in a new table and, once clear() has run (as reading
//   a project does), as Row::initial(row), the row as reading a project leaves it.
// - Writing through the non-const access holds the stage's rows up to that row (rows before it read
//   as initial). A lowered count keeps the rows above it: rows are only dropped by clear().
// - ensure_rows(stage, rows) is the one call a form makes when it stores a new count: rows 1..rows
//   of the stage are then held. A reference to a row stays valid while rows are added; clear()
//   ends it.
#include <cstddef>
#include <deque>
#include <memory>
#include <vector>

#include "platform/base/errors.h"

namespace model {

template <typename Row, int Stages, int Rows>
class LoadTable {
public:
    static constexpr int stages = Stages;
    static constexpr int rows = Rows;
    using row_type = Row;

    Row& operator()(int stage, int row)
    {
        check(stage, row);
        ensure_rows(stage, row);
        return (*held_[index(stage)])[static_cast<std::size_t>(row - 1)];
    }

    Row operator()(int stage, int row) const
    {
        check(stage, row);
        if (row > held_rows(stage))
            return fresh(row);
        return (*held_[index(stage)])[static_cast<std::size_t>(row - 1)];
    }

    void ensure_rows(int stage, int count)
    {
        check(stage, count < 1 ? 1 : count);
        if (held_.empty())
            held_.resize(static_cast<std::size_t>(Stages));
        std::unique_ptr<std::deque<Row>>& held = held_[index(stage)];
        if (!held)
            held = std::make_unique<std::deque<Row>>();
        std::deque<Row>& r = *held;
        for (int j = static_cast<int>(r.size()) + 1; j <= count; ++j)
            r.push_back(fresh(j));
    }

    // The rows held for the stage (0 when none was written).
    int held_rows(int stage) const
    {
        check(stage, 1);
        if (held_.empty() || !held_[index(stage)])
            return 0;
        return static_cast<int>(held_[index(stage)]->size());
    }

    // Every row reads as its initial row again and no memory is held for rows.
    void clear()
    {
        held_ = std::vector<std::unique_ptr<std::deque<Row>>>();
        initial_ = true;
    }

    // About the bytes this table keeps on the heap (the rows and their containers).
    std::size_t bytes() const
    {
        std::size_t n = held_.capacity() * sizeof(held_[0]);
        for (const auto& r : held_)
            if (r)
                n += sizeof(std::deque<Row>) + 576 + r->size() * sizeof(Row); // 576: a deque's first block and map
        return n;
    }

private:
    static void check(int stage, int row)
    {
        if (stage < 1 || stage > Stages || row < 1 || row > Rows)
            throw kuvo::RangeError();
    }
    static std::size_t index(int stage) { return static_cast<std::size_t>(stage - 1); }
    Row fresh(int row) const { return initial_ ? Row::initial(row) : Row{}; }

    // Per stage, each made when a row of it is first held; deque keeps references across growth.
    std::vector<std::unique_ptr<std::deque<Row>>> held_;
    bool initial_ = false;               // rows not held read as initial (true) or as zero
};

} // namespace model
