#pragma once
// The inputs of the comparison's and the order editor's reports live beside their openers, below both
// libraries.
#include "common/data/Accessors.h"
