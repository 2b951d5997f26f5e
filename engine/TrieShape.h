#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mondaro {

// The prefix tree of a word list, before it is packed: one node per character, children in
// the order their words first appear. Built only from lists that are the tree's own
// depth-first order, so that the list's order is the words' numbering.
class TrieShape {
public:
    static constexpr int kNone = -1;

    struct Node {
        uint8_t character = 0;
        bool wordEnd = false;
        int depth = 1;
        int firstChild = kNone;
        int lastChild = kNone;
        int nextSibling = kNone;
        int wordsBelow = 0;  // word ends strictly below this node
    };

    // False with a reason for an empty or overlong word, a NUL byte, a repeated word, or an
    // order that is not the depth-first order of the tree.
    bool Build(const std::vector<std::string>& words);

    const std::vector<Node>& nodes() const { return nodes_; }
    // First node of the top-level list, kNone for an empty list.
    int root() const { return root_; }
    const std::string& error() const { return error_; }

private:
    bool Insert(const std::string& word, int number);
    bool CheckOrder(const std::vector<std::string>& words);
    int AddChild(int parent, uint8_t character, int depth);
    int FindChild(int parent, uint8_t character) const;
    void CountWordsBelow();
    bool Fail(const std::string& why);

    std::vector<Node> nodes_;
    std::vector<int> wordOfNode_;
    int root_ = kNone;
    int lastRoot_ = kNone;
    std::string error_;
};

}  // namespace mondaro
