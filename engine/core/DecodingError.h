// The failure of decoding a JSON document into one of the program's values: text that is no
// JSON, a missing key, or a value of the wrong JSON type. Its text names what was wrong.
#pragma once

#include <stdexcept>
#include <string>

namespace lumora::engine {

class DecodingError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace lumora::engine
