#pragma once
// The demo project of a three-span suspension bridge, built in code; examples/demo/demo.kuv is this
// model as the project file writer writes it.
#include "frontend/model/project.h"

void build_demo_project(model::Project& p);
