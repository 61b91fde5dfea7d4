#include "core/acl/set_cover.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <queue>
#include <utility>

namespace netcalc::acl {

namespace {

// A covering problem in its own numbering: row r is covered by the columns
// listed in rows[r] (ascending); local column c stands for the caller's
// column original[c].
struct Node {
    std::vector<int> original;
    std::vector<std::vector<int>> rows;
    std::vector<double> weight; // each row's, from the last bound worked out (or empty)
};

// Each column's rows, ascending: the node seen the other way round.
std::vector<std::vector<int>> rows_of_columns(const Node& node)
{
    std::vector<std::vector<int>> columns(node.original.size());
    for (std::size_t r = 0; r < node.rows.size(); ++r)
        for (const int c : node.rows[r])
            columns[std::size_t(c)].push_back(int(r));
    return columns;
}

// The node with only the kept rows and columns, renumbered.
Node kept_part(const Node& node, const std::vector<char>& row_kept, const std::vector<char>& column_kept)
{
    Node part;
    std::vector<int> renumbered(node.original.size(), -1);
    for (std::size_t c = 0; c < node.original.size(); ++c) {
        if (column_kept[c]) {
            renumbered[c] = int(part.original.size());
            part.original.push_back(node.original[c]);
        }
    }
    for (std::size_t r = 0; r < node.rows.size(); ++r) {
        if (!row_kept[r])
            continue;
        std::vector<int> row;
        row.reserve(node.rows[r].size());
        for (const int c : node.rows[r])
            if (renumbered[std::size_t(c)] >= 0)
                row.push_back(renumbered[std::size_t(c)]);
        part.rows.push_back(std::move(row));
        if (!node.weight.empty())
            part.weight.push_back(node.weight[r]);
    }
    return part;
}

// Marks of a generation: `mark(i)` sets, `marked(i)` tests, `next()` clears all at once.
class Marks {
public:
    explicit Marks(std::size_t size) : stamp_(size, 0) {}
    void next() { ++generation_; }
    void mark(int i) { stamp_[std::size_t(i)] = generation_; }
    bool marked(int i) const { return stamp_[std::size_t(i)] == generation_; }

private:
    std::vector<unsigned> stamp_;
    unsigned generation_ = 1;
};

// Indices ordered by how many members each has, fewest first, ties in order.
std::vector<int> by_size(const std::vector<std::vector<int>>& lists)
{
    std::vector<int> order(lists.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
        [&](int a, int b) { return lists[std::size_t(a)].size() < lists[std::size_t(b)].size(); });
    return order;
}

// Rows that hold all of another kept row's columns are covered whenever that
// one is: they go. Equal rows keep the first in `order`.
bool drop_dominated_rows(const Node& node, std::vector<char>& row_kept)
{
    const std::vector<int> order = by_size(node.rows);
    std::vector<int> position(node.rows.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        position[std::size_t(order[i])] = int(i);
    // A row can only lie inside rows that hold its lowest column.
    std::vector<std::vector<int>> starting_at(node.original.size());
    for (std::size_t r = 0; r < node.rows.size(); ++r)
        starting_at[std::size_t(node.rows[r].front())].push_back(int(r));
    Marks in_row(node.original.size());
    bool dropped = false;
    for (const int r : order) {
        in_row.next();
        for (const int c : node.rows[std::size_t(r)])
            in_row.mark(c);
        const auto inside = [&](int other) {
            const auto& columns = node.rows[std::size_t(other)];
            return std::all_of(columns.begin(), columns.end(), [&](int c) { return in_row.marked(c); });
        };
        for (const int c : node.rows[std::size_t(r)]) {
            const auto& candidates = starting_at[std::size_t(c)];
            const bool dominated = std::any_of(candidates.begin(), candidates.end(), [&](int other) {
                return other != r && row_kept[std::size_t(other)] && position[std::size_t(other)] < position[std::size_t(r)]
                    && inside(other);
            });
            if (dominated) {
                row_kept[std::size_t(r)] = 0;
                dropped = true;
                break;
            }
        }
    }
    return dropped;
}

// A column whose rows all lie in another kept column's can give way to it:
// any cover using it stays a cover, no larger, with the other instead.
bool drop_dominated_columns(const Node& node, const std::vector<char>& row_kept, std::vector<char>& column_kept)
{
    std::vector<std::vector<int>> columns(node.original.size());
    for (std::size_t r = 0; r < node.rows.size(); ++r)
        if (row_kept[r])
            for (const int c : node.rows[r])
                columns[std::size_t(c)].push_back(int(r));
    Marks in_column(node.rows.size());
    bool dropped = false;
    for (const int c : by_size(columns)) {
        const auto& rows = columns[std::size_t(c)];
        if (rows.empty()) {
            column_kept[std::size_t(c)] = 0;
            dropped = true;
            continue;
        }
        // Any column holding all of c's rows holds this one of them.
        const int pivot = *std::min_element(rows.begin(), rows.end(),
            [&](int a, int b) { return node.rows[std::size_t(a)].size() < node.rows[std::size_t(b)].size(); });
        in_column.next();
        for (const int r : rows)
            in_column.mark(r);
        for (const int other : node.rows[std::size_t(pivot)]) {
            const auto& others = columns[std::size_t(other)];
            if (other == c || !column_kept[std::size_t(other)] || others.size() < rows.size())
                continue;
            const auto held = std::count_if(others.begin(), others.end(), [&](int r) { return in_column.marked(r); });
            if (std::size_t(held) == rows.size()) {
                column_kept[std::size_t(c)] = 0;
                dropped = true;
                break;
            }
        }
    }
    return dropped;
}

// Takes every column that is a row's only one and drops what no minimum
// cover needs, until nothing changes. The taken columns go to `taken` as
// the caller's columns. False when a row is left with no column. Past the
// deadline it only takes the forced columns, which is cheap and keeps
// the node whole.
bool reduce(Node& node, std::vector<int>& taken, const Deadline& deadline)
{
    for (bool changed = true; changed && !node.rows.empty();) {
        changed = false;
        std::vector<char> row_kept(node.rows.size(), 1);
        std::vector<char> column_kept(node.original.size(), 1);
        std::vector<char> forced(node.original.size(), 0);
        bool any_forced = false;
        for (const auto& row : node.rows) {
            if (row.empty())
                return false;
            if (row.size() == 1 && !forced[std::size_t(row.front())]) {
                forced[std::size_t(row.front())] = 1;
                any_forced = true;
            }
        }
        if (any_forced) {
            for (std::size_t r = 0; r < node.rows.size(); ++r)
                row_kept[r] = std::none_of(node.rows[r].begin(), node.rows[r].end(),
                    [&](int c) { return forced[std::size_t(c)] != 0; });
            for (std::size_t c = 0; c < forced.size(); ++c) {
                if (forced[c]) {
                    taken.push_back(node.original[c]);
                    column_kept[c] = 0;
                }
            }
        } else if (!deadline.passed()) {
            const bool rows_dropped = drop_dominated_rows(node, row_kept);
            const bool columns_dropped = drop_dominated_columns(node, row_kept, column_kept);
            if (!rows_dropped && !columns_dropped)
                break;
        } else {
            break;
        }
        node = kept_part(node, row_kept, column_kept);
        changed = true;
    }
    return true;
}

// The node's rows split where no column joins them: each part needs columns
// of its own, so each part's minimum adds up to the whole's.
std::vector<Node> components(const Node& node)
{
    std::vector<int> parent(node.rows.size());
    std::iota(parent.begin(), parent.end(), 0);
    const auto root = [&](int r) {
        while (parent[std::size_t(r)] != r)
            r = parent[std::size_t(r)] = parent[std::size_t(parent[std::size_t(r)])];
        return r;
    };
    std::vector<int> first_row(node.original.size(), -1);
    for (std::size_t r = 0; r < node.rows.size(); ++r) {
        for (const int c : node.rows[r]) {
            int& first = first_row[std::size_t(c)];
            if (first < 0)
                first = int(r);
            else
                parent[std::size_t(root(int(r)))] = root(first);
        }
    }
    std::vector<int> part_of_root(node.rows.size(), -1);
    std::vector<std::vector<char>> rows_in;
    for (std::size_t r = 0; r < node.rows.size(); ++r) {
        int& part = part_of_root[std::size_t(root(int(r)))];
        if (part < 0) {
            part = int(rows_in.size());
            rows_in.emplace_back(node.rows.size(), 0);
        }
        rows_in[std::size_t(part)][r] = 1;
    }
    if (rows_in.size() <= 1)
        return {node};
    std::vector<Node> parts;
    for (const auto& kept : rows_in) {
        std::vector<char> columns_in(node.original.size(), 0);
        for (std::size_t r = 0; r < node.rows.size(); ++r)
            if (kept[r])
                for (const int c : node.rows[r])
                    columns_in[std::size_t(c)] = 1;
        parts.push_back(kept_part(node, kept, columns_in));
    }
    return parts;
}

// Rows no two of which share a column: each needs a column of its own.
// Rows with few columns first, as they block the fewest others.
int independent_rows(const Node& node)
{
    Marks used(node.original.size());
    int count = 0;
    for (const int r : by_size(node.rows)) {
        const auto& columns = node.rows[std::size_t(r)];
        if (std::any_of(columns.begin(), columns.end(), [&](int c) { return used.marked(c); }))
            continue;
        ++count;
        for (const int c : columns)
            used.mark(c);
    }
    return count;
}

// A cover by the column covering most uncovered rows, again and again (the
// counts kept lazily: they only fall), then without any column whose rows
// all have another chosen one. Local columns.
std::vector<int> greedy_cover(const Node& node)
{
    const auto columns = rows_of_columns(node);
    std::vector<char> covered(node.rows.size(), 0);
    std::size_t uncovered = node.rows.size();
    const auto gain = [&](int c) {
        const auto& rows = columns[std::size_t(c)];
        return int(std::count_if(rows.begin(), rows.end(), [&](int r) { return !covered[std::size_t(r)]; }));
    };
    std::priority_queue<std::pair<int, int>> waiting; // (gain when last counted, -column)
    for (int c = 0; c < int(columns.size()); ++c)
        waiting.emplace(int(columns[std::size_t(c)].size()), -c);
    std::vector<int> chosen;
    while (uncovered > 0 && !waiting.empty()) {
        const auto [counted, negative] = waiting.top();
        waiting.pop();
        const int now = gain(-negative);
        if (now == 0)
            continue;
        if (!waiting.empty() && now < waiting.top().first) {
            waiting.emplace(now, negative);
            continue;
        }
        chosen.push_back(-negative);
        for (const int r : columns[std::size_t(-negative)])
            if (!covered[std::size_t(r)]++)
                --uncovered;
    }
    for (std::size_t i = chosen.size(); i-- > 0;) {
        const auto& rows = columns[std::size_t(chosen[i])];
        if (std::all_of(rows.begin(), rows.end(), [&](int r) { return covered[std::size_t(r)] > 1; })) {
            for (const int r : rows)
                --covered[std::size_t(r)];
            chosen.erase(chosen.begin() + std::ptrdiff_t(i));
        }
    }
    return chosen;
}

// The caller's numbers of the node's columns `local`.
std::vector<int> originals(const Node& node, const std::vector<int>& local)
{
    std::vector<int> columns;
    for (const int c : local)
        columns.push_back(node.original[std::size_t(c)]);
    return columns;
}

// A cover read off row weights: the columns the relaxation picks, a
// cheapest column for each row they leave out, then without the costliest
// columns that turn out not to be needed (Beasley's heuristic).
std::vector<int> cover_from_weights(const Node& node, const std::vector<std::vector<int>>& columns,
    const std::vector<double>& reduced)
{
    std::vector<int> covered(node.rows.size(), 0);
    std::vector<int> chosen;
    const auto choose = [&](int c) {
        chosen.push_back(c);
        for (const int r : columns[std::size_t(c)])
            ++covered[std::size_t(r)];
    };
    for (std::size_t c = 0; c < columns.size(); ++c)
        if (reduced[c] < 0)
            choose(int(c));
    for (std::size_t r = 0; r < node.rows.size(); ++r) {
        if (covered[r] != 0)
            continue;
        const auto& row = node.rows[r];
        choose(*std::min_element(row.begin(), row.end(),
            [&](int a, int b) { return reduced[std::size_t(a)] < reduced[std::size_t(b)]; }));
    }
    std::sort(chosen.begin(), chosen.end(), [&](int a, int b) { return reduced[std::size_t(a)] > reduced[std::size_t(b)]; });
    std::vector<int> needed;
    for (const int c : chosen) {
        const auto& rows = columns[std::size_t(c)];
        if (std::all_of(rows.begin(), rows.end(), [&](int r) { return covered[std::size_t(r)] > 1; })) {
            for (const int r : rows)
                --covered[std::size_t(r)];
        } else {
            needed.push_back(c);
        }
    }
    return needed;
}

// A lower bound on any cover from weights on the rows (Lagrangian
// relaxation): with u ≥ 0, a cover x has Σx ≥ Σu + Σ min(0, 1 − Σ_{r∈c} u_r),
// and a cover using column c has at least that plus c's reduced cost
// 1 − Σ_{r∈c} u_r when it is positive. The weights climb by subgradient
// steps towards `target`, the count the caller hopes to rule out.
struct RowWeights {
    double bound = 0;                 // the best bound found
    std::vector<double> reduced_cost; // each column's, at that bound's weights
    std::vector<int> cover;           // with `read_covers`, the smallest cover read off the weights
};

RowWeights weigh_rows(Node& node, const std::vector<std::vector<int>>& columns, int target, int steps,
    const Deadline& deadline, bool read_covers = false)
{
    // A node cut from one already weighed starts from its rows' weights;
    // otherwise each row from what its largest column could pay it.
    std::vector<double> weight = std::move(node.weight);
    if (weight.size() != node.rows.size()) {
        weight.assign(node.rows.size(), 0);
        for (std::size_t r = 0; r < node.rows.size(); ++r) {
            std::size_t largest = 1;
            for (const int c : node.rows[r])
                largest = std::max(largest, columns[std::size_t(c)].size());
            weight[r] = 1.0 / double(largest);
        }
    }
    RowWeights best;
    best.bound = -1;
    std::vector<double> reduced(columns.size());
    std::vector<int> uses(node.rows.size());
    double step_scale = 2.0;
    int without_progress = 0;
    for (int step = 0; step < steps; ++step) {
        double value = std::accumulate(weight.begin(), weight.end(), 0.0);
        for (std::size_t c = 0; c < columns.size(); ++c) {
            double cost = 1.0;
            for (const int r : columns[c])
                cost -= weight[std::size_t(r)];
            reduced[c] = cost;
            value += std::min(0.0, cost);
        }
        if (read_covers && step % 4 == 0) {
            std::vector<int> cover = cover_from_weights(node, columns, reduced);
            if (best.cover.empty() || cover.size() < best.cover.size()) {
                // A smaller cover is a nearer target for the steps.
                target = std::min(target, int(cover.size()));
                best.cover = std::move(cover);
            }
        }
        if (value > best.bound + 1e-9) {
            best.bound = value;
            best.reduced_cost = reduced;
            node.weight = weight;
            without_progress = 0;
        } else if (++without_progress >= 4) {
            step_scale /= 2;
            without_progress = 0;
        }
        if (best.bound > target - 1 + 1e-6 || step_scale < 1e-4 || deadline.passed())
            break;
        // The columns the relaxation picks, and how often each row is covered by them.
        std::fill(uses.begin(), uses.end(), 0);
        for (std::size_t c = 0; c < columns.size(); ++c)
            if (reduced[c] < 0)
                for (const int r : columns[c])
                    ++uses[std::size_t(r)];
        double norm = 0;
        for (std::size_t r = 0; r < weight.size(); ++r) {
            const double slope = 1.0 - uses[r];
            if (weight[r] > 0 || slope > 0)
                norm += slope * slope;
        }
        if (norm == 0)
            break; // the picked columns cover every row once: the bound is exact
        const double length = step_scale * (double(target) - value) / norm;
        for (std::size_t r = 0; r < weight.size(); ++r)
            weight[r] = std::max(0.0, weight[r] + length * (1.0 - uses[r]));
    }
    return best;
}

// The whole count a bound allows, after floating-point noise.
int whole_bound(double bound) { return int(std::ceil(bound - 1e-6)); }

// Branch and bound over reduced nodes, each searched only for covers
// smaller than the best found so far. Stops at the deadline.
class Search {
public:
    explicit Search(const Deadline& deadline) : deadline_(deadline) {}

    bool aborted() const { return aborted_; }

    // A cover of the node by fewer than `limit` columns, the fewest there
    // are, or nothing when there is none (or the deadline passed first).
    std::optional<std::vector<int>> below(Node node, int limit)
    {
        if (out_of_time())
            return std::nullopt;
        std::vector<int> taken;
        if (!reduce(node, taken, deadline_))
            return std::nullopt;
        const int base = int(taken.size());
        if (node.rows.empty())
            return base < limit ? std::optional(taken) : std::nullopt;
        std::vector<Node> parts = components(node);
        if (parts.size() == 1)
            return alone(std::move(parts.front()), limit - base, std::move(taken));
        std::vector<int> bounds;
        int bound = base;
        for (const Node& part : parts)
            bound += bounds.emplace_back(independent_rows(part));
        if (bound >= limit)
            return std::nullopt;
        // Each part may use what the others' bounds leave of the limit.
        for (std::size_t i = 0; i < parts.size(); ++i) {
            bound -= bounds[i];
            const auto part = below(std::move(parts[i]), limit - bound);
            if (!part)
                return std::nullopt;
            taken.insert(taken.end(), part->begin(), part->end());
            bound += int(part->size());
        }
        return taken;
    }

    // The same for a reduced node in one part, after the columns in `taken`.
    std::optional<std::vector<int>> alone(Node node, int limit, std::vector<int> taken)
    {
        if (independent_rows(node) >= limit)
            return std::nullopt;
        const auto columns = rows_of_columns(node);
        const RowWeights weights = weigh_rows(node, columns, limit, 40, deadline_);
        if (whole_bound(weights.bound) >= limit)
            return std::nullopt;
        // Columns whose reduced cost alone pushes a cover to the limit are of no use.
        std::vector<char> column_kept(node.original.size(), 1);
        bool any_dropped = false;
        for (std::size_t c = 0; c < column_kept.size(); ++c) {
            if (weights.bound + weights.reduced_cost[c] > limit - 1 + 1e-6) {
                column_kept[c] = 0;
                any_dropped = true;
            }
        }
        auto rest = any_dropped ? below(kept_part(node, std::vector<char>(node.rows.size(), 1), column_kept), limit)
                                : branch(node, columns, limit, weights.reduced_cost);
        if (!rest)
            return std::nullopt;
        taken.insert(taken.end(), rest->begin(), rest->end());
        return taken;
    }

    // The same by branching on the row with the fewest columns: each of them
    // in turn, with the ones tried before it left out.
    std::optional<std::vector<int>> branch(const Node& node, const std::vector<std::vector<int>>& columns, int limit,
        const std::vector<double>& reduced_cost)
    {
        const auto fewest = std::min_element(node.rows.begin(), node.rows.end(),
            [](const auto& a, const auto& b) { return a.size() < b.size(); });
        const auto row = std::size_t(fewest - node.rows.begin());
        std::vector<int> choices = node.rows[row];
        // The cheapest columns first: they lead to small covers soonest.
        std::stable_sort(choices.begin(), choices.end(),
            [&](int a, int b) { return reduced_cost[std::size_t(a)] < reduced_cost[std::size_t(b)]; });
        std::optional<std::vector<int>> best;
        std::vector<char> column_kept(node.original.size(), 1);
        for (const int choice : choices) {
            std::vector<char> row_kept(node.rows.size(), 1);
            for (const int r : columns[std::size_t(choice)])
                row_kept[std::size_t(r)] = 0;
            column_kept[std::size_t(choice)] = 0;
            if (auto rest = below(kept_part(node, row_kept, column_kept), limit - 1)) {
                rest->push_back(node.original[std::size_t(choice)]);
                limit = int(rest->size());
                best = std::move(rest);
            }
            if (aborted_)
                break;
            // Covers with this column were all tried: later choices leave it out.
        }
        return best;
    }

private:
    bool out_of_time()
    {
        if (!aborted_ && deadline_.passed())
            aborted_ = true;
        return aborted_;
    }

    const Deadline& deadline_;
    bool aborted_ = false;
};

} // namespace

CoverAnswer minimum_cover(const CoverProblem& problem, const Deadline& deadline)
{
    Node whole;
    whole.original.resize(std::size_t(problem.column_count));
    std::iota(whole.original.begin(), whole.original.end(), 0);
    for (auto row : problem.columns_of_row) {
        std::sort(row.begin(), row.end());
        row.erase(std::unique(row.begin(), row.end()), row.end());
        whole.rows.push_back(std::move(row));
    }
    CoverAnswer answer;
    if (!reduce(whole, answer.columns, deadline))
        return answer; // a row no column covers: there is no cover
    answer.proven = true;
    answer.lower_bound = int(answer.columns.size());
    // Each part's best cover so far, its greedy one to begin with, improved
    // by a search below it; a part cut short adds its bound (independent
    // rows or row weights, whichever is higher), a finished one its minimum.
    Search search(deadline);
    for (Node& part : components(whole)) {
        std::vector<int> best = originals(part, greedy_cover(part));
        int bound = independent_rows(part);
        if (int(best.size()) > bound) {
            const RowWeights weights = weigh_rows(part, rows_of_columns(part), int(best.size()), 400, deadline, true);
            bound = std::max(bound, whole_bound(weights.bound));
            if (!weights.cover.empty() && weights.cover.size() < best.size())
                best = originals(part, weights.cover);
        }
        if (int(best.size()) > bound && !search.aborted())
            if (auto fewer = search.below(std::move(part), int(best.size())))
                best = std::move(*fewer);
        const bool finished = int(best.size()) == bound || !search.aborted();
        answer.proven = answer.proven && finished;
        answer.lower_bound += finished ? int(best.size()) : bound;
        answer.columns.insert(answer.columns.end(), best.begin(), best.end());
    }
    return answer;
}

} // namespace netcalc::acl
