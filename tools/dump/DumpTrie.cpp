// The trie and index commands of mondaro-dump.
#include <cstdio>
#include <cstring>

#include "DumpCommands.h"
#include "WordTrie.h"

namespace {

bool OpenOrRefuse(mondaro::WordTrie& trie, const std::string& file, const std::string& companion) {
    if (trie.Open(file, companion)) return true;
    std::fputs("REFUSED\n", stdout);
    std::fprintf(stderr, "%s\n", trie.error().c_str());
    return false;
}

}  // namespace

int DumpTrie(const std::string& file, const std::string& companion) {
    mondaro::WordTrie trie;
    if (!OpenOrRefuse(trie, file, companion)) return 1;
    int count = trie.WordCount();
    std::printf("words %d\n", count);
    char word[mondaro::trie::kWordBufferSize];
    // A damaged file may count more words than it yields; the listing ends where they end.
    for (int n = 1; n <= count && trie.WordAt(n, word); ++n) {
        std::printf("%d\t", n);
        std::fwrite(word, 1, std::strlen(word), stdout);
        std::fputc('\n', stdout);
    }
    return 0;
}

int DumpIndex(const std::string& file, const std::string& companion, const std::string& word) {
    mondaro::WordTrie trie;
    if (!OpenOrRefuse(trie, file, companion)) return 1;
    std::printf("%d\n", trie.IndexOf(word.c_str(), mondaro::WordTrie::Counting::On));
    return 0;
}
