/*
 * Checks how the sound module loader, the cue player and the ELF completeness check behave
 * together. A fake module records each cue it receives, and the tests read that record through its
 * exported fake_played function. Cues asked before Connect are held and then replayed in order,
 * and later cues play at once. A missing, truncated or internally inconsistent module must leave
 * every call harmless. IsWholeSharedObject must accept only an intact regular file.
 */
#include "shell/elfcheck.h"
#include "shell/soundlibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <link.h>

namespace suite::shell {
namespace {

// Path of the fake module, fixed at build time by the FAKE_SOUND_MODULE macro.
const QString kFakeModule = QStringLiteral(FAKE_SOUND_MODULE);

TEST(SoundLibrary, CuesAskedBeforeTheModuleIsConnectedPlayInOrderThenAtOnce)
{
    SoundModuleLoad module(kFakeModule);
    SoundLibrary cues(module);
    // Loading the same path again reaches the instance the cue player uses, so fake_played shows
    // that player's calls.
    QLibrary probe(kFakeModule);
    const auto played = reinterpret_cast<const QStringList* (*)()>(probe.resolve("fake_played"));
    ASSERT_NE(played, nullptr) << probe.errorString().toStdString();

    // A cue and LoadAll asked before Connect are only held. The record stays empty until Connect
    // replays them in the order asked, with LoadAll recorded as "<all>".
    cues.PlayCue(QStringLiteral("sound\\2.wav"));
    cues.LoadAll();
    EXPECT_TRUE(played()->isEmpty());
    cues.Connect();
    EXPECT_EQ(*played(), (QStringList{QStringLiteral("sound\\2.wav"), QStringLiteral("<all>")}));
    // Once connected, a cue plays immediately, making the third record entry.
    cues.PlayCue(QStringLiteral("sound\\Tada.wav"));
    EXPECT_EQ(played()->size(), 3);
    EXPECT_EQ(played()->last(), QStringLiteral("sound\\Tada.wav"));
}

TEST(SoundLibrary, AModuleThatIsNotThereLeavesTheProgramSilent)
{
    // No module exists at this path. The test passes if no call crashes, including a held LoadAll
    // and a second Connect.
    SoundModuleLoad module(QStringLiteral("no-such-folder/brenvalesound"));
    SoundLibrary cues(module);
    cues.PlayCue(QStringLiteral("sound\\1.wav"));
    cues.Connect();
    cues.PlayCue(QStringLiteral("sound\\2.wav"));
    cues.LoadAll();
    cues.Connect();
}

TEST(SoundLibrary, TheModuleIsLookedForBesideTheProgram)
{
    // Found before the application object exists, it must be the folder Qt reports after.
    EXPECT_EQ(SoundModuleLoad::BesideProgram(),
              QCoreApplication::applicationDirPath() + QStringLiteral("/libbrenvalesound.so"));
}

// Copies of the module damaged as a copy cut short leaves it: each would fault in the loader.
// The program stays up and silent; the whole copy still plays.
TEST(SoundLibrary, ADamagedModuleLeavesTheProgramSilentNotDead)
{
    QFile original(kFakeModule);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray whole = original.readAll();
    // Over 10000 bytes keeps the cuts at 64, 5000 and half distinct and each shorter than the
    // whole.
    ASSERT_GT(whole.size(), 10000);
    const struct {
        const char* name;
        qsizetype size;
    } cases[] = {
        {"empty", 0},
        {"ELF header only", 64},
        {"cut at 5000 bytes", 5000},
        {"cut at half", whole.size() / 2},
        {"one byte short", whole.size() - 1},
        {"whole", whole.size()},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own folder named by its size, so the file keeps the module's name.
        // For example, size 64 gives "<dir>/64/libbrenvalesound.so".
        const QString copy = dir.filePath(QStringLiteral("%1/libbrenvalesound.so").arg(c.size));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(copy).path()));
        QFile file(copy);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(whole.left(c.size)), c.size);
        file.close();
        // Only the full-length copy may pass the check.
        EXPECT_EQ(IsWholeSharedObject(copy), c.size == whole.size());

