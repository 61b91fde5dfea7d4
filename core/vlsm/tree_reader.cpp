#include "core/vlsm/tree_reader.h"

#include "core/address/family.h"
#include "core/notation/blanks.h"
#include "core/notation/number_text.h"
#include "core/notation/parsed.h"
#include "core/vlsm/requirement_reader.h"
#include "core/vlsm/text_folding.h"

#include <QHash>

#include <algorithm>
#include <deque>

using namespace Qt::Literals::StringLiterals;

namespace netcalc::vlsm {
namespace {

// Columns of leading spaces and tabs, a tab to the next multiple of four.
int indentation_of(QStringView line)
{
    int columns = 0;
    for (const QChar c : line) {
        if (c == u' ' || c == QChar(0x3000))
            ++columns;
        else if (c == u'\t')
            columns = columns / 4 * 4 + 4;
        else
            break;
    }
    return columns;
}

bool all_digits(QStringView text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// A size as written: a count, "/LENGTH" or a dotted mask.
struct SizeField {
    address::Uint128 count = 0;
    std::optional<int> prefix_length;
};

// Whether a folded word is written as a number: digits with perhaps a
// sign or dots ("12", "-3", "1.5", "255.255.255.0"), a size even when a
// wrong one, where a word with a letter or a Chinese character ("1号楼",
// "3F", "B1层") is a name.
bool written_as_number(QStringView folded)
{
    return has_digit(folded) && std::all_of(folded.begin(), folded.end(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || c == u'.' || c == u'-' || c == u'+';
    });
}

// The size a folded field writes; no value when the text is no size (a
// name, or its last word); or the reason a size is wrong. After "=", ","
// or ":" (`after_sign`) a field with a digit is a size; after blanks or
// alone it is one when it starts with "/" or is written as a number.
notation::Parsed<std::optional<SizeField>> read_size(QStringView folded, int width, bool after_sign)
{
    SizeField size;
    if (folded.startsWith(u'/')) {
        const auto length = notation::read_digits(folded.sliced(1), 3);
        if (!length || *length > quint64(width))
            return notation::refused(u"前缀长度 %1 超出 0–%2"_s.arg(folded.toString()).arg(width));
        size.prefix_length = int(*length);
        return std::optional(size);
    }
    if (!has_digit(folded) || (!after_sign && !written_as_number(folded)))
        return std::optional<SizeField>();
    if (folded.count(u'.') == 3) {
        if (width == 128)
            return notation::refused(u"IPv6 地址池的需求不能写点分掩码 %1，应写 /64 网络数或 /前缀长度"_s.arg(folded.toString()));
        const QList<QStringView> parts = folded.split(u'.');
        std::uint32_t mask = 0;
        bool good = parts.size() == 4;
        for (const QStringView part : parts) {
            const auto octet = notation::read_digits(part, 3);
            good = good && octet && *octet <= 255;
            mask = mask << 8 | std::uint32_t(octet.value_or(0));
        }
        const std::optional<int> length = good ? address::prefix_length_of(mask) : std::nullopt;
        if (!length)
            return notation::refused(u"%1 不是连续的子网掩码"_s.arg(folded.toString()));
        size.prefix_length = *length;
        return std::optional(size);
    }
    const QString not_positive = width == 32 ? u"主机数必须是正整数"_s : u"/64 网络数必须是正整数"_s;
    if (!all_digits(folded))
        return notation::refused(not_positive);
    const std::optional<address::Uint128> value = folded.size() <= 39 ? address::read_decimal(folded) : std::nullopt;
    const address::Uint128 most = width == 32 ? address::Uint128(max_requirement_hosts) : address::Uint128(1) << 64;
    if (!value || *value > most) {
        return notation::refused(width == 32 ? u"主机数超过 IPv4 地址空间的上限 %1"_s.arg(max_requirement_hosts)
                                             : u"/64 网络数超过 IPv6 地址空间的上限 2^64"_s);
    }
    if (*value == 0)
        return notation::refused(not_positive);
    size.count = *value;
    return std::optional(size);
}

// One step of a path: the index of the parent (TreeParser::top_ at the
// top) and a child's name.
struct PathStep {
    std::size_t parent;
    QStringView name;
    friend bool operator==(const PathStep&, const PathStep&) = default;
};

// An index into the requirements, none (TreeParser::top_) until set.
struct ChildIndex {
    std::size_t index = std::size_t(-1);
};

size_t qHash(const PathStep& step, size_t seed)
{
    return qHashMulti(seed, step.parent, step.name);
}

class TreeParser
{
public:
    explicit TreeParser(int width) : width_(width) {}

    // Room for `nodes` requirements at most, so the list never moves, and
    // for about `lines` in the index.
    void reserve(std::size_t nodes, std::size_t lines)
    {
        input_.requirements.reserve(nodes);
        index_.reserve(qsizetype(lines));
    }

    TreeInput take()
    {
        // A name nothing is planned in and that has no size is a problem;
        // having no children, it leaves the list without renumbering a parent.
        std::vector<bool> has_child(input_.requirements.size(), false);
        for (const TreeRequirement& r : input_.requirements) {
            if (r.parent)
                has_child[*r.parent] = true;
        }
        // Kept ones move down in place, so the list is never copied.
        std::vector<std::size_t> new_index(input_.requirements.size());
        std::size_t kept = 0;
        for (std::size_t i = 0; i < input_.requirements.size(); ++i) {
            TreeRequirement& r = input_.requirements[i];
            if (!has_child[i] && !r.prefix_length && r.count == 0) {
                problem(r.line, width_ == 32 ? u"缺少主机数"_s : u"缺少 /64 网络数或 /前缀长度"_s);
                continue;
            }
            new_index[i] = kept;
            if (r.parent)
                r.parent = new_index[*r.parent];
            if (kept != i)
                input_.requirements[kept] = std::move(r);
            ++kept;
        }
        input_.requirements.resize(kept);
        std::stable_sort(input_.problems.begin(), input_.problems.end(),
            [](const notation::LineNote& a, const notation::LineNote& b) { return a.line < b.line; });
        return std::move(input_);
    }

    void read_line(int line, QStringView raw)
    {
        const QStringView written = notation::trimmed_blanks(raw);
        if (written.isEmpty())
            return;
        const int indent = indentation_of(raw);
        while (!stack_.empty() && stack_.back().first >= indent)
            stack_.pop_back();
        const std::optional<std::size_t> under = stack_.empty() ? std::nullopt : std::optional(stack_.back().second);

        fold_planner_text(written, folded_);
        const QString& folded = folded_;
        qsizetype separator = folded.size();
        while (separator > 0 && !separates_planner_fields(folded[separator - 1]))
            --separator;
        bool after_sign = false;
        for (qsizetype k = separator; k > 0 && separates_planner_fields(folded[k - 1]); --k)
            after_sign = after_sign || !notation::is_blank(folded[k - 1]);
        const auto read = read_size(QStringView(folded).sliced(separator), width_, after_sign);
        if (!read) {
            problem(line, read.reason());
            return;
        }
        const std::optional<SizeField>& size = *read;
        QStringView name;
        if (size) {
            qsizetype end = separator;
            while (end > 0 && separates_planner_fields(folded[end - 1]))
                --end;
            name = notation::trimmed_blanks(written.first(end));
        } else {
            qsizetype end = written.size();
            while (end > 0 && separates_planner_fields(folded[end - 1]))
                --end;
            name = written.first(end);
        }
        std::optional<std::size_t> parent = under;
        // The path's names, trimmed views of the line (a bare count's a
        // number of its own).
        names_.clear();
        if (name.isEmpty()) {
            unnamed_.push_back(u"子网 %1"_s.arg(unnamed_.size() + 1));
            names_.push_back(unnamed_.back());
        } else {
            qsizetype start = 0;
            for (qsizetype i = 0; i <= name.size(); ++i) {
                if (i < name.size() && name[i] != u'/')
                    continue;
                const QStringView each = notation::trimmed_blanks(name.sliced(start, i - start));
                if (each.isEmpty()) {
                    problem(line, u"路径 %1 中有空的名称"_s.arg(name.toString()));
                    return;
                }
                names_.push_back(each);
                start = i + 1;
            }
        }
        for (std::size_t k = 0; k < names_.size(); ++k) {
            const bool last = k + 1 == names_.size();
            const std::size_t made_at = input_.requirements.size();
            if (const std::optional<std::size_t> found = child_named(parent.value_or(top_), names_[k], k, made_at)) {
                parent = *found;
                if (!last)
                    continue;
                TreeRequirement& known = input_.requirements[*found];
                if (size && (known.prefix_length || known.count != 0)) {
                    problem(line, u"名称 %1 重复"_s.arg(known.path));
                    return;
                }
                if (size) {
                    known.prefix_length = size->prefix_length;
                    known.count = size->count;
                    known.line = line;
                }
                break;
            }
            TreeRequirement made;
            made.name = names_[k].toString();
            made.path = parent ? input_.requirements[*parent].path + u'/' + made.name : made.name;
            made.parent = parent;
            made.level = parent ? input_.requirements[*parent].level + 1 : 0;
            made.line = line;
            if (last && size) {
                made.prefix_length = size->prefix_length;
                made.count = size->count;
            }
            input_.requirements.push_back(std::move(made));
            parent = made_at;
        }
        stack_.emplace_back(indent, *parent);
    }

private:
    void problem(int line, QString text) { input_.problems.push_back({line, std::move(text)}); }

    // The index of `parent`'s child `name`, the `depth`th name of a path:
    // the previous line's at that depth when it is the same step (a list of
    // paths repeats their parents line after line), else the index's. None
    // for a new child, which the index then holds as `next`, where the
    // caller makes it.
    std::optional<std::size_t> child_named(std::size_t parent, QStringView name, std::size_t depth, std::size_t next)
    {
        if (depth < last_path_.size() && last_path_[depth].first.parent == parent && last_path_[depth].first.name == name)
            return last_path_[depth].second;
        std::size_t& slot = index_[PathStep{parent, name}].index;
        const bool made = slot == top_;
        if (made)
            slot = next;
        remember(depth, PathStep{parent, name}, slot);
        return made ? std::nullopt : std::optional(slot);
    }

    // `step` as the `depth`th of the path read last.
    void remember(std::size_t depth, const PathStep& step, std::size_t index)
    {
        last_path_.resize(depth);
        last_path_.emplace_back(step, index);
    }

    int width_;
    TreeInput input_;
    static constexpr std::size_t top_ = std::size_t(-1); // the parent of the top level in index_
    // A parent's child by name; the names view the text being read, or
    // unnamed_ for a bare count's.
    QHash<PathStep, ChildIndex> index_;
    std::deque<QString> unnamed_;                   // "子网 1", "子网 2", …
    std::vector<QStringView> names_;                // the names of the line being read
    std::vector<std::pair<PathStep, std::size_t>> last_path_; // the steps of the path read last, their indices
    QString folded_;                                // that line folded
    std::vector<std::pair<int, std::size_t>> stack_; // indentation, index of the lines above
};

} // namespace

TreeInput read_tree_requirements(QStringView text, int width, const work::StopToken& stop)
{
    TreeParser parser(width);
    // A line makes at most one node and one more for each "/" of its path
    // (room reserved and never used costs no memory).
    const std::size_t lines = std::size_t(text.count(u'\n')) + 1;
    parser.reserve(lines + std::size_t(text.count(u'/')), lines);
    notation::for_each_line(text, [&](int line, QStringView written) { parser.read_line(line, written); }, stop);
    return parser.take();
}

bool is_flat_requirement_text(QStringView text)
{
    std::optional<int> indent;
    bool flat = true;
    notation::for_each_line(text, [&](int, QStringView line) {
        if (notation::trimmed_blanks(line).isEmpty())
            return;
        const int columns = indentation_of(line);
        if (indent && *indent != columns)
            flat = false;
        indent = columns;
        // A slash as typed or full-width, as folded_planner_text reads it.
        if (line.contains(u'/') || line.contains(u'\uFF0F'))
            flat = false;
    });
    return flat;
}

} // namespace netcalc::vlsm
