#include "platform/gwin/run.h"
#include "results/kuvon/kuvon.h"

int main(int argc, char** argv) { return gwin::run_program(argc, argv, "kuvon", kuvon::KUVON_MAIN); }
