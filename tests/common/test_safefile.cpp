/*
 * Exercises ReplaceFile and ReadRegularFile inside a temporary working folder, where SetUp makes
 * "prog" to hold the file under test and "outside" to hold link targets. Small helpers write files
 * with exact permission bits, inspect paths with lstat so that links are seen rather than
 * followed, and list folder entries including hidden and special ones, so a leftover temporary
 * file or a changed target shows up. A WriteFaults object injects a failure or a kill at a named
 * write step for as long as it lives, and SmallDisk provides a nearly full filesystem. The cases
 * cover permissions, links, non-regular files, failed steps, stale leftovers, in-place rewriting
 * and a full disk.
 */
#include "common/safefile.h"
#include "testkit/smalldisk.h"
#include "testkit/tempworkingdir.h"
#include "testkit/writefaults.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace suite;
using suite::testing::SmallDisk;
using suite::testing::WriteFaults;

namespace {

// Relative to the working folder, so every case's file is "pref" inside the "prog" folder that
// SetUp creates.
const QString kFile = QStringLiteral("prog/pref");

// Only for regular files: a pipe would hold the test up.
QByteArray Bytes(const QString& path)
{
    QFile file(path);
    // Returns a marker rather than an empty array, so a missing file never matches an expected
    // empty or short content.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void Put(const QString& path, const QByteArray& bytes, mode_t mode = 0644)
{
    // Removing first lets a case rewrite a file that an earlier case left at mode 0444. An ASSERT
    // that fails here returns only from Put, not from the calling test.
    QFile::remove(path);  // a file left read-only before
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
    file.close();
    // The bits are set after writing, so the exact mode applies whatever the umask is, and a
    // read-only mode such as 0444 does not stop the write above.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
}

struct stat Look(const QString& path)
{
    struct stat st {};
    // lstat reports a link itself, not its target. A failed call zeroes the mode, so Type gives 0
    // for a missing path, which matches none of the S_IF types checked.
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) st.st_mode = 0;
    return st;
}

// Type keeps only the file-type field. Bits keeps the permission bits together with the setuid,
// setgid and sticky bits.
mode_t Type(const QString& path) { return Look(path).st_mode & S_IFMT; }
mode_t Bits(const QString& path) { return Look(path).st_mode & 07777; }

QStringList Entries(const QString& folder)
{
    // Hidden makes the dot-named temporary files visible, and System makes pipes, sockets and
    // devices visible. The list comes back sorted by name, which the expected lists below rely on.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// The old content, or the new one followed by nothing but blank lines: what a reader of the
// first line or of the keys finds either way.
bool OldOrNew(const QByteArray& contents, const QByteArray& old, const QByteArray& fresh)
{
    if (contents == old) return true;
    // For example, with fresh = kNew (five bytes), the contents kNew + "\n\n" pass, while kNew +
    // "x" fails in the loop and a cut-short kNew fails at startsWith.
    if (!contents.startsWith(fresh)) return false;
    for (qsizetype i = fresh.size(); i < contents.size(); ++i)
        if (contents[i] != '\n') return false;
    return true;
}

// The effective user for a while: one without root's right to write any file, where the
// test runs as root.
class AsOrdinaryUser {
public:
    AsOrdinaryUser()
    {
        // The group is changed first, because once the effective user is no longer root the
        // process lacks the right to set this group. The switch counts only when both calls
        // succeed, and nothing happens when not running as root.
        if (::geteuid() == 0) switched_ = ::setegid(65534) == 0 && ::seteuid(65534) == 0;
    }
    ~AsOrdinaryUser()
    {
        // Restores in the reverse order: the user goes back to root first, which gives back the
        // right that setegid needs.
        if (switched_) {
            (void)::seteuid(0);
            (void)::setegid(0);
        }
    }
    // Checks the live effective user rather than switched_, so it is also true when the test never
    // ran as root and false when the switch failed.
    bool Ordinary() const { return ::geteuid() != 0; }

private:
    bool switched_ = false;
};

class SafeFileTest : public suite::testing::TempWorkingDirTest {
protected:
    void SetUp() override
    {
        TempWorkingDirTest::SetUp();
        // Both folders are made fresh for each test. A failure here stops the test before it
        // touches any file.
        ASSERT_TRUE(QDir().mkdir(QStringLiteral("prog")));
        ASSERT_TRUE(QDir().mkdir(QStringLiteral("outside")));
    }
};

// kOld is ten bytes and kNew is five, so a replacement that left old bytes past the new end would
// show in a byte comparison.
const QByteArray kOld = "\"3.1416\"\r\n";
const QByteArray kNew = "\"0\"\r\n";

TEST_F(SafeFileTest, ReplacesTheWholeFileAndKeepsItsPermissionBits)
{
    for (mode_t mode : {0600, 0640, 0604, 0755}) {
        SCOPED_TRACE(mode);
        // Old content plus a longer tail, so any byte left past the new five-byte content makes
        // Bytes differ.
        Put(kFile, kOld + "a longer tail that has to go\r\n", mode);
        ASSERT_TRUE(ReplaceFile(kFile, kNew));
        EXPECT_EQ(Bytes(kFile), kNew);
        EXPECT_EQ(Bits(kFile), mode);
        // Only the file itself: the replacement leaves no temporary entry behind.
        EXPECT_EQ(Entries("prog"), QStringList{"pref"});
    }
    // A new file gets the bits of any file the program makes.
    ASSERT_TRUE(QFile::remove(kFile));
    // umask has no read-only form. Setting 022 returns the current mask, which the next line puts
    // back. With a mask of 022, the new file is expected at 0666 & ~022, that is 0644.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    ASSERT_TRUE(ReplaceFile(kFile, kNew));
    EXPECT_EQ(Bytes(kFile), kNew);
    EXPECT_EQ(Bits(kFile), 0666 & ~mask);
    // The second argument caps the bytes read: 100 exceeds the five bytes and returns them all,
    // while 2 returns only the first two.
    EXPECT_EQ(ReadRegularFile(kFile, 100), kNew);
    EXPECT_EQ(ReadRegularFile(kFile, 2), kNew.left(2));
}

TEST_F(SafeFileTest, ALinkInTheFilesPlaceIsReplacedAndItsTargetLeftAlone)
{
    // A target of nullopt with pipe false makes a dangling link. With pipe true, a pipe is made in
    // the target's place instead of a file.
    const struct {
        const char* name;
        const char* link;  // relative to the program's folder
        std::optional<QByteArray> target;
        bool pipe;
    } cases[] = {
        {"link to a file outside", "../outside/target", QByteArray("other text\r\n"), false},
        {"link to a file holding the new content", "../outside/target", kNew, false},
        {"dangling link", "../outside/target", std::nullopt, false},
        {"link to a pipe", "../outside/target", std::nullopt, true},
        {"link to a file beside it", "beside", QByteArray("beside\r\n"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(kFile);
        // The link text is resolved from the link's own folder, so the target path is built from
        // "prog": "../outside/target" becomes "prog/../outside/target", and "beside" becomes
        // "prog/beside".
        const QString target = QDir("prog").filePath(QString::fromLatin1(c.link));
        QFile::remove(target);
        if (c.target) Put(target, *c.target);
        if (c.pipe) { ASSERT_EQ(::mkfifo(QFile::encodeName(target).constData(), 0644), 0); }
        ASSERT_EQ(::symlink(c.link, QFile::encodeName(kFile).constData()), 0);
        // Snapshot of the target's folder, so a temporary file made next to the link's target,
        // instead of next to the link, shows up as a difference.
        const QStringList outside = Entries("outside");

        QElapsedTimer clock;
        clock.start();
        ASSERT_TRUE(ReplaceFile(kFile, kNew));
        // Opening a pipe for writing with no reader waits, so finishing within 500 ms shows the
        // pipe was not opened through the link.
        EXPECT_LT(clock.elapsed(), 500);
        // The link itself becomes a regular file holding the new content. Each target keeps its
        // content or type, and a dangling target is not created.
        EXPECT_EQ(Type(kFile), S_IFREG);
        EXPECT_EQ(Bytes(kFile), kNew);
        EXPECT_EQ(Entries("outside"), outside);
        if (c.target) { EXPECT_EQ(Bytes(target), *c.target); }
        if (c.pipe) { EXPECT_EQ(Type(target), S_IFIFO); }
        if (!c.target && !c.pipe) { EXPECT_FALSE(QFileInfo::exists(target)); }
        QFile::remove(target);
    }
}

TEST_F(SafeFileTest, WhatIsNotARegularFileIsNeverOpenedAndStaysAsItWas)
{
    // Each makes a thing in the file's place and gives its type.
    const struct {
        const char* name;
        mode_t type;
        bool (*make)(const QByteArray&);
    } cases[] = {
        {"pipe", S_IFIFO, [](const QByteArray& n) { return ::mkfifo(n.constData(), 0644) == 0; }},
        {"folder", S_IFDIR, [](const QByteArray& n) { return ::mkdir(n.constData(), 0755) == 0; }},
        {"socket", S_IFSOCK,
         [](const QByteArray& n) {
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             // At most sizeof sun_path - 1 bytes are copied into the value-initialised address, so
             // its last byte stays zero and the path stays terminated.
             std::strncpy(address.sun_path, n.constData(), sizeof address.sun_path - 1);
             const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
             // Binding creates the socket file in the folder. Closing the descriptor afterwards
             // leaves that file in place, which is all the case needs.
             const bool bound = ::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
             ::close(s);
             return bound;
         }},
        // Only root makes devices: elsewhere the row is left out.
        {"device", S_IFCHR,
         [](const QByteArray& n) { return ::mknod(n.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray name = QFile::encodeName(kFile);
        // If any row other than the device cannot be made, the test reports a failure, and the row
        // is skipped either way.
        if (!c.make(name)) {
            EXPECT_EQ(c.type, S_IFCHR) << "could not make the " << c.name;
            continue;
        }
        QElapsedTimer clock;
        clock.start();
        // Both the read and the replace must refuse the thing and return promptly, since opening a
        // pipe could otherwise wait for a peer.
        EXPECT_EQ(ReadRegularFile(kFile, 100), std::nullopt);
        EXPECT_FALSE(ReplaceFile(kFile, kNew));
        EXPECT_LT(clock.elapsed(), 500);
        EXPECT_EQ(Type(kFile), c.type);
        // No temporary entry is left, and the thing keeps its type. It is then removed with the
        // call that suits its type, so the next row starts from an empty place.
        EXPECT_EQ(Entries("prog"), QStringList{"pref"});
        if (c.type == S_IFDIR) EXPECT_TRUE(QDir().rmdir(kFile));
        else EXPECT_EQ(::unlink(name.constData()), 0);
    }
    // A link to a pipe reads as nothing too, at once.
    ASSERT_EQ(::mkfifo("outside/pipe", 0644), 0);
    // The link text is resolved from "prog", so it reaches the "outside/pipe" made just above.
    ASSERT_EQ(::symlink("../outside/pipe", QFile::encodeName(kFile).constData()), 0);
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(ReadRegularFile(kFile, 100), std::nullopt);
    EXPECT_LT(clock.elapsed(), 500);
    // A path with nothing at it also reads as nullopt.
    EXPECT_EQ(ReadRegularFile(QStringLiteral("prog/missing"), 100), std::nullopt);
}

TEST_F(SafeFileTest, AStepThatFailsOrIsCutShortLeavesTheOldFileAsItWas)
{
    // Every write step is paired with both outcomes. NoSpace makes the step fail and return. Die,
    // as the comment below shows, ends the write as if the program were killed.
    for (WriteStep step : {WriteStep::CreateTemp, WriteStep::Write, WriteStep::Sync, WriteStep::Close,
                           WriteStep::Rename}) {
        for (StepOutcome outcome : {StepOutcome::NoSpace, StepOutcome::Die}) {
            SCOPED_TRACE(::testing::Message() << "step " << int(step) << ", outcome " << int(outcome));
            // Clearing every entry removes the half-made files that a Die case leaves, so each
            // pair starts with only the old file.
            for (const QString& entry : Entries("prog")) QFile::remove("prog/" + entry);
            Put(kFile, kOld, 0640);
            {
                // The faults are active only within this block, and they are gone before the
                // checks read the file.
                const WriteFaults faults{{step, outcome}};
                EXPECT_FALSE(ReplaceFile(kFile, kNew));
            }
            EXPECT_EQ(Bytes(kFile), kOld);
            // Using 0640 rather than the default shows that the bits, and not only the content,
            // survive the failed attempt.
            EXPECT_EQ(Bits(kFile), 0640u);
            // A program killed leaves its half-made file beside; a failure clears up after itself.
            if (outcome == StepOutcome::NoSpace) { EXPECT_EQ(Entries("prog"), QStringList{"pref"}); }
        }
    }
}

// A pid that no process has: that of a child that has ended.
pid_t EndedProcess()
{
    const pid_t child = ::fork();
    // The child leaves at once through _exit, which skips the atexit handlers and stream flushing
    // it shares with the test process. waitpid then reaps it, so no zombie keeps the pid.
    if (child == 0) ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

TEST_F(SafeFileTest, AWriteRemovesWhatKilledWritesLeftBesideAndKeepsWhatIsBeingWritten)
{
    // Three pids: one that no process has, the parent of the test process, which is running, and
    // the test's own.
    const QByteArray ended = QByteArray::number(EndedProcess());
    const QByteArray running = QByteArray::number(::getppid());
    const QByteArray self = QByteArray::number(::getpid());
    // A name in the writer's form is ".pref.", a pid, a dot and a suffix of letters and digits.
    // The rows expect such a file to be removed only when its pid has ended or is the test's own
    // and no lock is held on it. Each later row breaks the form once: no pid, no suffix, an empty
    // suffix, a '-' in the suffix, a '+' before the pid, another base name, or no leading dot.
    const struct {
        QByteArray name;
        bool locked;  // by a writer still at it, whose pid may be out of our sight
        bool removed;
    } cases[] = {
        {".pref." + ended + ".k3x9", false, true},
        {".pref." + self + ".k3x9", false, true},  // an earlier run with our pid
        {".pref." + running + ".k3x9", false, false},
        {".pref." + ended + ".q7", true, false},
        {".pref." + self + ".q7", true, false},
        // Not of our naming, or not a file of ours.
        {".pref.k3x9", false, false},
        {".pref." + ended, false, false},
        {".pref." + ended + ".", false, false},
        {".pref." + ended + ".a-b", false, false},
        {".pref.+" + ended + ".k3x9", false, false},
        {".prefs." + ended + ".k3x9", false, false},
        {"pref." + ended + ".k3x9", false, false},
        {".other." + ended + ".k3x9", false, false},
    };
    // Each QFile is kept open until the test ends, since a flock lock goes away when its
    // descriptor is closed.
    std::vector<std::unique_ptr<QFile>> held;
    for (const auto& c : cases) {
        const QString name = "prog/" + QString::fromLatin1(c.name);
        Put(name, "half");
        if (c.locked) {
            held.push_back(std::make_unique<QFile>(name));
            ASSERT_TRUE(held.back()->open(QIODevice::ReadOnly));
            // LOCK_NB makes the call fail at once, rather than wait, if the lock cannot be taken.
            ASSERT_EQ(::flock(held.back()->handle(), LOCK_EX | LOCK_NB), 0);
        }
    }
    // A folder and a link of our naming are no files of ours.
    ASSERT_TRUE(QDir().mkdir("prog/.pref." + QString::fromLatin1(ended) + ".dir"));
    Put("outside/target", kOld);
    // The link's target lies outside. After cleanup it must still hold kOld, which shows the link
    // was not followed.
    ASSERT_TRUE(QFile::link("../outside/target", "prog/.pref." + QString::fromLatin1(ended) + ".lnk"));
    // A write killed half-way leaves its fresh file too.
    Put(kFile, kOld);
    {
        // Die at Rename leaves this run's own half-made file beside pref, and the later count
        // expects it to be removed.
        const WriteFaults faults{{WriteStep::Rename, StepOutcome::Die}};
        EXPECT_FALSE(ReplaceFile(kFile, kNew));
    }
    const QStringList before = Entries("prog");
    // The thirteen rows, plus the folder, the link, pref and the killed write's leftover, make
    // seventeen entries.
    ASSERT_EQ(before.size(), std::size(cases) + 4);

    // So does a write that finds the content already there.
    for (const QByteArray& content : {kOld, kNew}) {
        SCOPED_TRACE(content.constData());
        ASSERT_TRUE(ReplaceFile(kFile, content));
        EXPECT_EQ(Bytes(kFile), content);
        for (const auto& c : cases)
            EXPECT_EQ(Entries("prog").contains(QString::fromLatin1(c.name)), !c.removed) << c.name.constData();
        // Only the kept rows remain besides the folder, the link and pref, so the killed write's
        // leftover from above is gone as well.
        EXPECT_EQ(Entries("prog").size(), std::count_if(std::begin(cases), std::end(cases),
                                                        [](const auto& c) { return !c.removed; }) + 3);
        EXPECT_EQ(Bytes("outside/target"), kOld);
    }
}

TEST_F(SafeFileTest, AFolderClosedToNewFilesHasAnExistingFileRewrittenInPlace)
{
    // Making the temporary file is refused as if the folder denied new entries, so ReplaceFile has
    // to write the existing file itself.
    const WriteFaults closedFolder{{WriteStep::CreateTemp, StepOutcome::NoAccess}};
    // Runs in both directions, shorter content over longer and longer over shorter, so both
    // truncation and growth are covered.
    for (const auto& [old, fresh] : {std::pair(kOld, kNew), std::pair(kNew, kOld)}) {
        Put(kFile, old, 0604);
        ASSERT_TRUE(ReplaceFile(kFile, fresh));
        EXPECT_EQ(Bytes(kFile), fresh);
        // The file keeps its 0604 bits, because it is written in place rather than replaced.
        EXPECT_EQ(Bits(kFile), 0604u);
    }
    // Never a link, and nothing new.
    Put("outside/target", kOld);
    ASSERT_TRUE(QFile::remove(kFile));
    ASSERT_TRUE(QFile::link("../outside/target", kFile));
    // Without a temporary file, a link in the file's place is refused rather than written through,
    // and it stays a link.
    EXPECT_FALSE(ReplaceFile(kFile, kNew));
    EXPECT_EQ(Type(kFile), S_IFLNK);
    EXPECT_EQ(Bytes("outside/target"), kOld);
    ASSERT_TRUE(QFile::remove(kFile));
    // With no file there is nothing to rewrite, so the call fails and creates nothing.
    EXPECT_FALSE(ReplaceFile(kFile, kNew));
    EXPECT_EQ(Entries("prog"), QStringList());
}

TEST_F(SafeFileTest, ARewriteInPlaceCutAtAnyStepLeavesTheOldContentOrTheNewNeverNothing)
{
    const QByteArray longer = "\"2.71828\"\r\n";
    // Shrinking, growing, and growing from the longer old value, so the in-place rewrite meets
    // both truncation and extension at each step.
    for (const auto& [old, fresh] : {std::pair(kOld, kNew), std::pair(kNew, longer), std::pair(kOld, longer)}) {
        for (WriteStep step : {WriteStep::OpenInPlace, WriteStep::WriteInPlace, WriteStep::SyncInPlace,
                               WriteStep::Truncate, WriteStep::SyncTruncated}) {
            for (StepOutcome outcome : {StepOutcome::Die, StepOutcome::NoSpace}) {
                SCOPED_TRACE(::testing::Message() << old.constData() << " to " << fresh.constData() << ", step "
                                                  << int(step) << ", outcome " << int(outcome));
                Put(kFile, old);
                {
                    // The first fault forces the in-place route. The second makes one of its steps
                    // fail or die.
                    const WriteFaults faults{{WriteStep::CreateTemp, StepOutcome::NoAccess}, {step, outcome}};
                    EXPECT_FALSE(ReplaceFile(kFile, fresh));
                }
                const QByteArray after = Bytes(kFile);
                // A step that fails is undone to the old bytes. A step cut short by Die may leave
                // the old or the new content, but never an empty or mixed file.
                if (outcome == StepOutcome::NoSpace) EXPECT_EQ(after, old);
                else EXPECT_TRUE(OldOrNew(after, old, fresh)) << after.toStdString();
            }
        }
    }
}

TEST_F(SafeFileTest, AFolderClosedOnDiskStillTakesTheFile)
{
    // The working folder must be passable by the ordinary user, who would otherwise not reach
    // "prog".
    ASSERT_EQ(::chmod(QFile::encodeName(dir_.path()).constData(), 0755), 0);
    // 0666 lets the ordinary user write the file itself. Setting 0555 on the folder next bars new
    // entries, so only writing in place can succeed.
    Put(kFile, kOld, 0666);
    ASSERT_EQ(::chmod("prog", 0555), 0);
    {
        const AsOrdinaryUser user;
        // GTEST_SKIP returns from the test here. The user's destructor still runs and restores
        // root.
        if (!user.Ordinary()) GTEST_SKIP() << "root writes into a closed folder all the same";
        EXPECT_TRUE(ReplaceFile(kFile, kNew));
    }
    ::chmod("prog", 0755);
    EXPECT_EQ(Bytes(kFile), kNew);
    EXPECT_EQ(Entries("prog"), QStringList{"pref"});
}

TEST_F(SafeFileTest, AFileClosedToWritingKeepsItsContent)
{
    // The folder takes new files from anyone, so only the file's own bits say no.
    ASSERT_EQ(::chmod(QFile::encodeName(dir_.path()).constData(), 0755), 0);
    // 0777 lets the ordinary user create a temporary file in "prog", so a refusal can come only
    // from the file's own 0444.
    ASSERT_EQ(::chmod("prog", 0777), 0);
    Put(kFile, kOld, 0444);
    {
        const AsOrdinaryUser user;
        if (!user.Ordinary()) GTEST_SKIP() << "cannot leave root's rights to test a read-only file";
        // The replacement must not rename a fresh file over one the user may not write, even
        // though the folder would allow it.
        EXPECT_FALSE(ReplaceFile(kFile, kNew));
        EXPECT_EQ(Bytes(kFile), kOld);
        EXPECT_EQ(Entries("prog"), QStringList{"pref"});
        // What it already holds needs no writing.
        EXPECT_TRUE(ReplaceFile(kFile, kOld));
    }
    // The bits are unchanged: no call above replaced the file or changed its mode.
    EXPECT_EQ(Bits(kFile), 0444);
    ::chmod("prog", 0755);
}

TEST_F(SafeFileTest, AFullDiskLeavesTheOldFileAsItWas)
{
    const SmallDisk disk(QStringLiteral("disk"));
    // Skipped where no small filesystem can be mounted, with the reason SmallDisk gives.
    if (!disk.Mounted()) GTEST_SKIP() << disk.Error();
    const QString file = QStringLiteral("disk/pref");
    const QByteArray page(4000, 'x');
    Put(file, kNew);
    Put("disk/big", page);
    // Fill takes the remaining space with a "ballast" file, as the entry list below expects.
    ASSERT_TRUE(disk.Fill());

    // There is no room for a temporary copy, so the call fails, the old five bytes stay, and no
    // half-made file remains.
    EXPECT_FALSE(ReplaceFile(file, kOld));
    EXPECT_EQ(Bytes(file), kNew);
    EXPECT_EQ(Entries("disk"), (QStringList{"ballast", "big", "pref"}));

    // In place, what fits where the old content was goes in; what needs more room fails whole.
    const WriteFaults closedFolder{{WriteStep::CreateTemp, StepOutcome::NoAccess}};
    // kOld's ten bytes go in place over kNew's five. In contrast, 5000 bytes over the 4000-byte
    // "big" need room the disk lacks, and the page must stay whole.
    EXPECT_TRUE(ReplaceFile(file, kOld));
    EXPECT_EQ(Bytes(file), kOld);
    EXPECT_FALSE(ReplaceFile("disk/big", QByteArray(5000, 'y')));
    EXPECT_EQ(Bytes("disk/big"), page);
}

}  // namespace
