// The one option parser of phonikon-cli and phonikon-pdf: both forms of a value, "--" before
// file names that begin with "-", and every usage error naming its option.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <sstream>

namespace phonikon {
namespace {

// Splits on whitespace with no quoting, standing in for argv; no test line here holds a quoted
// word.
std::vector<std::string> Woerter(const std::string& zeile) {
    std::vector<std::string> w;
    std::istringstream in(zeile);
    for (std::string wort; in >> wort;) w.push_back(wort);
    return w;
}

TEST(Befehlszeile, FormsOfOptionsAndWords) {
    struct Fall {
        std::string zeile;
        std::vector<std::string> woerter;
        // nullopt when the line gives no --dezimal.
        std::optional<char> dezimal;
        bool ohneDeckblatt;
    };
    // Options may stand before the command, between words or at the end, in either the "--dezimal
    // ." or the "--dezimal=." form. A lone "-" is a word, not an option.
    const Fall faelle[] = {
        {"protokoll a.dat --dezimal .", {"protokoll", "a.dat"}, '.', false},
        {"protokoll a.dat --dezimal=.", {"protokoll", "a.dat"}, '.', false},
        {"--dezimal , pdf a.dat b.pdf", {"pdf", "a.dat", "b.pdf"}, ',', false},
        {"pdf --ohne-deckblatt a.dat - --dezimal=,", {"pdf", "a.dat", "-"}, ',', true},
        // After "--" everything is a word, options included.
        {"kopie -- -a.dat --dezimal", {"kopie", "-a.dat", "--dezimal"}, std::nullopt, false},
        {"pdf --dezimal . -- -a.dat -b.pdf", {"pdf", "-a.dat", "-b.pdf"}, '.', false},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.zeile);
        const Befehlszeile z = Befehlszeile_Zerlegen(Woerter(fall.zeile));
        EXPECT_EQ(z.fehler, "");
        EXPECT_EQ(z.woerter, fall.woerter);
        EXPECT_EQ(z.dezimal, fall.dezimal);
        EXPECT_EQ(z.ohneDeckblatt, fall.ohneDeckblatt);
    }
    // Help and version are flags of the parse, set even with no command ("-h" alone) or after one
    // ("json --help").
    EXPECT_TRUE(Befehlszeile_Zerlegen(Woerter("json --help")).hilfe);
    EXPECT_TRUE(Befehlszeile_Zerlegen(Woerter("-h")).hilfe);
    EXPECT_TRUE(Befehlszeile_Zerlegen(Woerter("--version")).version);
}

// A missing value, as at the line's end, or an empty one after "=" gives the same message as a
// wrong value.
TEST(Befehlszeile, EveryUsageErrorNamesItsOption) {
    const std::pair<std::string, std::string> faelle[] = {
        {"json a.dat --unbekannt", "unbekannte Option --unbekannt"},
        {"pdf a.dat b.pdf -x", "unbekannte Option -x"},
        {"pdf a.dat b.pdf --farbig=ja", "unbekannte Option --farbig=ja"},
        {"protokoll a.dat --dezimal x", "Option --dezimal verlangt \",\" oder \".\""},
        {"protokoll a.dat --dezimal", "Option --dezimal verlangt \",\" oder \".\""},
        {"pdf a.dat b.pdf --dezimal=", "Option --dezimal verlangt \",\" oder \".\""},
        {"pdf a.dat b.pdf --ohne-deckblatt=1", "Option --ohne-deckblatt nimmt keinen Wert"},
    };
    for (const auto& [zeile, fehler] : faelle)
        EXPECT_EQ(Befehlszeile_Zerlegen(Woerter(zeile)).fehler, fehler) << zeile;

    // Zerlegen accepts every known option for any command; OptionenPruefen then checks it against
    // the command, and an empty string means the option is accepted.
    const auto pruefen = [](const std::string& zeile, const std::string& befehl) {
        return Befehlszeile_OptionenPruefen(Befehlszeile_Zerlegen(Woerter(zeile)), befehl);
    };
    EXPECT_EQ(pruefen("--dezimal .", "pdf"), "");
    EXPECT_EQ(pruefen("--dezimal .", "protokoll"), "");
    EXPECT_EQ(pruefen("--dezimal .", "json"), "Option --dezimal gilt nur für protokoll und pdf");
    EXPECT_EQ(pruefen("--ohne-deckblatt", "protokoll"), "Option --ohne-deckblatt gilt nur für pdf");
}

// phonikon-cli hands "pdf" on in a form that phonikon-pdf reads back to the same request.
TEST(Befehlszeile, PdfGetsTheSameRequest) {
    // "--ohne-deckblatt" follows "--", so it is a file name and the flag stays false.
    const Befehlszeile z =
        Befehlszeile_Zerlegen(Woerter("pdf --dezimal=. -- -a.dat --ohne-deckblatt"));
    // The two file words follow "pdf" at indexes 1 and 2. Parsed again, they must come back
    // without error, so FuerPdf has to write them where "-a.dat" is read as a name and not as an
    // option.
    const Befehlszeile weiter =
        Befehlszeile_Zerlegen(Befehlszeile_FuerPdf(z, {z.woerter[1], z.woerter[2]}));
    EXPECT_EQ(weiter.fehler, "");
    EXPECT_EQ(weiter.woerter, (std::vector<std::string>{"-a.dat", "--ohne-deckblatt"}));
    EXPECT_EQ(weiter.dezimal, '.');
    EXPECT_FALSE(weiter.ohneDeckblatt);
}

// A requirement and u_prog from the command line are taken in tenths, rounded on their digits,
// and phonikon-pdf gets exactly those tenths: json and pdf prove against the same value.
TEST(Befehlszeile, RequirementInTenthsReachesThePdfUnchanged) {
    // Only the digits decide the rounding: 55.8499999999999999 gives 558 and 55.85 gives 559.
    // "52,25" takes a decimal comma and rounds up to 523, and 150 with a u_prog of 10 are the
    // largest values accepted.
    const struct {
        const char *anforderung, *uprog;
        int wert, u;
    } faelle[] = {
        {"55.8499999999999999", "2.049999999999999999", 558, 20},
        {"55.85", "2.05", 559, 21},
        {"R'w=52,25", "0", 523, 0},
        {"DnT,w=150", "10", 1500, 100},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.anforderung);
        const Befehlszeile z = Befehlszeile_Zerlegen(
            {"json", "a.dat", "--anforderung", f.anforderung, "--u-prog", f.uprog});
        ASSERT_EQ(z.fehler, "");
        ASSERT_TRUE(z.nachweis.anforderung);
        EXPECT_EQ(z.nachweis.anforderung->wert_zehntel, f.wert);
        EXPECT_EQ(z.nachweis.uProg, f.u);
        // The request goes through FuerPdf and is parsed again; the tenths must come back
        // unchanged, so json and pdf prove against the same value.
        const Befehlszeile weiter = Befehlszeile_Zerlegen(Befehlszeile_FuerPdf(z, {"a.dat"}));
        EXPECT_EQ(weiter.nachweis.anforderung, z.nachweis.anforderung);
        EXPECT_EQ(weiter.nachweis.uProg, z.nachweis.uProg);
    }
    // Rejected: anything above 150, negatives, the impact-sound label L'n,w and trailing
    // characters. A u_prog above 10 is rejected as well.
    for (const char* falsch : {"150.1", "-1", "L'n,w=50", "53x"})
        EXPECT_FALSE(AnforderungAusText(falsch)) << falsch;
    EXPECT_FALSE(UProgAusText("10.1"));
}

}  // namespace
}  // namespace phonikon
