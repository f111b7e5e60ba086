#include "platform/gwin/run.h"
#include "results/kuvop/kuvop.h"

int main(int argc, char** argv) { return gwin::run_program(argc, argv, "kuvop", kuvop::KUVOP_MAIN); }
