#include "core/acl/set_cover.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <queue>
#include <utility>

namespace netcalc::acl {

namespace {

using Index = CoverIndex;
using Lists = std::vector<std::vector<Index>>;

// No row or column.
constexpr Index no_index = ~Index(0);

// The count of a list as an index bound, for loops over it.
template <typename List> Index index_count(const List& list) { return Index(list.size()); }

// A covering problem in its own numbering: row r is covered by the columns
// listed in rows[r] (ascending); local column c stands for the caller's
// column original[c].
struct Node {
    std::vector<Index> original;
    Lists rows;
    std::vector<double> weight; // each row's, from the last bound worked out (or empty)
};

// How many entries the node has: what one pass over all its rows looks at.
std::int64_t entry_count(const Node& node)
{
    std::int64_t entries = 0;
    for (const auto& row : node.rows)
        entries += std::int64_t(row.size());
    return entries;
}

// What one pass over the node looks at, its rows and columns included.
std::int64_t pass_cost(const Node& node)
{
    return entry_count(node) + std::int64_t(node.rows.size() + node.original.size());
}

// Each column's rows, ascending: the node seen the other way round.
Lists rows_of_columns(const Node& node, work::WorkBudget& budget)
{
    budget.spend(pass_cost(node));
    Lists columns(node.original.size());
    for (Index r = 0; r < index_count(node.rows); ++r)
        for (const Index c : node.rows[r])
            columns[c].push_back(r);
    return columns;
}

// The node with only the kept rows and columns, renumbered.
Node kept_part(const Node& node, const std::vector<char>& row_kept, const std::vector<char>& column_kept,
    work::WorkBudget& budget)
{
    budget.spend(std::int64_t(node.rows.size() + node.original.size()));
    Node part;
    std::vector<Index> renumbered(node.original.size(), no_index);
    for (Index c = 0; c < index_count(node.original); ++c) {
        if (column_kept[c]) {
            renumbered[c] = index_count(part.original);
            part.original.push_back(node.original[c]);
        }
    }
    for (Index r = 0; r < index_count(node.rows); ++r) {
        if (!row_kept[r])
            continue;
        budget.spend(std::int64_t(node.rows[r].size()));
        std::vector<Index> row;
        row.reserve(node.rows[r].size());
        for (const Index c : node.rows[r])
            if (renumbered[c] != no_index)
                row.push_back(renumbered[c]);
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
    void mark(Index i) { stamp_[i] = generation_; }
    bool marked(Index i) const { return stamp_[i] == generation_; }

private:
    std::vector<unsigned> stamp_;
    unsigned generation_ = 1;
};

// Indices ordered by how many members each has, fewest first, ties in order.
std::vector<Index> by_size(const Lists& lists)
{
    std::vector<Index> order(lists.size());
    std::iota(order.begin(), order.end(), Index(0));
    std::stable_sort(order.begin(), order.end(), [&](Index a, Index b) { return lists[a].size() < lists[b].size(); });
    return order;
}

// Rows that hold all of another kept row's columns are covered whenever that
// one is: they go. Equal rows keep the first in `order`.
bool drop_dominated_rows(const Node& node, std::vector<char>& row_kept, work::WorkBudget& budget)
{
    budget.spend(pass_cost(node));
    const std::vector<Index> order = by_size(node.rows);
    std::vector<Index> position(node.rows.size());
    for (Index i = 0; i < index_count(order); ++i)
        position[order[i]] = i;
    // A row can only lie inside rows that hold its lowest column.
    Lists starting_at(node.original.size());
    for (Index r = 0; r < index_count(node.rows); ++r)
        starting_at[node.rows[r].front()].push_back(r);
    Marks in_row(node.original.size());
    bool dropped = false;
    for (const Index r : order) {
        in_row.next();
        for (const Index c : node.rows[r])
            in_row.mark(c);
        const auto inside = [&](Index other) {
            const auto& columns = node.rows[other];
            budget.spend(std::int64_t(columns.size()));
            return std::all_of(columns.begin(), columns.end(), [&](Index c) { return in_row.marked(c); });
        };
        for (const Index c : node.rows[r]) {
            const auto& candidates = starting_at[c];
            budget.spend(std::int64_t(candidates.size()));
            const bool dominated = std::any_of(candidates.begin(), candidates.end(), [&](Index other) {
                return other != r && row_kept[other] && position[other] < position[r] && inside(other);
            });
            if (dominated) {
                row_kept[r] = 0;
                dropped = true;
                break;
            }
        }
    }
    return dropped;
}

// A column whose rows all lie in another kept column's can give way to it:
// any cover using it stays a cover, no larger, with the other instead.
bool drop_dominated_columns(
    const Node& node, const std::vector<char>& row_kept, std::vector<char>& column_kept, work::WorkBudget& budget)
{
    budget.spend(pass_cost(node));
    Lists columns(node.original.size());
    for (Index r = 0; r < index_count(node.rows); ++r)
        if (row_kept[r])
            for (const Index c : node.rows[r])
                columns[c].push_back(r);
    Marks in_column(node.rows.size());
    bool dropped = false;
    for (const Index c : by_size(columns)) {
        const auto& rows = columns[c];
        if (rows.empty()) {
            column_kept[c] = 0;
            dropped = true;
            continue;
        }
        // Any column holding all of c's rows holds this one of them.
        const Index pivot = *std::min_element(
            rows.begin(), rows.end(), [&](Index a, Index b) { return node.rows[a].size() < node.rows[b].size(); });
        in_column.next();
        for (const Index r : rows)
            in_column.mark(r);
        budget.spend(std::int64_t(rows.size() + node.rows[pivot].size()));
        for (const Index other : node.rows[pivot]) {
            const auto& others = columns[other];
            if (other == c || !column_kept[other] || others.size() < rows.size())
                continue;
            budget.spend(std::int64_t(others.size()));
            const auto held = std::count_if(others.begin(), others.end(), [&](Index r) { return in_column.marked(r); });
            if (std::size_t(held) == rows.size()) {
                column_kept[c] = 0;
                dropped = true;
                break;
            }
        }
    }
    return dropped;
}

// Takes every column that is a row's only one and drops what no minimum
// cover needs, until nothing changes. The taken columns go to `taken` as
// the caller's columns. False when a row is left with no column. Once the
// budget is exhausted it only takes the forced columns, which is cheap and
// keeps the node whole.
bool reduce(Node& node, std::vector<Index>& taken, work::WorkBudget& budget)
{
    for (bool changed = true; changed && !node.rows.empty();) {
        changed = false;
        std::vector<char> row_kept(node.rows.size(), 1);
        std::vector<char> column_kept(node.original.size(), 1);
        std::vector<char> forced(node.original.size(), 0);
        bool any_forced = false;
        budget.spend(std::int64_t(node.rows.size()));
        for (const auto& row : node.rows) {
            if (row.empty())
                return false;
            if (row.size() == 1 && !forced[row.front()]) {
                forced[row.front()] = 1;
                any_forced = true;
            }
        }
        if (any_forced) {
            budget.spend(entry_count(node));
            for (Index r = 0; r < index_count(node.rows); ++r)
                row_kept[r]
                    = std::none_of(node.rows[r].begin(), node.rows[r].end(), [&](Index c) { return forced[c] != 0; });
            for (Index c = 0; c < index_count(forced); ++c) {
                if (forced[c]) {
                    taken.push_back(node.original[c]);
                    column_kept[c] = 0;
                }
            }
        } else if (!budget.exhausted()) {
            const bool rows_dropped = drop_dominated_rows(node, row_kept, budget);
            const bool columns_dropped = drop_dominated_columns(node, row_kept, column_kept, budget);
            if (!rows_dropped && !columns_dropped)
                break;
        } else {
            break;
        }
        node = kept_part(node, row_kept, column_kept, budget);
        changed = true;
    }
    return true;
}

// The node's rows split where no column joins them: each part needs columns
// of its own, so each part's minimum adds up to the whole's.
std::vector<Node> components(const Node& node, work::WorkBudget& budget)
{
    budget.spend(pass_cost(node));
    std::vector<Index> parent(node.rows.size());
    std::iota(parent.begin(), parent.end(), Index(0));
    const auto root = [&](Index r) {
        while (parent[r] != r)
            r = parent[r] = parent[parent[r]];
        return r;
    };
    std::vector<Index> first_row(node.original.size(), no_index);
    for (Index r = 0; r < index_count(node.rows); ++r) {
        for (const Index c : node.rows[r]) {
            Index& first = first_row[c];
            if (first == no_index)
                first = r;
            else
                parent[root(r)] = root(first);
        }
    }
    std::vector<Index> part_of_root(node.rows.size(), no_index);
    std::vector<std::vector<char>> rows_in;
    for (Index r = 0; r < index_count(node.rows); ++r) {
        Index& part = part_of_root[root(r)];
        if (part == no_index) {
            part = index_count(rows_in);
            rows_in.emplace_back(node.rows.size(), 0);
        }
        rows_in[part][r] = 1;
    }
    if (rows_in.size() <= 1)
        return {node};
    std::vector<Node> parts;
    for (const auto& kept : rows_in) {
        std::vector<char> columns_in(node.original.size(), 0);
        budget.spend(std::int64_t(node.rows.size()));
        for (Index r = 0; r < index_count(node.rows); ++r)
            if (kept[r])
                for (const Index c : node.rows[r])
                    columns_in[c] = 1;
        parts.push_back(kept_part(node, kept, columns_in, budget));
    }
    return parts;
}

// Rows no two of which share a column: each needs a column of its own.
// Rows with few columns first, as they block the fewest others.
int independent_rows(const Node& node, work::WorkBudget& budget)
{
    budget.spend(pass_cost(node));
    Marks used(node.original.size());
    int count = 0;
    for (const Index r : by_size(node.rows)) {
        const auto& columns = node.rows[r];
        if (std::any_of(columns.begin(), columns.end(), [&](Index c) { return used.marked(c); }))
            continue;
        ++count;
        for (const Index c : columns)
            used.mark(c);
    }
    return count;
}

// A cover by the column covering most uncovered rows, again and again (the
// counts kept lazily: they only fall), then without any column whose rows
// all have another chosen one. Local columns.
std::vector<Index> greedy_cover(const Node& node, work::WorkBudget& budget)
{
    const Lists columns = rows_of_columns(node, budget);
    std::vector<char> covered(node.rows.size(), 0);
    std::size_t uncovered = node.rows.size();
    const auto gain = [&](Index c) {
        const auto& rows = columns[c];
        budget.spend(std::int64_t(rows.size()));
        return int(std::count_if(rows.begin(), rows.end(), [&](Index r) { return !covered[r]; }));
    };
    std::priority_queue<std::pair<std::size_t, Index>> waiting; // (gain when last counted, ~column)
    for (Index c = 0; c < index_count(columns); ++c)
        waiting.emplace(columns[c].size(), ~c);
    std::vector<Index> chosen;
    while (uncovered > 0 && !waiting.empty()) {
        const auto [counted, inverted] = waiting.top();
        waiting.pop();
        const Index column = ~inverted;
        const auto now = std::size_t(gain(column));
        if (now == 0)
            continue;
        if (!waiting.empty() && now < waiting.top().first) {
            waiting.emplace(now, inverted);
            continue;
        }
        chosen.push_back(column);
        for (const Index r : columns[column])
            if (!covered[r]++)
                --uncovered;
    }
    budget.spend(std::int64_t(node.rows.size()));
    for (std::size_t i = chosen.size(); i-- > 0;) {
        const auto& rows = columns[chosen[i]];
        if (std::all_of(rows.begin(), rows.end(), [&](Index r) { return covered[r] > 1; })) {
            for (const Index r : rows)
                --covered[r];
            chosen.erase(chosen.begin() + std::ptrdiff_t(i));
        }
    }
    return chosen;
}

// The caller's numbers of the node's columns `local`.
std::vector<Index> originals(const Node& node, const std::vector<Index>& local)
{
    std::vector<Index> columns;
    for (const Index c : local)
        columns.push_back(node.original[c]);
    return columns;
}

// A cover read off row weights: the columns the relaxation picks, a
// cheapest column for each row they leave out, then without the costliest
// columns that turn out not to be needed (Beasley's heuristic).
std::vector<Index> cover_from_weights(const Node& node, const Lists& columns, const std::vector<double>& reduced)
{
    std::vector<int> covered(node.rows.size(), 0);
    std::vector<Index> chosen;
    const auto choose = [&](Index c) {
        chosen.push_back(c);
        for (const Index r : columns[c])
            ++covered[r];
    };
    for (Index c = 0; c < index_count(columns); ++c)
        if (reduced[c] < 0)
            choose(c);
    for (Index r = 0; r < index_count(node.rows); ++r) {
        if (covered[r] != 0)
            continue;
        const auto& row = node.rows[r];
        choose(*std::min_element(row.begin(), row.end(), [&](Index a, Index b) { return reduced[a] < reduced[b]; }));
    }
    std::sort(chosen.begin(), chosen.end(), [&](Index a, Index b) { return reduced[a] > reduced[b]; });
    std::vector<Index> needed;
    for (const Index c : chosen) {
        const auto& rows = columns[c];
        if (std::all_of(rows.begin(), rows.end(), [&](Index r) { return covered[r] > 1; })) {
            for (const Index r : rows)
                --covered[r];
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
    std::vector<Index> cover;         // with `read_covers`, the smallest cover read off the weights
};

RowWeights weigh_rows(Node& node, const Lists& columns, int target, int steps, work::WorkBudget& budget,
    bool read_covers = false)
{
    // Each step looks at every entry about twice, and at every row and column.
    const std::int64_t step_cost = 2 * entry_count(node) + std::int64_t(node.rows.size() + columns.size());
    // A node cut from one already weighed starts from its rows' weights;
    // otherwise each row from what its largest column could pay it.
    std::vector<double> weight = std::move(node.weight);
    if (weight.size() != node.rows.size()) {
        budget.spend(pass_cost(node));
        weight.assign(node.rows.size(), 0);
        for (Index r = 0; r < index_count(node.rows); ++r) {
            std::size_t largest = 1;
            for (const Index c : node.rows[r])
                largest = std::max(largest, columns[c].size());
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
        budget.spend(step_cost);
        double value = std::accumulate(weight.begin(), weight.end(), 0.0);
        for (Index c = 0; c < index_count(columns); ++c) {
            double cost = 1.0;
            for (const Index r : columns[c])
                cost -= weight[r];
            reduced[c] = cost;
            value += std::min(0.0, cost);
        }
        if (read_covers && step % 4 == 0) {
            budget.spend(step_cost);
            std::vector<Index> cover = cover_from_weights(node, columns, reduced);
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
        if (best.bound > target - 1 + 1e-6 || step_scale < 1e-4 || budget.exhausted())
            break;
        // The columns the relaxation picks, and how often each row is covered by them.
        std::fill(uses.begin(), uses.end(), 0);
        for (Index c = 0; c < index_count(columns); ++c)
            if (reduced[c] < 0)
                for (const Index r : columns[c])
                    ++uses[r];
        double norm = 0;
        for (Index r = 0; r < index_count(weight); ++r) {
            const double slope = 1.0 - uses[r];
            if (weight[r] > 0 || slope > 0)
                norm += slope * slope;
        }
        if (norm == 0)
            break; // the picked columns cover every row once: the bound is exact
        const double length = step_scale * (double(target) - value) / norm;
        for (Index r = 0; r < index_count(weight); ++r)
            weight[r] = std::max(0.0, weight[r] + length * (1.0 - uses[r]));
    }
    return best;
}

// The whole count a bound allows, after floating-point noise.
int whole_bound(double bound) { return int(std::ceil(bound - 1e-6)); }

// Branch and bound over reduced nodes, each searched only for covers
// smaller than the best found so far. Stops once the budget is exhausted.
class Search {
public:
    explicit Search(work::WorkBudget& budget) : budget_(budget) {}

    bool aborted() const { return aborted_; }

    // A cover of the node by fewer than `limit` columns, the fewest there
    // are, or nothing when there is none (or the budget ran out first).
    std::optional<std::vector<Index>> below(Node node, int limit)
    {
        if (out_of_budget())
            return std::nullopt;
        std::vector<Index> taken;
        if (!reduce(node, taken, budget_))
            return std::nullopt;
        const int base = int(taken.size());
        if (node.rows.empty())
            return base < limit ? std::optional(taken) : std::nullopt;
        std::vector<Node> parts = components(node, budget_);
        if (parts.size() == 1)
            return alone(std::move(parts.front()), limit - base, std::move(taken));
        std::vector<int> bounds;
        int bound = base;
        for (const Node& part : parts)
            bound += bounds.emplace_back(independent_rows(part, budget_));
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
    std::optional<std::vector<Index>> alone(Node node, int limit, std::vector<Index> taken)
    {
        if (independent_rows(node, budget_) >= limit)
            return std::nullopt;
        const Lists columns = rows_of_columns(node, budget_);
        const RowWeights weights = weigh_rows(node, columns, limit, 40, budget_);
        if (whole_bound(weights.bound) >= limit)
            return std::nullopt;
        // A cover of fewer than `limit` columns costs at least the bound plus
        // the reduced cost of each column it uses with a positive one: a
        // column whose own reduced cost lifts that past limit − 1 is in no
        // such cover.
        std::vector<char> column_kept(node.original.size(), 1);
        bool any_dropped = false;
        for (Index c = 0; c < index_count(column_kept); ++c) {
            if (weights.bound + weights.reduced_cost[c] > limit - 1 + 1e-6) {
                column_kept[c] = 0;
                any_dropped = true;
            }
        }
        auto rest = any_dropped
            ? below(kept_part(node, std::vector<char>(node.rows.size(), 1), column_kept, budget_), limit)
            : branch(node, columns, limit, weights.reduced_cost);
        if (!rest)
            return std::nullopt;
        taken.insert(taken.end(), rest->begin(), rest->end());
        return taken;
    }

    // The same by branching on the row with the fewest columns: each of them
    // in turn, with the ones tried before it left out.
    std::optional<std::vector<Index>> branch(
        const Node& node, const Lists& columns, int limit, const std::vector<double>& reduced_cost)
    {
        const auto fewest = std::min_element(
            node.rows.begin(), node.rows.end(), [](const auto& a, const auto& b) { return a.size() < b.size(); });
        std::vector<Index> choices = *fewest;
        // The cheapest columns first: they lead to small covers soonest.
        std::stable_sort(
            choices.begin(), choices.end(), [&](Index a, Index b) { return reduced_cost[a] < reduced_cost[b]; });
        std::optional<std::vector<Index>> best;
        std::vector<char> column_kept(node.original.size(), 1);
        for (const Index choice : choices) {
            std::vector<char> row_kept(node.rows.size(), 1);
            for (const Index r : columns[choice])
                row_kept[r] = 0;
            column_kept[choice] = 0;
            if (auto rest = below(kept_part(node, row_kept, column_kept, budget_), limit - 1)) {
                rest->push_back(node.original[choice]);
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
    bool out_of_budget()
    {
        budget_.spend(1);
        if (!aborted_ && budget_.exhausted())
            aborted_ = true;
        return aborted_;
    }

    work::WorkBudget& budget_;
    bool aborted_ = false;
};

} // namespace

CoverAnswer minimum_cover(const CoverProblem& problem, work::WorkBudget& budget)
{
    Node whole;
    whole.original.resize(problem.column_count);
    std::iota(whole.original.begin(), whole.original.end(), Index(0));
    for (auto row : problem.columns_of_row) {
        std::sort(row.begin(), row.end());
        row.erase(std::unique(row.begin(), row.end()), row.end());
        whole.rows.push_back(std::move(row));
    }
    CoverAnswer answer;
    if (!reduce(whole, answer.columns, budget))
        return answer; // a row no column covers: there is no cover
    answer.proven = true;
    answer.lower_bound = int(answer.columns.size());
    // Each part's best cover so far, its greedy one to begin with, improved
    // by a search below it; a part cut short adds its bound (independent
    // rows or row weights, whichever is higher), a finished one its minimum.
    Search search(budget);
    for (Node& part : components(whole, budget)) {
        std::vector<Index> best = originals(part, greedy_cover(part, budget));
        int bound = independent_rows(part, budget);
        if (int(best.size()) > bound) {
            const RowWeights weights
                = weigh_rows(part, rows_of_columns(part, budget), int(best.size()), 400, budget, true);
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
