// Backing the program's heap with the kernel's huge pages.
#pragma once

namespace qorm::platform {

// Asks the C library to back the heap with transparent huge pages, and starts the program
// afresh with that setting when it was not given yet; `argv` is main()'s. A large knowledge base
// makes the program touch a few hundred MiB: in pages of 4 KiB the kernel's page-fault handler
// takes a fifth of a whole consultation, in pages of 2 MiB next to nothing. Returns, and the
// program goes on as it is, when the system offers no huge pages, when whoever started the
// program chose the setting already, when the program cannot be started afresh, and under the
// leak checker, whose allocator takes no such setting.
void use_huge_pages(char** argv);

}  // namespace qorm::platform
