/*
 * Builds a campaign from one path and writes it to another; exits with 2 for wrong usage.
 */
#include <fmt/core.h>

#include "joiner/Campaign.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: joiner ASSETS OUTPUT\n");
        return 2;
    }
    try {
        Campaign(argv[1]).WriteTo(argv[2]);
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
