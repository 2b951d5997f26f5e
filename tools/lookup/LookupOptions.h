#pragma once

#include <string>
#include <vector>

namespace mondaro {

// What a run of mondaro-lookup was asked to do, read in GNU form (getopt_long): options
// anywhere among the words, "--from=el" or "--from el", unique abbreviations, "--" before
// words that begin with a dash; "-" stands for the words of standard input.
struct LookupOptions {
    enum class Action { Words, Count, Check, Translate, Query, Export, Help, Version, Usage };
    Action action = Action::Words;
    std::string data;  // --data DIR; empty: the installation's own
    int from = 1;      // the language code of the words (kEnglish)
    bool exact = false;
    bool json = false;
    std::string text;                // for Translate and Query; Export: the list's file
    std::vector<std::string> words;  // "-" where standard input's words go
    std::string error;               // for Usage
};

LookupOptions ParseLookupOptions(int argc, char** argv);

// The text of --help and of --version.
const char* LookupHelp();
std::string LookupVersion();

}  // namespace mondaro
