// The test for numeric names.
#include "store/numeric_names.h"

#include "store/real_reading.h"

namespace qorm::store {

bool is_numeric_constant(const std::string& name) { return read_real(name).has_value(); }

}  // namespace qorm::store
