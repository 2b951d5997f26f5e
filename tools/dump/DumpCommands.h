#pragma once

#include <string>

// Each command prints to standard output and returns the process's exit status.
int DumpTable(const std::string& file);
int DumpTrie(const std::string& file, const std::string& companion);
int DumpIndex(const std::string& file, const std::string& companion, const std::string& word);
