// TEMPORARY until the model moves to the new headers.
#pragma once

#include <limits>

#include "number_reader.h"
#include "quantity_reader.h"
#include "quantity_writer.h"

inline constexpr float kLargestQuantity = std::numeric_limits<float>::max();
