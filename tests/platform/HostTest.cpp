/*
 * Checks what the platform layer gives a desktop program: stored preferences, the data folder with
 * its log, capped text files, device facts, clocks and delayed work. What has to outlast a run is
 * tested by destroying one host or folder and opening another on the same path. Time moves by hand
 * where a test needs exact moments, and environment variables are changed through a scoped helper
 * that puts them back.
 */
#include "platform/Host.h"

#include "platform/DataFolder.h"
#include "platform/DesktopDevice.h"
#include "platform/Dispatcher.h"
#include "platform/Files.h"
#include "platform/Preferences.h"
#include "platform/SystemClock.h"
#include "support/TestWorld.h"

#include <cstdlib>

namespace Platform {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Objects for the same variable may nest: they are destroyed in reverse order, so each restores
// the value that it found. The name is kept as a bare pointer and has to outlive the object, as
// string literals do.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : m_Name(name) {
        // The old value is copied before setenv, which may invalidate the pointer that getenv
        // returned.
        if (const char* old = std::getenv(name))
            m_Old = old;
        ::setenv(name, value, 1);
        ::tzset();
    }
    ~ScopedVariable() {
        // A variable that did not exist before is removed again, not left behind as an empty
        // string.
        m_Old ? ::setenv(m_Name, m_Old->c_str(), 1) : ::unsetenv(m_Name);
        ::tzset();
    }

private:
    const char* m_Name;
    std::optional<std::string> m_Old;
};

TEST(Preferences, LastOnlyOnceFlushedAndKeepTheirKinds) {
    const Testing::TemporaryFolder folder;
    ManualClock clock;
    {
        // The first host is gone before the second one is built, so the values below can only come
        // from the folder.
        Host host(clock, folder.Path());
        Preferences& preferences = host.GetPreferences();
        preferences.SetInt("int", -7);
        preferences.SetFloat("float", 0.1f);
        preferences.SetString("text", "12");
        preferences.SetInt("deleted", 1);
        preferences.DeleteKey("deleted");
        host.Flush();
        // Set after the flush, so destroying the host must not write it.
        preferences.SetInt("unsaved", 1);
    }
    const Host host(clock, folder.Path());
    const Preferences& preferences = host.GetPreferences();
    EXPECT_EQ(preferences.GetInt("int"), -7);
    // Compared exactly: the float has to survive storage without any rounding.
    EXPECT_EQ(preferences.GetFloat("float"), 0.1f);
    EXPECT_EQ(preferences.GetString("text"), "12");
    // The text "12" is not converted to a number; asking for the wrong kind gives the default,
    // here -1.
    EXPECT_EQ(preferences.GetInt("text", -1), -1);
    EXPECT_FALSE(preferences.HasKey("deleted"));
    EXPECT_FALSE(preferences.HasKey("unsaved"));
}

TEST(DataFolder, AdmitsOneCopyAtATimeAndKeepsItsLog) {
    const Testing::TemporaryFolder parent;
    // None of these three levels exists yet, so opening the folder has to create the parents too.
    const fs::path path = parent.Path() / "not/yet/there";
    {
        const DataFolder first(path);
        Log::Warning("mind the gap");
        EXPECT_THAT([&] { DataFolder second(path); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr("another copy")));
    }
    const DataFolder later(path);
    // The warning was written while the first folder was open, so opening the folder again must
    // not empty its log.
    EXPECT_THAT(ReadFile(path / "orvalia.log").value(), HasSubstr("warning: mind the gap"));
    EXPECT_THROW(DataFolder(path / "orvalia.log"), std::runtime_error);
}

TEST(DataFolder, ADeveloperScenesThrowAwayFolderTakesTheLogAlong) {
    const Testing::TemporaryFolder parent;
    const fs::path path = parent.Path() / "player";
    const DataFolder folder(path);
    ManualClock clock;
    Log::Warning("before the scene");
    fs::path scratch;
    {
        Host host(clock, path);
        // From here on both the data path and the log lie in the scratch folder, until the host is
        // destroyed at the end of the block.
        host.UseThrowAwayFolder();
        scratch = host.DataPath();
        Log::Warning("during the scene");
        EXPECT_THAT(ReadFile(scratch / "orvalia.log").value(), HasSubstr("during the scene"));
    }
    Log::Warning("after the scene");
    const std::string log = ReadFile(path / "orvalia.log").value();
    EXPECT_THAT(log, HasSubstr("before the scene"));
    EXPECT_THAT(log, testing::Not(HasSubstr("during the scene")));
    EXPECT_THAT(log, HasSubstr("after the scene"));
    EXPECT_FALSE(fs::exists(scratch));
}

TEST(DataFolder, AThrowAwayOneLeavesNothing) {
    // The temporary folder object dies at the end of this statement, and only its path is kept. An
    // empty path is ruled out below because it would pass the check for a missing file without
    // proving anything.
    const fs::path path = DataFolder::ThrowAway().Path();
    EXPECT_FALSE(path.empty() || fs::exists(path));
}

