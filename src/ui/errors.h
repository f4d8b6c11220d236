// The two ways a command ends without returning: a numbered run-time error and ending the program.
#pragma once

#include <stdexcept>
#include <string>

namespace qorm::ui {

// A numbered run-time error (load errors 1401-1409, 1030, 1031; operating-system errors 7000 + n;
// the arithmetic faults that abort a command). Only the main-menu dispatcher catches it.
struct RunTimeError : std::runtime_error {
  RunTimeError(int number, const std::string& what) : std::runtime_error(what), number(number) {}
  int number;
};

// "End" answered Yes in a consultation dialog: the task window is destroyed and the program ends
// without its close question. Only the main-menu dispatcher catches it.
struct EndProgram : std::exception {
  const char* what() const noexcept override { return "end of program"; }
};

}  // namespace qorm::ui
