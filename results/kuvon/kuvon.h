#pragma once
// kuvon: the internal-force and stress diagrams, stage by stage, from the drawing file and the result
// listing kuvow.out. The dialog chooses the stages, the structure groups of the outline and the part
// (girder, hangers, cable, or towers and piers); the part's routine scans the listing and draws one
// picture for each listed stage it finds.
#include <string>

#include "platform/gwin/window.h"
#include "results/kuvon/listing.h"

namespace kuvon {

// kuvon's own data beside the drawing file's.
struct State {
    Part KIND = Part::towers;
    int content_code = 11111100; // its digits choose the outline's groups; 0 is run-through mode
    std::string DIGIT;           // the content code written in 8 columns, one character a digit
    StageList stages;
    std::string stage_text;      // edit box 1019
    std::string code_text;       // edit box 1022

    bool run_through() const { return content_code == 0; }
};

void KUVON_MAIN(gwin::Window& w);

} // namespace kuvon
