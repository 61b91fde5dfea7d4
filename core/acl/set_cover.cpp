#include "core/acl/set_cover.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

namespace ipv4::acl {

namespace {

class Search {
public:
    Search(const CoverProblem& problem, const Deadline& deadline)
        : rows_(problem.columns_of_row), deadline_(deadline), rows_of_column_(std::size_t(problem.column_count)),
          covered_(rows_.size(), 0), excluded_(std::size_t(problem.column_count), 0),
          stamp_(std::size_t(problem.column_count), 0)
    {
        for (std::size_t r = 0; r < rows_.size(); ++r)
            for (const int c : rows_[r])
                rows_of_column_[std::size_t(c)].push_back(int(r));
        // Rows with few columns first: they make the strongest bound.
        order_.resize(rows_.size());
        std::iota(order_.begin(), order_.end(), 0);
        std::stable_sort(order_.begin(), order_.end(),
            [&](int a, int b) { return rows_[std::size_t(a)].size() < rows_[std::size_t(b)].size(); });
    }

    CoverAnswer run()
    {
        best_ = greedy();
        CoverAnswer answer;
        answer.lower_bound = independent_rows();
        if (int(best_.size()) > answer.lower_bound)
            branch(int(rows_.size()));
        answer.columns = best_;
        answer.proven = !aborted_;
        answer.lower_bound = answer.proven ? int(best_.size()) : answer.lower_bound;
        return answer;
    }

private:
    int newly_covered(int column) const
    {
        int count = 0;
        for (const int r : rows_of_column_[std::size_t(column)])
            count += covered_[std::size_t(r)] == 0;
        return count;
    }

    int choose(int column)
    {
        int count = 0;
        for (const int r : rows_of_column_[std::size_t(column)])
            count += covered_[std::size_t(r)]++ == 0;
        chosen_.push_back(column);
        return count;
    }

    void drop(int column)
    {
        for (const int r : rows_of_column_[std::size_t(column)])
            --covered_[std::size_t(r)];
        chosen_.pop_back();
    }

    std::vector<int> greedy()
    {
        int uncovered = int(rows_.size());
        while (uncovered > 0) {
            int best_column = -1;
            int best_gain = 0;
            for (int c = 0; c < int(rows_of_column_.size()); ++c) {
                const int gain = newly_covered(c);
                if (gain > best_gain) {
                    best_gain = gain;
                    best_column = c;
                }
            }
            uncovered -= choose(best_column);
        }
        // A column whose rows all have another chosen column is not needed.
        std::vector<int> cover = chosen_;
        for (std::size_t i = cover.size(); i-- > 0;) {
            const auto& rows = rows_of_column_[std::size_t(cover[i])];
            if (std::all_of(rows.begin(), rows.end(), [&](int r) { return covered_[std::size_t(r)] > 1; })) {
                for (const int r : rows)
                    --covered_[std::size_t(r)];
                cover.erase(cover.begin() + std::ptrdiff_t(i));
            }
        }
        std::fill(covered_.begin(), covered_.end(), 0);
        chosen_.clear();
        return cover;
    }

    // Uncovered rows no two of which share a column left: each needs a column of its own.
    int independent_rows()
    {
        ++generation_;
        int count = 0;
        for (const int r : order_) {
            if (covered_[std::size_t(r)] != 0)
                continue;
            const auto& columns = rows_[std::size_t(r)];
            const bool shares = std::any_of(columns.begin(), columns.end(), [&](int c) {
                return !excluded_[std::size_t(c)] && stamp_[std::size_t(c)] == generation_;
            });
            if (shares)
                continue;
            ++count;
            for (const int c : columns)
                stamp_[std::size_t(c)] = generation_;
        }
        return count;
    }

    bool out_of_time()
    {
        if (aborted_)
            return true;
        // At every node: one node costs a pass over the uncovered rows, far
        // more than a look at the clock.
        if (deadline_.passed())
            aborted_ = true;
        return aborted_;
    }

    void branch(int uncovered)
    {
        if (uncovered == 0) {
            if (chosen_.size() < best_.size())
                best_ = chosen_;
            return;
        }
        if (out_of_time() || int(chosen_.size()) + independent_rows() >= int(best_.size()))
            return;
        // The uncovered row with the fewest columns left.
        int row = -1;
        std::size_t fewest = SIZE_MAX;
        for (const int r : order_) {
            if (covered_[std::size_t(r)] != 0)
                continue;
            const auto& columns = rows_[std::size_t(r)];
            const auto left = std::size_t(std::count_if(
                columns.begin(), columns.end(), [&](int c) { return !excluded_[std::size_t(c)]; }));
            if (left < fewest) {
                fewest = left;
                row = r;
                if (left <= 1)
                    break;
            }
        }
        if (fewest == 0)
            return;
        std::vector<std::pair<int, int>> candidates; // (gain, column)
        for (const int c : rows_[std::size_t(row)])
            if (!excluded_[std::size_t(c)])
                candidates.emplace_back(newly_covered(c), c);
        std::stable_sort(candidates.begin(), candidates.end(), [](auto a, auto b) { return a.first > b.first; });
        std::vector<int> excluded_here;
        for (const auto& [gain, column] : candidates) {
            const int covered = choose(column);
            branch(uncovered - covered);
            drop(column);
            if (aborted_)
                break;
            // Later branches leave this column out: covers with it were all tried.
            excluded_[std::size_t(column)] = 1;
            excluded_here.push_back(column);
        }
        for (const int c : excluded_here)
            excluded_[std::size_t(c)] = 0;
    }

