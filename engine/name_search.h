#pragma once
// Finds every occurrence of many names in a text in one pass over the text: an Aho-Corasick
// automaton over the names' bytes. Building it takes time in proportion to the names'
// total length, a search in proportion to the text's length plus the occurrences found.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tavo {

class NameSearch {
  public:
    // The names by their index; they must differ from one another. An empty name is never
    // found.
    explicit NameSearch(std::span<const std::string_view> names);

    // Calls found(index, start) for every occurrence of every name in the text, in the
    // order of the occurrences' ends; so the occurrences of one name come in the order of
    // their starts.
    template <typename Found>
    void search(std::string_view text, Found&& found) const {
        std::uint32_t state = kRoot;
        for (std::size_t i = 0; i < text.size(); ++i) {
            state = next(state, static_cast<unsigned char>(text[i]));
            for (std::uint32_t o = nodes_[state].name != kNone ? state : nodes_[state].output;
                 o != kNone; o = nodes_[o].output)
                found(nodes_[o].name, i + 1 - nodes_[o].depth);
        }
    }

  private:
    static constexpr std::uint32_t kNone = UINT32_MAX;
    static constexpr std::uint32_t kRoot = 0;

    struct Node {
        std::uint32_t fail = kRoot;    // the longest proper suffix that is a node
        std::uint32_t output = kNone;  // the longest proper suffix that is a whole name
        std::uint32_t name = kNone;    // the name that ends here
        std::uint32_t depth = 0;
    };

    std::uint32_t child(std::uint32_t node, unsigned char byte) const;
    std::uint32_t addChild(std::uint32_t node, unsigned char byte);
    void insertEdge(std::uint64_t key, std::uint32_t to);
    void growEdges();
    // The state after reading a byte in a state, following the failure links.
    std::uint32_t next(std::uint32_t state, unsigned char byte) const;
    void linkSuffixes(const std::vector<std::uint32_t>& parents,
                      const std::vector<unsigned char>& bytes);

    std::vector<Node> nodes_;
    // The root's children by byte, since most bytes of a text go back to the root.
    std::uint32_t rootChildren_[256];
    // The other edges in an open-addressed table, kept at most half full: key
    // node * 256 + byte + 1 (0 is free), value the child.
    std::vector<std::uint64_t> edgeKeys_;
    std::vector<std::uint32_t> edgeChildren_;
    std::uint64_t edgeMask_ = 0;
    std::size_t edges_ = 0;
};

}  // namespace tavo
