#pragma once
// Fixed-size tables indexed from 1, as the programs' data are: every index is checked and an index
// outside the table raises RangeError, so a bad count in a file never reads or writes past a table.
#include <array>
#include <cstddef>
#include <memory>

#include "errors.h"

namespace kuvo {

template <typename T, int N>
class Table {
public:
    static constexpr int size = N;

    T& operator[](int i) { return items_[index(i)]; }
    const T& operator[](int i) const { return items_[index(i)]; }
    static bool contains(int i) { return i >= 1 && i <= N; }
    void fill(const T& value) { items_.fill(value); }

private:
    static std::size_t index(int i)
    {
        if (!contains(i))
            throw RangeError();
        return static_cast<std::size_t>(i - 1);
    }
    std::array<T, N> items_{};
};

// A two-index table T[i, k], i = 1..N1, k = 1..N2.
template <typename T, int N1, int N2>
class Table2 {
public:
    T& operator()(int i, int k) { return items_[index(i, k)]; }
    const T& operator()(int i, int k) const { return items_[index(i, k)]; }
    void fill(const T& value) { items_.fill(value); }

private:
    static std::size_t index(int i, int k)
    {
        if (i < 1 || i > N1 || k < 1 || k > N2)
            throw RangeError();
        return static_cast<std::size_t>(i - 1) * N2 + static_cast<std::size_t>(k - 1);
    }
    std::array<T, std::size_t(N1) * N2> items_{};
};

// A large table kept on the heap (allocated once, lives as long as its owner).
template <typename T, int N>
class BigTable {
public:
    BigTable() : items_(std::make_unique<std::array<T, N>>()) {}
    T& operator[](int i) { return (*items_)[index(i)]; }
    const T& operator[](int i) const { return (*items_)[index(i)]; }
    static bool contains(int i) { return i >= 1 && i <= N; }

private:
    static std::size_t index(int i)
    {
        if (!contains(i))
            throw RangeError();
        return static_cast<std::size_t>(i - 1);
    }
    std::unique_ptr<std::array<T, N>> items_;
};

} // namespace kuvo

namespace kuvo {

// A large two-index table T[i, k] kept on the heap, i = 1..N1, k = 1..N2.
template <typename T, int N1, int N2>
class BigTable2 {
public:
    BigTable2() : items_(std::make_unique<std::array<T, std::size_t(N1) * N2>>()) {}
    T& operator()(int i, int k) { return (*items_)[index(i, k)]; }
    const T& operator()(int i, int k) const { return (*items_)[index(i, k)]; }

private:
    static std::size_t index(int i, int k)
    {
        if (i < 1 || i > N1 || k < 1 || k > N2)
            throw RangeError();
        return static_cast<std::size_t>(i - 1) * N2 + static_cast<std::size_t>(k - 1);
    }
    std::unique_ptr<std::array<T, std::size_t(N1) * N2>> items_;
};

} // namespace kuvo