    const std::vector<std::vector<int>>& rows_;
    const Deadline& deadline_;
    std::vector<std::vector<int>> rows_of_column_;
    std::vector<int> covered_;
    std::vector<char> excluded_;
    std::vector<unsigned> stamp_;
    unsigned generation_ = 0;
    std::vector<int> order_;
    std::vector<int> chosen_;
    std::vector<int> best_;
    bool aborted_ = false;
};

} // namespace

namespace {

using Bits = std::vector<std::uint64_t>;

bool subset(const Bits& a, const Bits& b)
{
    for (std::size_t w = 0; w < a.size(); ++w)
        if ((a[w] & ~b[w]) != 0)
            return false;
    return true;
}

Bits bits_of(const std::vector<int>& members, std::size_t count, const std::vector<char>& kept)
{
    Bits bits((count + 63) / 64, 0);
    for (const int m : members)
        if (kept[std::size_t(m)])
            bits[std::size_t(m) / 64] |= std::uint64_t(1) << (m % 64);
    return bits;
}

// Drops what no minimum cover needs, until nothing more goes: a row whose
// columns include all of another row's is covered whenever that one is, and
// a column whose rows all lie in another column's can give way to that one.
// Each drop holds on its own, so at the deadline it stops where it is: the
// passes are quadratic, and a large problem must not outrun its budget
// before the search has begun.
CoverProblem reduced(const CoverProblem& problem, std::vector<int>& original_column, const Deadline& deadline)
{
    const std::size_t rows = problem.columns_of_row.size();
    const std::size_t columns = std::size_t(problem.column_count);
    std::vector<char> row_kept(rows, 1);
    std::vector<char> column_kept(columns, 1);
    std::vector<std::vector<int>> rows_of_column(columns);
    for (std::size_t r = 0; r < rows; ++r)
        for (const int c : problem.columns_of_row[r])
            rows_of_column[std::size_t(c)].push_back(int(r));
    for (bool changed = true; changed && !deadline.passed();) {
        changed = false;
        std::vector<Bits> row_bits(rows);
        for (std::size_t r = 0; r < rows; ++r)
            if (row_kept[r])
                row_bits[r] = bits_of(problem.columns_of_row[r], columns, column_kept);
        for (std::size_t r = 0; r < rows && !deadline.passed(); ++r) {
            for (std::size_t other = 0; other < rows && row_kept[r]; ++other) {
                if (other == r || !row_kept[other] || !subset(row_bits[other], row_bits[r]))
                    continue;
                // Equal rows: the later one goes.
                if (row_bits[other] == row_bits[r] && other > r)
                    continue;
                row_kept[r] = 0;
                changed = true;
            }
        }
        std::vector<Bits> column_bits(columns);
        for (std::size_t c = 0; c < columns; ++c)
            if (column_kept[c])
                column_bits[c] = bits_of(rows_of_column[c], rows, row_kept);
        for (std::size_t c = 0; c < columns && !deadline.passed(); ++c) {
            for (std::size_t other = 0; other < columns && column_kept[c]; ++other) {
                if (other == c || !column_kept[other] || !subset(column_bits[c], column_bits[other]))
                    continue;
                if (column_bits[other] == column_bits[c] && other > c)
                    continue;
                column_kept[c] = 0;
                changed = true;
            }
        }
    }
    std::vector<int> new_index(columns, -1);
    for (std::size_t c = 0; c < columns; ++c) {
        if (column_kept[c]) {
            new_index[c] = int(original_column.size());
            original_column.push_back(int(c));
        }
    }
    CoverProblem smaller{{}, int(original_column.size())};
    for (std::size_t r = 0; r < rows; ++r) {
        if (!row_kept[r])
            continue;
        std::vector<int> row;
        for (const int c : problem.columns_of_row[r])
            if (column_kept[std::size_t(c)])
                row.push_back(new_index[std::size_t(c)]);
        smaller.columns_of_row.push_back(std::move(row));
    }
    return smaller;
}

// Beyond this many row-column pairs the reductions cost more than they save.
constexpr std::size_t most_pairs_to_reduce = std::size_t(1) << 22;

} // namespace

CoverAnswer minimum_cover(const CoverProblem& problem, const Deadline& deadline)
{
    if (problem.columns_of_row.size() * std::size_t(problem.column_count) > most_pairs_to_reduce)
        return Search(problem, deadline).run();
    std::vector<int> original_column;
    const CoverProblem smaller = reduced(problem, original_column, deadline);
    CoverAnswer answer = Search(smaller, deadline).run();
    for (int& column : answer.columns)
        column = original_column[std::size_t(column)];
    return answer;
}

} // namespace ipv4::acl
