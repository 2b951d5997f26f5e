/*
 * Hands the command line to the application; Run's result becomes the exit status.
 */
#include "DictionaryApp.h"

int main(int argc, char** argv) {
    return mondaro::DictionaryApp::Run(argc, argv);
}
