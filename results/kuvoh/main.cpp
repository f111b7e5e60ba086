#include "platform/gwin/run.h"
#include "results/kuvoh/kuvoh.h"

int main(int argc, char** argv) { return gwin::run_program(argc, argv, "kuvoh", kuvoh::KUVOH_MAIN); }
