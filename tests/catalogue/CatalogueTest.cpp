#include "catalogue/Catalogue.h"
#include "catalogue/Languages.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

std::string Read(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// contexts.po as msgfmt compiles it, in either byte order.
class MoFile : public testing::TestWithParam<const char*> {
protected:
    std::string Bytes() const { return Read(std::filesystem::path(HM_TEST_CATALOGUES) / GetParam()); }
};

TEST_P(MoFile, FindsEachTextByItsContextAndFallsBackToTheCzech)
{
    const catalogue::Catalogue texts = catalogue::Catalogue::FromMo(Bytes());
    EXPECT_EQ(texts.Size(), 3u) << "the header and the untranslated text are no entries";
    struct Case {
        const char* context;
        const char* czech;
        const char* found;
    };
    const Case cases[] = {
        { "", "Spustit", "Run" },
        { "button picture", "Spustit", "Start" },
        { "menu", "Spustit", "Launch" },
        { "elsewhere", "Spustit", "Spustit" },
        { "", "Nevyužito", "Nevyužito" },
        { "", "Nikde", "Nikde" },
        // The empty text keys the header, which is no translation of it.
        { "", "", "" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(texts.Find(c.context, c.czech), c.found) << c.context << " / " << c.czech;
}

TEST_P(MoFile, RefusesAFileCutShortOrSpoiltWithoutReadingPastIt)
{
    const std::string whole = Bytes();
    ASSERT_NO_THROW(catalogue::Catalogue::FromMo(whole));
    // Every cut inside the tables and the texts they point to.
    for (std::size_t length = 0; length + 1 < whole.size(); ++length)
        EXPECT_THROW(catalogue::Catalogue::FromMo(std::string_view(whole).substr(0, length)), std::runtime_error) << length;
    std::string spoilt = whole;
    spoilt[0] = 'X';
    EXPECT_THROW(catalogue::Catalogue::FromMo(spoilt), std::runtime_error) << "magic number";
    spoilt = whole;
    spoilt[whole.size() - 1] = 'X';
    EXPECT_THROW(catalogue::Catalogue::FromMo(spoilt), std::runtime_error) << "the last text without its NUL";
}

INSTANTIATE_TEST_SUITE_P(ByteOrders, MoFile, testing::Values("contexts-little.mo", "contexts-big.mo"),
    [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param).substr(9, info.param[9] == 'l' ? 6 : 3); });

TEST(ProgramCatalogue, TranslatesThroughTheCatalogueInUseAndCzechWithout)
{
    catalogue::Catalogue english;
    english.Add({}, "Nové zadání", "New assignment");
    catalogue::Use("en", std::move(english));
    EXPECT_EQ(catalogue::Language(), "en");
    EXPECT_EQ(catalogue::Tr("Nové zadání"), "New assignment");
    EXPECT_EQ(catalogue::Tr("Nevyužito"), "Nevyužito");
    catalogue::Use("cs", {});
    EXPECT_EQ(catalogue::Tr("Nové zadání"), "Nové zadání");
}

TEST(ProgramCatalogue, LoadsALanguageFromTheFirstFolderThatHoldsIt)
{
    const std::filesystem::path built = HM_BUILD_LOCALE_DIR;
    ASSERT_TRUE(catalogue::LoadCatalogue("uk", { "/nonexistent", built }).has_value());
    EXPECT_EQ(catalogue::LoadCatalogue("uk", { built })->Find({}, "Nové zadání"), "Нове завдання");
    EXPECT_EQ(catalogue::LoadCatalogue("cs", {})->Size(), 0u) << "Czech needs no catalogue";
    EXPECT_FALSE(catalogue::LoadCatalogue("uk", { "/nonexistent" }).has_value());
    // A file that is no catalogue is passed over.
    EXPECT_FALSE(catalogue::LoadCatalogue("en", { std::filesystem::path(HM_TEST_CATALOGUES) / "spoilt" }).has_value());
}

TEST(LanguageChoice, FollowsGettextsOrderAndFallsBackToCzech)
{
    struct Case {
        std::map<std::string, std::string> environment;
        const char* language;
    };
    const Case cases[] = {
        { {}, "cs" },
        { { { "LANG", "uk_UA.UTF-8" } }, "uk" },
        { { { "LANG", "sk_SK" } }, "sk" },
        { { { "LANG", "en_US.UTF-8" } }, "en" },
        { { { "LANG", "en@quot" } }, "en" },
        { { { "LANG", "de_DE.UTF-8" } }, "cs" },
        { { { "LANG", "C.UTF-8" } }, "cs" },
        { { { "LANG", "ukr" } }, "cs" },
        { { { "LANG", "en_US.UTF-8" }, { "LC_MESSAGES", "uk_UA.UTF-8" } }, "uk" },
        { { { "LC_MESSAGES", "uk_UA.UTF-8" }, { "LC_ALL", "sk_SK.UTF-8" } }, "sk" },
        { { { "LANG", "de_DE.UTF-8" }, { "LANGUAGE", "de:uk:en" } }, "uk" },
        { { { "LANG", "uk_UA.UTF-8" }, { "LANGUAGE", "cs" } }, "cs" },
        { { { "LANG", "uk_UA.UTF-8" }, { "LANGUAGE", "" } }, "uk" },
        { { { "LANG", "uk_UA.UTF-8" }, { "LANGUAGE", "::sk_SK:" } }, "sk" },
        // The C locale leaves LANGUAGE unread, as gettext does.
        { { { "LANG", "C" }, { "LANGUAGE", "en" } }, "cs" },
        { { { "LC_ALL", "POSIX" }, { "LANG", "en_US.UTF-8" }, { "LANGUAGE", "en" } }, "cs" },
        { { { "LANGUAGE", "en" } }, "cs" },
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const auto& [name, value] : c.environment)
            shown += name + "=" + value + " ";
        const auto environment = [&](const char* name) -> const char* {
            const auto found = c.environment.find(name);
            return found == c.environment.end() ? nullptr : found->second.c_str();
        };
        EXPECT_EQ(catalogue::LanguageFromEnvironment(environment), c.language) << shown;
    }
}

TEST(LanguageChoice, SpeaksCzechFirstAndEveryLanguageOfTheCatalogue)
{
    ASSERT_FALSE(catalogue::Languages().empty());
    EXPECT_EQ(catalogue::Languages().front(), "cs");
    for (const char* language : { "cs", "en", "sk", "uk" })
        EXPECT_TRUE(catalogue::Speaks(language)) << language;
    for (const char* language : { "", "de", "c", "uk_UA", "EN", "pseudo" })
        EXPECT_FALSE(catalogue::Speaks(language)) << language;
}

}
