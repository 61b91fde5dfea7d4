#pragma once

#include "core/address/uint128.h"

#include <QString>
#include <cstddef>
#include <optional>
#include <vector>

namespace netcalc::vlsm {

// A block of either family as one number: an IPv4 block's network is its
// 32 bits in the low end, and the plan's width says which family it is.
struct TreeBlock {
    address::Uint128 network = 0;
    int prefix_length = 0;
    friend bool operator==(const TreeBlock&, const TreeBlock&) = default;
};

// The last address of `block` in a family `width` bits wide.
address::Uint128 last_address(const TreeBlock& block, int width);

// The fewest aligned blocks of first..last, lowest first, appended to `out`.
void append_tree_blocks(address::Uint128 first, address::Uint128 last, int width, std::vector<TreeBlock>& out);

// One node of a plan's tree: a network to plan, or a parent planned around
// its children, or both (a parent with a size of its own).
struct TreeRequirement {
    QString path;                     // "北京/销售部": the names from the top, joined by "/"
    QString name;                     // the last of them
    std::optional<std::size_t> parent; // index of the parent, earlier in the list; none at the top
    int level = 0;                    // 0 at the top
    std::optional<int> prefix_length; // an explicit size ("/48"), or none
    // Hosts for IPv4, /64 networks for IPv6; 0 when the size is explicit
    // or comes from the children.
    address::Uint128 count = 0;
    int line = 0; // where it was written, 1-based; 0 for a parent only named in a path
    friend bool operator==(const TreeRequirement&, const TreeRequirement&) = default;
};

// How the blocks of one level are laid out in their parent.
enum class Placement {
    packed, // largest first at the lowest free address, one size in the order written
    sparse, // largest first, one size in RFC 3531's leftmost order: the bit-reversed count
};

struct TreeOptions {
    bool point_to_point = false; // IPv4: 2 hosts get a /31, 1 a /32
    int growth_percent = 0;      // added to every count before sizing, rounded up
    bool align = false;          // every length rounded down to a multiple of 4 (IPv6) or 8 (IPv4)
    Placement placement = Placement::packed;
};

// The step lengths are rounded to when aligning: a nibble for IPv6, an
// octet for IPv4.
int alignment_step(int width);

struct TreeSubnet {
    std::size_t requirement = 0;
    TreeBlock block;
    int unaligned_length = 0; // the length before alignment rounded it
    int can_double = 0;       // how many times the block can double in place
};

struct TreeUnplaced {
    std::size_t requirement = 0;
    std::optional<int> needed_prefix_length; // none: larger than the family's space
};

struct TreePlan {
    int width = 32; // 32 or 128
    std::vector<TreeBlock> pool;
    std::vector<TreeRequirement> requirements;
    TreeOptions options;
    // Depth first: each parent before its children; the children of one
    // parent (and the top level) in the order placed, largest first.
    std::vector<TreeSubnet> subnets;
    std::vector<TreeUnplaced> unplaced; // in input order, descendants of an unplaced parent too
    std::vector<TreeBlock> free;        // what the top level left of the pool, fewest blocks, lowest first
};

// The prefix length a requirement's own size asks for before alignment:
// an explicit length, the hosts' block for IPv4 (growth and point-to-point
// as the flat planner), 64 - ceil(log2 n) for n /64s. None for a parent
// sized by its children, or when the family has no block that large.
std::optional<int> own_prefix_length(const TreeRequirement& requirement, int width, const TreeOptions& options);

// Plans the tree: every node's length is its own size, or for a parent
// without one the smallest block holding its children's blocks, rounded
// when aligning; then each level is placed in its parent (the top level in
// the pool's blocks, taken in the order given) as `options.placement`
// says. An IPv4 packed top level is placed exactly as make_plan does (pool
// blocks that together make an aligned block hold what neither holds).
// A node that fits nowhere is left out with its descendants.
// `requirements` lists every parent before its children.
TreePlan make_tree_plan(int width, std::vector<TreeBlock> pool, std::vector<TreeRequirement> requirements,
    TreeOptions options);

// Works out each subnet's can_double and the plan's free space from its
// pool and subnets (each parent's block placed, the rest as given).
void complete_tree_plan(TreePlan& plan);

// What the children of subnets[index] (or the top level, for none) leave
// free in it, the fewest blocks, lowest first.
std::vector<TreeBlock> free_within(const TreePlan& plan, std::optional<std::size_t> index);

// The index into plan.subnets of each requirement's block, none when unplaced.
std::vector<std::optional<std::size_t>> subnet_of_requirement(const TreePlan& plan);

} // namespace netcalc::vlsm
