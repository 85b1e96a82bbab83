#include "engine/name_search.h"

#include <algorithm>
#include <iterator>

namespace tavo {

namespace {

std::uint64_t edgeKey(std::uint32_t node, unsigned char byte) {
    return (static_cast<std::uint64_t>(node) << 8 | byte) + 1;
}

std::uint64_t slotOf(std::uint64_t key, std::uint64_t mask) {
    return (key * 0x9E3779B97F4A7C15ULL >> 17) & mask;
}

}  // namespace

NameSearch::NameSearch(std::span<const std::string_view> names) {
    std::fill(std::begin(rootChildren_), std::end(rootChildren_), kNone);
    edgeKeys_.assign(1024, 0);
    edgeChildren_.assign(1024, 0);
    edgeMask_ = 1023;
    nodes_.emplace_back();
    // Each node's parent and the byte that leads to it, for the suffix links.
    std::vector<std::uint32_t> parents = {kRoot};
    std::vector<unsigned char> leadingBytes = {0};
    for (std::size_t index = 0; index < names.size(); ++index) {
        const std::string_view name = names[index];
        if (name.empty()) continue;
        std::uint32_t node = kRoot;
        for (const char c : name) {
            const auto byte = static_cast<unsigned char>(c);
            std::uint32_t to = child(node, byte);
            if (to == kNone) {
                to = addChild(node, byte);
                parents.push_back(node);
                leadingBytes.push_back(byte);
            }
            node = to;
        }
        nodes_[node].name = static_cast<std::uint32_t>(index);
    }
    linkSuffixes(parents, leadingBytes);
}

std::uint32_t NameSearch::child(std::uint32_t node, unsigned char byte) const {
    if (node == kRoot) return rootChildren_[byte];
    const std::uint64_t key = edgeKey(node, byte);
    for (std::uint64_t slot = slotOf(key, edgeMask_);; slot = (slot + 1) & edgeMask_) {
        if (edgeKeys_[slot] == key) return edgeChildren_[slot];
        if (edgeKeys_[slot] == 0) return kNone;
    }
}

std::uint32_t NameSearch::addChild(std::uint32_t node, unsigned char byte) {
    const auto to = static_cast<std::uint32_t>(nodes_.size());
    Node added;
    added.depth = nodes_[node].depth + 1;
    nodes_.push_back(added);
    if (node == kRoot) {
        rootChildren_[byte] = to;
        return to;
    }
    if (2 * (edges_ + 1) > edgeKeys_.size()) growEdges();
    insertEdge(edgeKey(node, byte), to);
    ++edges_;
    return to;
}

void NameSearch::insertEdge(std::uint64_t key, std::uint32_t to) {
    std::uint64_t slot = slotOf(key, edgeMask_);
    while (edgeKeys_[slot] != 0) slot = (slot + 1) & edgeMask_;
    edgeKeys_[slot] = key;
    edgeChildren_[slot] = to;
}

void NameSearch::growEdges() {
    std::vector<std::uint64_t> keys(edgeKeys_.size() * 2, 0);
    std::vector<std::uint32_t> children(edgeKeys_.size() * 2, 0);
    keys.swap(edgeKeys_);
    children.swap(edgeChildren_);
    edgeMask_ = edgeKeys_.size() - 1;
    for (std::size_t slot = 0; slot < keys.size(); ++slot) {
        if (keys[slot] != 0) insertEdge(keys[slot], children[slot]);
    }
}

std::uint32_t NameSearch::next(std::uint32_t state, unsigned char byte) const {
    for (;;) {
        const std::uint32_t to = child(state, byte);
        if (to != kNone) return to;
        if (state == kRoot) return kRoot;
        state = nodes_[state].fail;
    }
}

// A node's suffix links come from its parent's, so the nodes are linked in the order of
// their depth.
void NameSearch::linkSuffixes(const std::vector<std::uint32_t>& parents,
                              const std::vector<unsigned char>& bytes) {
    std::uint32_t deepest = 0;
    for (const Node& node : nodes_) deepest = std::max(deepest, node.depth);
    std::vector<std::uint32_t> firstOfDepth(deepest + 2, 0);
    for (const Node& node : nodes_) ++firstOfDepth[node.depth + 1];
    for (std::size_t d = 1; d < firstOfDepth.size(); ++d) firstOfDepth[d] += firstOfDepth[d - 1];
    std::vector<std::uint32_t> byDepth(nodes_.size());
    for (std::uint32_t n = 0; n < nodes_.size(); ++n) byDepth[firstOfDepth[nodes_[n].depth]++] = n;
    for (const std::uint32_t n : byDepth) {
        Node& node = nodes_[n];
        if (node.depth <= 1) continue;  // the root and its children fall back to the root
        node.fail = next(nodes_[parents[n]].fail, bytes[n]);
        const Node& fail = nodes_[node.fail];
        node.output = fail.name != kNone ? node.fail : fail.output;
    }
}

}  // namespace tavo
