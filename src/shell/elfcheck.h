#pragma once
// A shared object cut short (a copy or a download that stopped part-way) makes the dynamic
// loader fault in the middle of loading it, which ends the whole program: the loader maps
// the parts that its headers promise and reads past the end of the file. Such a file is
// turned away before it is loaded.

#include <QString>

namespace suite::shell {

// True when `path` is a regular file holding an ELF shared object of this machine's word size
// and byte order whose every part named by its headers lies within the file: the ELF header,
// the program and section header tables, each segment's and each section's bytes.
bool IsWholeSharedObject(const QString& path);

}  // namespace suite::shell
