/*
 * Starts the program named kuvop with the shared caption, running KUVOP_MAIN.
 */
#include <string>

#include "platform/gwin/run.h"
#include "results/kuvop/kuvop.h"
#include "results/common/program.h"

int main(int argc, char** argv)
{
    return gwin::run_program(argc, argv, {"kuvop", std::string(results::CAPTION)}, kuvop::KUVOP_MAIN);
}
