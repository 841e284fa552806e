#include "safefile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <limits>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace suite {

namespace {

// The most a rewrite in place keeps aside to put back should it fail half-way; the suite's
// files are a few lines long.
constexpr qint64 kMaxInPlace = 1024 * 1024;

std::function<StepOutcome(WriteStep)>& Hook()
{
    static std::function<StepOutcome(WriteStep)> hook;
    return hook;
}

// Thrown by a step told to stop dead: nothing after it runs, not even the clean-up.
struct Killed {};

// Runs one step of a write; false, with errno set, when it failed.
template <class Action>
bool Step(WriteStep step, Action&& action)
{
    if (const auto& hook = Hook()) {
        switch (hook(step)) {
        case StepOutcome::Proceed: break;
        case StepOutcome::NoSpace: errno = ENOSPC; return false;
        case StepOutcome::NoAccess: errno = EACCES; return false;
        case StepOutcome::Die: throw Killed{};
        }
    }
    return action();
}

class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(Fd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    void Reset(int fd)
    {
        if (fd_ >= 0) ::close(fd_);
        fd_ = fd;
    }
    bool Close() { return ::close(std::exchange(fd_, -1)) == 0; }
    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }

private:
    int fd_;
};

bool WriteAll(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pwrite(fd, bytes.constData() + done, size_t(bytes.size() - done), off_t(done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = ENOSPC;
            return false;
        }
        done += n;
    }
    return true;
}

std::optional<QByteArray> ReadAll(int fd, qint64 limit)
{
    QByteArray contents;
    char chunk[4096];
    while (contents.size() < limit) {
        const ssize_t n = ::pread(fd, chunk, size_t(std::min<qint64>(sizeof chunk, limit - contents.size())),
                                  off_t(contents.size()));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) break;
        contents.append(chunk, n);
    }
    return contents;
}

