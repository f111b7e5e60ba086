/*
 * Runs KUVOH_MAIN through the window runner with the shared program caption.
 */
#include <string>

#include "platform/gwin/run.h"
#include "results/kuvoh/kuvoh.h"
#include "results/common/program.h"

int main(int argc, char** argv)
{
    return gwin::run_program(argc, argv, {"kuvoh", std::string(results::CAPTION)}, kuvoh::KUVOH_MAIN);
}