TEST(DataFolder, FollowsXdgButNotARelativePath) {
    const ScopedVariable home("HOME", "/home/ada");
    const ScopedVariable absolute("XDG_DATA_HOME", "/data");
    EXPECT_EQ(DataFolder::DefaultPath(), "/data/orvalia");
    // This hides the absolute value set above. A relative path is ignored, as the XDG base
    // directory rules demand, and the default under HOME is used.
    const ScopedVariable relative("XDG_DATA_HOME", "data");
    EXPECT_EQ(DataFolder::DefaultPath(), "/home/ada/.local/share/orvalia");
}

TEST(Files, ACappedFileKeepsTheNewestLines) {
    const Testing::TemporaryFolder folder;
    // With line breaks, "one" and "two" take 8 bytes. "three" would make 14, over the limit of 11,
    // so the log becomes log.old and a new one starts. "four" brings that to exactly 11, which
    // still fits; "five" would make 16, so the log moves again and replaces the older log.old.
    for (const char* line : {"one", "two", "three", "four", "five"})
        AppendLineCapped(folder.Path() / "log", line, 11);
    EXPECT_EQ(ReadFile(folder.Path() / "log.old"), "three\nfour\n");
    EXPECT_EQ(ReadFile(folder.Path() / "log"), "five\n");
}

TEST(Device, OpensOnlyWebAndMailAddresses) {
    ScriptedDevice device;
    for (const char* url : {"https://example.org/a", "file:///etc/passwd", "--help", "", "mailto:a@example.org"})
        device.OpenUrl(url);
    EXPECT_THAT(device.OpenedUrls, testing::ElementsAre("https://example.org/a", "mailto:a@example.org"));
}

TEST(Device, GuidsAreWellFormedAndRepeatOnlyWhenScripted) {
    ScriptedDevice scripted;
    const std::string first = scripted.NewGuid();
    EXPECT_THAT(first, testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_NE(scripted.NewGuid(), first);
    // A fresh scripted device starts the same sequence again, while two desktop devices must
    // differ.
    EXPECT_EQ(ScriptedDevice().NewGuid(), first);
    EXPECT_NE(DesktopDevice().NewGuid(), DesktopDevice().NewGuid());
}

TEST(Device, ReadsLanguageAndCountryFromTheLocale) {
    // GNU gettext lets LANGUAGE outrank LC_ALL, so a value from the surrounding session is blanked
    // here.
    const ScopedVariable noPreference("LANGUAGE", "");
    // The encoding after the dot is dropped, a locale without a country leaves that empty, and "C"
    // and "POSIX" count as English.
    for (const auto& [locale, language, country] :
         {std::tuple("de_AT.UTF-8", "de", "AT"), {"ja", "ja", ""}, {"C.UTF-8", "en", ""}, {"POSIX", "en", ""}}) {
        const ScopedVariable all("LC_ALL", locale);
        const DesktopDevice device;
        EXPECT_EQ(device.Facts().Language, language);
        EXPECT_EQ(device.Facts().LocaleCountry, country);
    }
}

TEST(SystemClock, LocalTimeFollowsTheTimeZone) {
    // POSIX counts zone offsets westwards, so "JST-9" is nine hours ahead of UTC.
    const ScopedVariable zone("TZ", "JST-9");
    const SystemClock clock;
    const auto seconds = [](std::int64_t ticks) { return static_cast<double>(ticks) / Clock::k_TicksPerSecond; };
    EXPECT_NEAR(seconds(clock.UtcTicks() - Clock::k_UnixEpochTicks), std::time(nullptr), 60);
    EXPECT_NEAR(seconds(clock.LocalTicks() - clock.UtcTicks()), 9 * 3600, 60);
}

// At second 2 the failing work, 'a' and 'b' are due. 'a' runs before 'b' although it was posted
// later, because the due time decides. 'c' is posted during the run and waits for the next RunDue,
// and the work for second 3 is never reached.
TEST(Dispatcher, RunsDueWorkInOrderPastAFailure) {
    ManualClock clock;
    Dispatcher dispatcher(clock);
    std::string order;
    dispatcher.PostAfter(3, [&] { order += "never"; });
    dispatcher.PostAfter(2, [&] { order += 'b'; });
    dispatcher.Post([] { throw std::runtime_error("derailed"); });
    dispatcher.PostAfter(1, [&] {
        order += 'a';
        dispatcher.Post([&] { order += 'c'; });
    });
    clock.Advance(2);
    // The exception must not leave RunDue; it is expected as a reported error, and the work due
    // after it still runs.
    const Testing::ExpectedError error("derailed");
    dispatcher.RunDue();
    EXPECT_EQ(order, "ab");
    dispatcher.RunDue();
    EXPECT_EQ(order, "abc");
}

} // namespace
} // namespace Platform
