/*
 * Turns the command line into one LookupOptions in two stages: a loop over argv gathers options
 * and words in any order, then checks on the whole settle the action. Mistakes are not printed
 * here but come back as the Usage action with a message. Parsing goes through getopt's global
 * variables, so two parses must not run at once. The help text lists the same options as the table
 * and has to change with it.
 */
#include "LookupOptions.h"

#include <getopt.h>

#include <string_view>

#include "Language.h"
#include "ProductName.h"

namespace mondaro {

namespace {

// Numbered from 256, above every char value, so the codes cannot collide with 'h', 'V' or the ':'
// and '?' that getopt_long returns.
enum Option { kData = 256, kFrom, kExact, kCount, kCheck, kTranslate, kQuery, kExport, kJson };

// The null flag pointer makes getopt_long return the last column, and the row of zeros ends the
// table. An option added here needs a case in the switch below, or it is reported as unknown.
constexpr option kOptions[] = {
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, 'V'},
    {"data", required_argument, nullptr, kData},
    {"from", required_argument, nullptr, kFrom},
    {"exact", no_argument, nullptr, kExact},
    {"count", no_argument, nullptr, kCount},
    {"check", no_argument, nullptr, kCheck},
    {"translate", required_argument, nullptr, kTranslate},
    {"query", required_argument, nullptr, kQuery},
    {"export-filtered", required_argument, nullptr, kExport},
    {"json", no_argument, nullptr, kJson},
    {nullptr, 0, nullptr, 0},
};

LookupOptions Usage(std::string error) {
    LookupOptions options;
    options.action = LookupOptions::Action::Usage;
    options.error = std::move(error);
    return options;
}

}  // namespace

LookupOptions ParseLookupOptions(int argc, char** argv) {
    LookupOptions options;
    bool help = false;
    bool version = false;
    int modes = 0;
    opterr = 0;  // the messages are ours, below
    // "+": getopt stops at the first word; the loop takes the words itself, so that options
    // may follow them, and "-" and everything after "--" stay words.
    optind = 1;
    // An empty argument counts as a word too. In a cluster such as -hV optind stays on the
    // argument until its last letter is taken, so the loop comes back to getopt_long for the V.
    while (optind < argc) {
        if (argv[optind][0] != '-' || std::string_view(argv[optind]) == "-") {
            options.words.emplace_back(argv[optind++]);
            continue;
        }
        // The ':' after '+' makes a missing value come back as ':' rather than '?', which gives it
        // a message of its own.
        const int c = getopt_long(argc, argv, "+:hV", kOptions, nullptr);
        // Only "--" ends up here, as words never reach the call; optind then stands just past it.
        if (c == -1) break;
        switch (c) {
            case 'h':
                help = true;
                break;
            case 'V':
                version = true;
                break;
            case kData:
                options.data = optarg;
                break;
            case kFrom: {
                const std::string_view from = optarg;
                if (from != "en" && from != "el")
                    return Usage("--from takes en or el, not '" + std::string(from) + "'");
                options.from = from == "en" ? kEnglish : kGreek;
                break;
            }
            case kExact:
                options.exact = true;
                break;
            case kJson:
                options.json = true;
                break;
            case kCount:
            case kCheck:
            case kTranslate:
            case kQuery:
            case kExport:
                // Counts occurrences, not kinds, so --count given twice is refused below as well.
                ++modes;
                options.action = c == kCount       ? LookupOptions::Action::Count
                                 : c == kCheck     ? LookupOptions::Action::Check
                                 : c == kTranslate ? LookupOptions::Action::Translate
                                 : c == kQuery     ? LookupOptions::Action::Query
                                                   : LookupOptions::Action::Export;
                // Null for --count and --check, which a string cannot be assigned from.
                if (optarg) options.text = optarg;
                break;
            case ':':
                return Usage("option '" + std::string(argv[optind - 1]) + "' needs a value");
            default:
                // optopt holds the letter of an unknown short option, while optind may still be on
                // its cluster, as in -xh. For an unknown or ambiguous long option (--ex fits
                // --exact and --export-filtered) optopt is 0 and optind is already past it.
                return Usage("unknown or ambiguous option '" +
                             (optopt > 0 && optopt < 256 ? std::string("-") + char(optopt)
                                                         : std::string(argv[optind - 1])) +
                             "'");
        }
    }
    for (int i = optind; i < argc; ++i)
        options.words.emplace_back(argv[i]);
    // Help wins over version, and both win over the mode checks below: --help --count --check
    // shows the help. A mistake met in the loop has already returned Usage, even after --help.
    if (help) options.action = LookupOptions::Action::Help;
    if (help || version) {
        if (!help) options.action = LookupOptions::Action::Version;
        return options;
    }
    if (modes > 1)
        return Usage(
            "give one of --count, --check, --translate, --query and --export-filtered, not more");
    if (modes == 1 && options.json) return Usage("--json is for looking words up");
    // No word: the words of standard input.
    if (modes == 0 && options.words.empty()) options.words.emplace_back("-");
    return options;
}

const char* LookupHelp() {
    return "Usage: mondaro-lookup [OPTION]... [WORD]...\n"
           "Looks each WORD up in the English-Greek dictionary and prints the entry it finds:\n"
           "a line \"entry N<tab>HEADWORD\", then a line \"LABEL<tab>TRANSLATION\" for each\n"
           "translation. Without a WORD, or for \"-\", the words are read from standard input,\n"
           "one a line. A word that is no headword shows its base form's entry, or else the\n"
           "nearest entry, after a line \"WORD: nearest HEADWORD\".\n"
           "\n"
           "      --from=LANG       the language of the words: en (the default) or el\n"
           "      --exact           only the headword itself: no base form, no nearest entry\n"
           "      --json            one JSON object a word, on a line of its own\n"
           "      --data=DIR        the dictionary data in DIR, not the installation's\n"
           "      --translate=TEXT  translate free text word by word\n"
           "      --query=TEXT      print every headword that contains TEXT\n"
           "      --export-filtered=FILE  print a saved Filtered list (lang1.sav English,\n"
           "                        lang2.sav Greek) as tab-separated headword,\n"
           "                        translations and pronunciation\n"
           "      --count           print the number of words of each language\n"
           "      --check           check the data files against the data's manifest\n"
           "  -h, --help            show this help and end\n"
           "  -V, --version         show the version and end\n"
           "\n"
           "Exit status: 0 every word has its entry or a base form's; 1 a word has none, or\n"
           "the data cannot be used, or the output cannot be written; 2 a wrong command line;\n"
           "3 a word has only a nearest entry.\n";
}

// MONDARO_VERSION has to be a string literal, as it is joined to its neighbours at compile time.
std::string LookupVersion() {
    return std::string("mondaro-lookup (") + kProductName + ") " MONDARO_VERSION "\n";
}

}  // namespace mondaro
