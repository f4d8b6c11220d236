// qorm_generate_kb: writes a generated rule base, for trying the program on a large knowledge base.
#include <cstdlib>
#include <iostream>

#include "kb_generator.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::cerr << "usage: qorm_generate_kb RULES [SEED] > RUName.AUB\n";
    return 2;
  }
  qorm::bench::RuleBaseShape shape;
  shape.rules = std::atoi(argv[1]);
  if (argc == 3) shape.seed = static_cast<std::uint32_t>(std::strtoul(argv[2], nullptr, 10));
  if (shape.rules < 1) {
    std::cerr << "qorm_generate_kb: RULES must be a number of at least 1\n";
    return 2;
  }
  std::cout << qorm::bench::generate_rule_base(shape);
  return 0;
}
