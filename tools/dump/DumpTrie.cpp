// Placeholder until the word-tree reader lands (to be replaced by DumpTrie/DumpIndex).
#include <cstdio>
#include "DumpCommands.h"
int DumpTrie(const std::string&, const std::string&) {
    std::printf("REFUSED\n");
    return 1;
}
int DumpIndex(const std::string&, const std::string&, const std::string&) {
    std::printf("REFUSED\n");
    return 1;
}
