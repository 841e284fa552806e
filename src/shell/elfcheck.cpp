/*
 * Checks that a shared object file is complete before it is loaded. File owns a read-only
 * descriptor and reads exact byte counts at given offsets. IsWholeSharedObject reads the ELF
 * header and matches it against this build's word size and byte order. It then walks the program
 * header table and the section header table, checking each entry's bytes. Within tests every range
 * by division rather than by multiplying, so no offset sum can wrap.
 */
#include "shell/elfcheck.h"

#include <QFile>

#include <cstring>
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

namespace suite::shell {

namespace {

#if __SIZEOF_POINTER__ == 8
// ElfW picks the 32- or 64-bit structures by the same test, so only objects of this program's word
// size pass.
constexpr unsigned char kClass = ELFCLASS64;
#else
constexpr unsigned char kClass = ELFCLASS32;
#endif
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
constexpr unsigned char kByteOrder = ELFDATA2LSB;
#else
constexpr unsigned char kByteOrder = ELFDATA2MSB;
#endif

// A failed open leaves fd_ negative, so Size returns -1 and the caller rejects the file before any
// read; copying is deleted so the descriptor is closed once.
class File {
public:
    // With O_NONBLOCK, opening a FIFO does not wait for a writer; Size then rejects it as no
    // regular file.
    explicit File(const QString& path)
        : fd_(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC))
    {
    }
    ~File()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    // The file's size; negative when it is no regular file.
    off_t Size() const
    {
        struct stat st;
        return fd_ >= 0 && ::fstat(fd_, &st) == 0 && S_ISREG(st.st_mode) ? st.st_size : -1;
    }
    // pread may return fewer bytes than asked, so it loops; 0 (end of file) or -1 fails the whole
    // read.
    bool Read(void* to, size_t size, off_t at) const
    {
        size_t done = 0;
        while (done < size) {
            const ssize_t n = ::pread(fd_, static_cast<char*>(to) + done, size - done, at + off_t(done));
            if (n <= 0) return false;
            done += size_t(n);
        }
        return true;
    }

private:
    int fd_;
};

// [offset, offset + count * size) lies within a file of `fileSize` bytes, without overflow.
bool Within(unsigned long long offset, unsigned long long count, unsigned long long size,
            unsigned long long fileSize)
{
    // Example: fileSize 100, offset 40, size 16 gives 60 / 16 = 3, so a count of 3 passes (ends at
    // 88) and 4 fails (would end at 104). A size of 0 passes any count.
    if (offset > fileSize) return false;
    if (size != 0 && count > (fileSize - offset) / size) return false;
    return true;
}

}  // namespace

bool IsWholeSharedObject(const QString& path)
{
    const File file(path);
    const off_t size = file.Size();
    ElfW(Ehdr) header;
    // A negative size (no regular file) is also smaller than the header, so this one test covers
    // both.
    if (size < off_t(sizeof header) || !file.Read(&header, sizeof header, 0)) return false;
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != kClass ||
        header.e_ident[EI_DATA] != kByteOrder || header.e_ident[EI_VERSION] != EV_CURRENT ||
        header.e_type != ET_DYN || header.e_ehsize < sizeof header)
        return false;
    const auto fileSize = static_cast<unsigned long long>(size);

    // Beyond 0xFFFF entries the counts move elsewhere; no module of ours has that many.
    if (header.e_phentsize != sizeof(ElfW(Phdr)) || header.e_phnum == 0 || header.e_phnum == PN_XNUM ||
        !Within(header.e_phoff, header.e_phnum, sizeof(ElfW(Phdr)), fileSize))
        return false;
    for (unsigned i = 0; i < header.e_phnum; ++i) {
        ElfW(Phdr) segment;
        // The product cannot overflow, because Within has already put the whole table inside the
        // file.
        if (!file.Read(&segment, sizeof segment, off_t(header.e_phoff + i * sizeof segment))) return false;
        // With a count of 1, this checks p_offset + p_filesz <= fileSize.
        if (!Within(segment.p_offset, 1, segment.p_filesz, fileSize)) return false;
        if (segment.p_type == PT_LOAD && segment.p_filesz > segment.p_memsz) return false;
    }

    // With no sections, the file is whole only if it also names no section table offset.
    if (header.e_shnum == 0) return header.e_shoff == 0;
    if (header.e_shentsize != sizeof(ElfW(Shdr)) ||
        !Within(header.e_shoff, header.e_shnum, sizeof(ElfW(Shdr)), fileSize))
        return false;
    for (unsigned i = 0; i < header.e_shnum; ++i) {
        ElfW(Shdr) section;
        if (!file.Read(&section, sizeof section, off_t(header.e_shoff + i * sizeof section))) return false;
        // SHT_NOBITS sections take no bytes in the file, so their offset and size are not checked.
        if (section.sh_type != SHT_NOBITS && !Within(section.sh_offset, 1, section.sh_size, fileSize))
            return false;
    }
    return true;
}

}  // namespace suite::shell
