/*
 * Builds a prefix tree from a numbered word list and proves that walking the tree meets the words
 * in list order. Build inserts the words one by one, then CheckOrder walks the result, then
 * CountWordsBelow fills in the subtree counts. Nodes link to each other by index into one vector,
 * and a parallel vector holds the word number of each node. A failed Build leaves a partial tree
 * behind, so the nodes are meaningful only after it returns true.
 */
#include "TrieShape.h"

#include "TrieFormat.h"

namespace mondaro {

bool TrieShape::Build(const std::vector<std::string>& words) {
    nodes_.clear();
    wordOfNode_.clear();
    root_ = lastRoot_ = kNone;
    error_.clear();
    // Words are numbered from 1, which leaves 0 in wordOfNode_ to mean that no word ends at the
    // node.
    for (size_t i = 0; i < words.size(); ++i)
        if (!Insert(words[i], static_cast<int>(i) + 1)) return false;
    if (!CheckOrder(words)) return false;
    CountWordsBelow();
    return true;
}

bool TrieShape::Insert(const std::string& word, int number) {
    std::string which = "word " + std::to_string(number);
    // An empty word would skip the loop below and leave node at kNone, which is no valid index.
    if (word.empty()) return Fail(which + " is empty");
    if (word.size() > static_cast<size_t>(trie::kMaxWordLength))
        return Fail(which + " is longer than " + std::to_string(trie::kMaxWordLength) + " bytes");
    if (word.find('\0') != std::string::npos) return Fail(which + " holds a NUL byte");
    int node = kNone;
    for (size_t i = 0; i < word.size(); ++i) {
        uint8_t character = static_cast<uint8_t>(word[i]);
        int found = FindChild(node, character);
        // Depth counts characters from 1. After "car", the word "cat" reuses the nodes of "c" and
        // "a" and adds one node at depth 3.
        node = found != kNone ? found : AddChild(node, character, static_cast<int>(i) + 1);
    }
    if (nodes_[node].wordEnd)
        return Fail(which + " repeats word " + std::to_string(wordOfNode_[node]) + ": " + word);
    nodes_[node].wordEnd = true;
    wordOfNode_[node] = number;
    return true;
}

// Only the last child of a node can still grow: earlier ones must already be complete, or the
// list is not in depth-first order and CheckOrder refuses it. Searching all children keeps
// the check honest at the cost of time on such lists only.
int TrieShape::FindChild(int parent, uint8_t character) const {
    int last = parent == kNone ? lastRoot_ : nodes_[parent].lastChild;
    if (last != kNone && nodes_[last].character == character) return last;
    for (int child = parent == kNone ? root_ : nodes_[parent].firstChild; child != kNone;
         child = nodes_[child].nextSibling)
        if (nodes_[child].character == character) return child;
    return kNone;
}

int TrieShape::AddChild(int parent, uint8_t character, int depth) {
    int index = static_cast<int>(nodes_.size());
    Node node;
    node.character = character;
    node.depth = depth;
    nodes_.push_back(node);
    wordOfNode_.push_back(0);
    // The references are taken after push_back, since growing the vector may move the nodes they
    // point into. The top-level list has no parent node, so root_ and lastRoot_ stand in for its
    // first and last child.
    int& first = parent == kNone ? root_ : nodes_[parent].firstChild;
    int& last = parent == kNone ? lastRoot_ : nodes_[parent].lastChild;
    if (first == kNone)
        first = index;
    else
        nodes_[last].nextSibling = index;
    last = index;
    return index;
}

// Walks the tree depth first with an explicit stack and requires the word ends to come up as 1, 2,
// 3 and so on. For "a", "b", "ab" the walk meets word 1 and then word 3 where 2 is expected, so
// word 3 is reported.
bool TrieShape::CheckOrder(const std::vector<std::string>& words) {
    std::vector<int> stack;
    if (root_ != kNone) stack.push_back(root_);
    int expected = 1;
    while (!stack.empty()) {
        int node = stack.back();
        stack.pop_back();
        // The sibling is pushed before the child so that the child is popped first and its whole
        // subtree is finished before the sibling's turn.
        if (nodes_[node].nextSibling != kNone) stack.push_back(nodes_[node].nextSibling);
        if (nodes_[node].firstChild != kNone) stack.push_back(nodes_[node].firstChild);
        if (!nodes_[node].wordEnd) continue;
        int number = wordOfNode_[node];
        if (number != expected) {
            const std::string& word = words[static_cast<size_t>(number) - 1];
            return Fail("word " + std::to_string(number) + " (" + word +
                        ") is out of tree order: words sharing a prefix must be adjacent, " +
                        "a prefix before its extensions");
        }
        ++expected;
    }
    return true;
}

void TrieShape::CountWordsBelow() {
    // Children are created after their parents, so a backward pass sees every child first.
    for (size_t i = nodes_.size(); i-- > 0;) {
        // A child adds its own count plus one if a word ends on it. For "a", "ab", "abc" the nodes
        // get 2, 1 and 0.
        int below = 0;
        for (int child = nodes_[i].firstChild; child != kNone; child = nodes_[child].nextSibling)
            below += nodes_[child].wordsBelow + (nodes_[child].wordEnd ? 1 : 0);
        nodes_[i].wordsBelow = below;
    }
}

bool TrieShape::Fail(const std::string& why) {
    error_ = why;
    return false;
}

}  // namespace mondaro
