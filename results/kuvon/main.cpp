/*
 * Starts the kuvon program, handing the run loop its name, caption and KUVON_MAIN.
 */
#include <string>

#include "platform/gwin/run.h"
#include "results/kuvon/kuvon.h"
#include "results/common/program.h"

int main(int argc, char** argv)
{
    return gwin::run_program(argc, argv, {"kuvon", std::string(results::CAPTION)}, kuvon::KUVON_MAIN);
}
