// mondaro-dump: prints the content of the dictionary's data files, for looking into them.
#include <cstdio>
#include <cstring>
#include <string>

#include "DumpCommands.h"

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: mondaro-dump table FILE\n"
                 "       mondaro-dump trie FILE COMPANION\n"
                 "       mondaro-dump index FILE COMPANION WORD\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "table") == 0) return DumpTable(argv[2]);
    if (argc == 4 && std::strcmp(argv[1], "trie") == 0) return DumpTrie(argv[2], argv[3]);
    if (argc == 5 && std::strcmp(argv[1], "index") == 0)
        return DumpIndex(argv[2], argv[3], argv[4]);
    return Usage();
}