// The rename is on disk only once the folder is; a failure here loses nothing already written.
void SyncFolder(const QString& path)
{
    const Fd folder(::open(QFile::encodeName(QFileInfo(path).path()).constData(),
                           O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder) ::fsync(folder.get());
}

// Our fresh files beside `path` are named ".<name>.<pid>.<random>", the pid that of the
// writer, which holds a lock on the file for as long as it writes it.
QByteArray TempPrefix(const QString& path)
{
    return '.' + QFile::encodeName(QFileInfo(path).fileName()) + '.';
}

QByteArray Folder(const QString& path) { return QFile::encodeName(QFileInfo(path).path()); }

// A fresh file beside `path`, made by us alone: it cannot be a link or anyone else's file.
Fd CreateTemp(const QString& path, QByteArray& name)
{
    const QByteArray prefix = Folder(path) + '/' + TempPrefix(path) + QByteArray::number(::getpid()) + '.';
    Fd fd;
    Step(WriteStep::CreateTemp, [&] {
        for (int attempt = 0; attempt < 100; ++attempt) {
            name = prefix + QByteArray::number(QRandomGenerator::global()->generate64(), 36);
            // A new file's permission bits are those of any file the program creates.
            fd.Reset(::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
            if (fd || errno != EEXIST) break;
        }
        return bool(fd);
    });
    // Should the lock not take, the file still reads as a live writer's: its pid is alive.
    if (fd) ::flock(fd.get(), LOCK_EX | LOCK_NB);
    return fd;
}

// The writer's pid in the name of one of our fresh files beside a file; 0 for any other name.
pid_t TempOwner(const QByteArray& entry, const QByteArray& prefix)
{
    if (!entry.startsWith(prefix)) return 0;
    const qsizetype dot = entry.indexOf('.', prefix.size());
    if (dot < 0 || dot + 1 == entry.size()) return 0;
    for (qsizetype i = dot + 1; i < entry.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(entry[i]))) return 0;
    bool ok = false;
    const qlonglong pid = entry.mid(prefix.size(), dot - prefix.size()).toLongLong(&ok);
    const bool digitsOnly = std::all_of(entry.begin() + prefix.size(), entry.begin() + dot,
                                        [](char c) { return c >= '0' && c <= '9'; });
    return ok && digitsOnly && pid > 0 && pid <= std::numeric_limits<pid_t>::max() ? pid_t(pid) : 0;
}

// Removes what writes of `path` killed half-way left beside it: a fresh file of ours whose
// writer is gone. Its pid names no process (or is ours, and our writes take turns), and no
// one holds its lock, so not even a writer whose pids we cannot see is still at it.
void RemoveStaleTemps(const QString& path)
{
    const QByteArray folder = Folder(path);
    const QByteArray prefix = TempPrefix(path);
    DIR* dir = ::opendir(folder.constData());
    if (!dir) return;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray entryName(entry->d_name);
        const pid_t owner = TempOwner(entryName, prefix);
        if (owner == 0) continue;
        if (owner != ::getpid() && (::kill(owner, 0) == 0 || errno != ESRCH)) continue;
        const QByteArray name = folder + '/' + entryName;
        struct stat seen;
        if (::lstat(name.constData(), &seen) != 0 || !S_ISREG(seen.st_mode)) continue;
        const Fd fd(::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        struct stat opened;
        if (!fd || ::flock(fd.get(), LOCK_EX | LOCK_NB) != 0 || ::fstat(fd.get(), &opened) != 0) continue;
        if (opened.st_dev == seen.st_dev && opened.st_ino == seen.st_ino) ::unlink(name.constData());
    }
    ::closedir(dir);
}

// Rewrites a regular file in a folder that takes no new file. It is never cut before the new
// content is in: padded with blank lines to the old length, so at no moment does the new
// content run on into the end of the old, and cut to length after.
bool RewriteInPlace(const QByteArray& name, const QByteArray& bytes)
{
    Fd fd;
    if (!Step(WriteStep::OpenInPlace, [&] {
            fd.Reset(::open(name.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
            return bool(fd);
        }))
        return false;
    struct stat st;
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > kMaxInPlace) return false;
    const std::optional<QByteArray> old = ReadAll(fd.get(), kMaxInPlace);
    if (!old) return false;
    QByteArray padded = bytes;
    if (padded.size() < old->size()) padded.append(old->size() - padded.size(), '\n');
    const bool written =
        Step(WriteStep::WriteInPlace, [&] { return WriteAll(fd.get(), padded); }) &&
        Step(WriteStep::SyncInPlace, [&] { return ::fdatasync(fd.get()) == 0; }) &&
        Step(WriteStep::Truncate, [&] { return ::ftruncate(fd.get(), off_t(bytes.size())) == 0; }) &&
        Step(WriteStep::SyncTruncated, [&] { return ::fsync(fd.get()) == 0; });
    if (written) return true;
    // The old content goes back over what got in: it fitted there before.
    if (WriteAll(fd.get(), *old) && ::ftruncate(fd.get(), off_t(old->size())) == 0) ::fsync(fd.get());
    return false;
}

bool Replace(const QString& path, const QByteArray& bytes)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st;
    bool regular = false;
    if (::lstat(name.constData(), &st) == 0) {
        regular = S_ISREG(st.st_mode);
        // A folder, a pipe, a device or a socket is not ours to replace.
        if (!regular && !S_ISLNK(st.st_mode)) return false;
    } else if (errno != ENOENT) {
        return false;
    }
    // Brenvale rewrites the same value at every start; a rewrite costs a sync to disk.
    if (regular && ReadRegularFile(path, bytes.size() + 1) == bytes) {
        RemoveStaleTemps(path);
        return true;
    }
    // A file closed to writing (a choice a teacher locked) keeps its content, as opening it
    // for writing would find; the rename below would not ask.
    if (regular && ::faccessat(AT_FDCWD, name.constData(), W_OK, AT_EACCESS) != 0) return false;

    QByteArray temp;
    Fd fd = CreateTemp(path, temp);
    if (!fd) {
        // A folder closed to new files may still hold a file open to writing; never a link.
        if (regular && (errno == EACCES || errno == EPERM)) return RewriteInPlace(name, bytes);
        return false;
    }
    const bool written =
        (!regular || ::fchmod(fd.get(), st.st_mode & 07777) == 0) &&
        Step(WriteStep::Write, [&] { return WriteAll(fd.get(), bytes); }) &&
        Step(WriteStep::Sync, [&] { return ::fsync(fd.get()) == 0; }) &&
        Step(WriteStep::Close, [&] { return fd.Close(); }) &&
        // Renaming over the name replaces whatever the name is, a link included.
        Step(WriteStep::Rename, [&] { return ::rename(temp.constData(), name.constData()) == 0; });
    if (!written) {
        fd.Reset(-1);
        ::unlink(temp.constData());
        return false;
    }
    SyncFolder(path);
    RemoveStaleTemps(path);
    return true;
}

}  // namespace

std::optional<QByteArray> ReadRegularFile(const QString& path, qint64 limit)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st;
    if (::stat(name.constData(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    // Should a pipe take the file's place after that look, opening it still does not wait.
    const Fd fd(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return ReadAll(fd.get(), limit);
}

bool ReplaceFile(const QString& path, const QByteArray& bytes)
{
    // One write at a time: a fresh file of ours that no write holds is then one left behind.
    static std::mutex turns;
    const std::lock_guard<std::mutex> turn(turns);
    try {
        return Replace(path, bytes);
    } catch (const Killed&) {
        return false;
    }
}

void SetWriteStepHook(std::function<StepOutcome(WriteStep)> hook) { Hook() = std::move(hook); }

}  // namespace suite