        // The same call sequence runs on every copy; a damaged one must simply not crash.
        SoundModuleLoad module(copy);
        SoundLibrary cues(module);
        cues.PlayCue(QStringLiteral("sound\\1.wav"));
        cues.Connect();
        cues.PlayCue(QStringLiteral("sound\\2.wav"));
        if (c.size == whole.size()) {
            QLibrary probe(copy);
            const auto played = reinterpret_cast<const QStringList* (*)()>(probe.resolve("fake_played"));
            ASSERT_NE(played, nullptr) << probe.errorString().toStdString();
            // The whole copy records both cues, the held one and the one asked after Connect.
            EXPECT_EQ(played()->size(), 2);
        }
    }
}

// A file whose headers promise more than it holds, though it is as long as a whole one.
TEST(SoundLibrary, HeadersThatPointPastTheEndOfTheFileAreTurnedAway)
{
    QFile original(kFakeModule);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray whole = original.readAll();
    // The header supplies e_phoff and e_phnum, used below to locate the program headers.
    ElfW(Ehdr) header;
    ASSERT_GE(whole.size(), qsizetype(sizeof header));
    std::memcpy(&header, whole.constData(), sizeof header);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Each damage is applied to a fresh copy of the whole file, so every case differs only by its
    // own change. Each result must be rejected.
    const auto tryWith = [&](const char* name, const std::function<void(QByteArray&)>& damage) {
        SCOPED_TRACE(name);
        QByteArray bytes = whole;
        damage(bytes);
        QFile file(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
        file.close();
        EXPECT_FALSE(IsWholeSharedObject(file.fileName()));
    };
    // Points at program header `index` inside the copy being damaged.
    const auto segment = [&](QByteArray& bytes, int index) {
        return reinterpret_cast<ElfW(Phdr)*>(bytes.data() + header.e_phoff + index * sizeof(ElfW(Phdr)));
    };
    int lastLoad = -1;
    for (int i = 0; i < header.e_phnum; ++i) {
        ElfW(Phdr) each;
        std::memcpy(&each, whole.constData() + header.e_phoff + i * sizeof each, sizeof each);
        if (each.p_type == PT_LOAD) lastLoad = i;
    }
    ASSERT_GE(lastLoad, 0);
    // Sets the last load segment's file size to the whole file length, so together with its offset
    // it reaches beyond the end.
    tryWith("segment past the end", [&](QByteArray& bytes) { segment(bytes, lastLoad)->p_filesz = bytes.size(); });
    tryWith("segment offset wraps", [&](QByteArray& bytes) {
        // An offset near the type's maximum makes offset plus size wrap around.
        segment(bytes, lastLoad)->p_offset = ~ElfW(Off)(0) - 8;
    });
    tryWith("program headers past the end", [&](QByteArray& bytes) {
        // Only 8 bytes remain after e_phoff, too few for even one program header.
        reinterpret_cast<ElfW(Ehdr)*>(bytes.data())->e_phoff = bytes.size() - 8;
    });
    tryWith("section headers past the end", [&](QByteArray& bytes) {
        // A section count of 0xFFF0 puts the section header table far beyond the file.
        reinterpret_cast<ElfW(Ehdr)*>(bytes.data())->e_shnum = 0xFFF0;
    });
    tryWith("not a shared object", [&](QByteArray& bytes) { reinterpret_cast<ElfW(Ehdr)*>(bytes.data())->e_type = ET_EXEC; });
    // Byte 1 belongs to the ELF magic, so the file stops being ELF.
    tryWith("not ELF", [&](QByteArray& bytes) { bytes[1] = 'X'; });
    // Nor is anything but a regular file read.
    EXPECT_FALSE(IsWholeSharedObject(dir.path()));
    // A path with no file is rejected, not read.
    EXPECT_FALSE(IsWholeSharedObject(dir.filePath(QStringLiteral("missing.so"))));
}

}  // namespace
}  // namespace suite::shell
