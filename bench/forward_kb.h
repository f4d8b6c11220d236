// Knowledge bases and answer scripts for the forward chaining benchmark: a generated rule base
// written to a folder of its own, and the script that loads it and runs one consultation.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unordered_set>
#include <vector>

namespace qorm::bench {

// The text of a rule base ("RU*.AUB", CR LF line ends) of `rules` rules in layers: three rules
// per conclusion, each with one to four conditions that are askable symptoms or conclusions of
// earlier rules, a fifth of them negated; every tenth conclusion disjunctive, and one in a
// hundred of the symptoms used declared as a fact. The same seed gives the same bytes. Unlike the
// general generator's, every declared fact is an askable condition, so chaining may start.
inline std::string generate_forward_rule_base(int rules, std::uint32_t seed = 7) {
  std::uint64_t state = seed;
  const auto below = [&](int n) {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<int>((state >> 33) % static_cast<std::uint64_t>(n));
  };
  const int symptoms = std::max(1, rules / 2);
  std::string text;
  text.reserve(static_cast<std::size_t>(rules) * 100);
  std::vector<int> used;
  std::unordered_set<int> seen;
  for (int no = 1; no <= rules; ++no) {
    const int concludes = (no - 1) / 3;
    text += "rule(" + std::to_string(no) + ",\"finding_" + std::to_string(concludes) + "\",[";
    std::unordered_set<std::string> names;
    const int n = 1 + below(4);
    for (int i = 0; i < n; ++i) {
      std::string name;
      if (concludes > 0 && below(3) == 0) {
        name = "finding_" + std::to_string(concludes - 1 - below(std::min(concludes, 50)));
      } else {
        const int k = below(symptoms);
        if (seen.insert(k).second) used.push_back(k);
        name = "symptom_" + std::to_string(k);
      }
      if (!names.insert(name).second) continue;
      text +=
          (names.size() > 1 ? ",\"" : "\"") + std::string(below(5) == 0 ? "n" : "") + name + "\"";
    }
    text += "]," + std::to_string(below(2)) + ",\"0." + std::to_string(10 + below(90)) + "\")\r\n";
  }
  for (std::size_t i = 0; i < used.size(); i += 100)
    text += "fact(\"symptom_" + std::to_string(used[i]) + "\",\"0.5\")\r\n";
  for (int k = 0; k < rules / 3; k += 10)
    text += "disjunctive_rule(\"finding_" + std::to_string(k) + "\")\r\n";
  return text;
}

// Writes the generated rule base of `rules` rules as RUFWD.AUB in `dir`; returns its path.
inline std::filesystem::path write_forward_kb(const std::filesystem::path& dir, int rules) {
  std::filesystem::create_directories(dir);
  const std::filesystem::path file = dir / "RUFWD.AUB";
  std::ofstream(file, std::ios::binary) << generate_forward_rule_base(rules);
  return file;
}

// The answers of one run: the rule base loaded (the three tests offered then declined), forward
// chaining at the low level of detail without summary labels, `questions` askable conditions
// answered 0.5, and neither the summary nor the report saved.
inline std::string forward_script(const std::filesystem::path& rule_base, int questions) {
  std::string script = "menu 10067\nfile " + rule_base.string() + "\nno\nno\nno\n";
  script += "menu 10170\nradio 1\nno\nradio 2\n";
  for (int i = 0; i < questions; ++i) script += "cf 0.5\n";
  return script + "no\nno\n";
}

}  // namespace qorm::bench
