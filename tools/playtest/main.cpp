/*
 * Plays the script on standard input, skipping the program's own name.
 */
#include <iostream>

#include "playtest/script.h"

int main(int count, char** arguments) {
    return ossuvel::run_playtest({arguments + 1, arguments + count}, std::cin, std::cout, std::cerr);
}
