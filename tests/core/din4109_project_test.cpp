// The basis of the proof in a project: the file block that keeps a project on DIN 4109-2, the
// verdict that follows the basis, and the DIN numbers in every JSON line.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <numeric>
#include <string>

#include "calc/calculation.h"
#include "calc/project_reset.h"
#include "projectfile/file_flows.h"
#include "projectfile/project_file.h"
#include "temp_folder.h"

namespace phonikon {
namespace {

const std::string kDecke = std::string(PHONIKON_EXAMPLES_DIR) + "/trittschall_decke.dat";
const std::string kBlock = "[Berechnungsgrundlage]\r\nModell=din4109\r\n";

Projekt Geoeffnet(const std::string& pfad) {
    Projekt p(',');
    Projekt_Frisch(p);
    EXPECT_FALSE(Projekt_Einlesen(p, pfad).fehler);
    return p;
}

Projekt Gelesen(const std::string& text) {
    Projekt q(',');
    Projekt_Zuruecksetzen(q);
    EXPECT_FALSE(Projektdatei_LesenAusText(text, q));
    return q;
}

TEST(Berechnungsgrundlage, BlockOnlyOnTheDinBasisAndRoundTrip) {
    Projekt p = Geoeffnet(kDecke);
    EXPECT_EQ(p.Grundlage, Berechnungsgrundlage::Programm);
    const std::string ohne = Projektdatei_Text(p);
    EXPECT_EQ(ohne.find("[Berechnungsgrundlage]"), std::string::npos);
    // The record as the bare reader gives it back (the open flow refreshes more of it).
    const std::string gelesen = Projektdatei_Text(Gelesen(ohne));

    p.Grundlage = Berechnungsgrundlage::Din4109;
    const std::string mit = Projektdatei_Text(p);
    EXPECT_EQ(mit, ohne + kBlock);
    const Projekt q = Gelesen(mit);
    EXPECT_EQ(q.Grundlage, Berechnungsgrundlage::Din4109);
    EXPECT_TRUE(q.GrundlageHinweis.empty());
    EXPECT_EQ(Projektdatei_Text(q), gelesen + kBlock);
}

TEST(Berechnungsgrundlage, UnknownModelFallsBackToTheProgramWithOneMessage) {
    const std::string ohne = Projektdatei_Text(Geoeffnet(kDecke));
    const std::string gelesen = Projektdatei_Text(Gelesen(ohne));
    const struct {
        std::string block, hinweis;
    } faelle[] = {
        {"[Berechnungsgrundlage]\r\nModell=programm\r\n", ""},
        {"[Berechnungsgrundlage]\r\nModell=DIN4109\r\n",
         "Die Berechnungsgrundlage in der Datei wurde nicht übernommen: unbekanntes Modell "
         "\"DIN4109\"; gerechnet wird mit dem Programm-Modell."},
        {"[Berechnungsgrundlage]\r\n",
         "Die Berechnungsgrundlage in der Datei wurde nicht übernommen: unbekanntes Modell \"\"; "
         "gerechnet wird mit dem Programm-Modell."},
    };
    for (const auto& f : faelle) {
        const Projekt q = Gelesen(ohne + f.block);
        EXPECT_EQ(q.Grundlage, Berechnungsgrundlage::Programm) << f.block;
        EXPECT_EQ(q.GrundlageHinweis, f.hinweis);
        // A usable block on the default basis writes nothing; one that was not taken over is
        // kept for the next save, as every block the program could not use.
        if (f.hinweis.empty())
            EXPECT_EQ(Projektdatei_Text(q), gelesen);
        else
            EXPECT_NE(Projektdatei_Text(q).find(f.block), std::string::npos) << f.block;
    }
}

// The floor's own requirement (erf. R'w 54 dB, u_prog 2 dB) is met on the program's model
// (R'w 57.8 dB) and not on DIN 4109-2 (R'w 54.6 dB, as an independent implementation of the
// standard gives it).
TEST(Berechnungsgrundlage, VerdictFollowsTheBasis) {
    Projekt p = Geoeffnet(kDecke);
    ASSERT_TRUE(p.Nachweis);
    ASSERT_TRUE(p.Din.berechnet());
    EXPECT_NEAR(static_cast<double>(p.R_w_Bau), 57.8, 0.05);
    EXPECT_NEAR(static_cast<double>(p.Din.luft->R_w_Bau), 54.6, 0.05);
    ASSERT_TRUE(p.NachweisStand.erfuellt);
    EXPECT_TRUE(*p.NachweisStand.erfuellt);
    const auto programm = p.NachweisStand;

    p.Grundlage = Berechnungsgrundlage::Din4109;
    Berechnen(p);
    ASSERT_TRUE(p.NachweisStand.erfuellt);
    EXPECT_FALSE(*p.NachweisStand.erfuellt);
    EXPECT_EQ(p.NachweisStand.anteile, p.Din.luft->anteile);
    // The program's own results stay as they were.
    EXPECT_NEAR(static_cast<double>(p.R_w_Bau), 57.8, 0.05);

    // A junction code outside the 20: no DIN numbers, so no verdict on that basis, and why.
    p.Stoss[2] = "TS_unbekannt";
    Berechnen(p);
    EXPECT_FALSE(p.Din.berechnet());
    EXPECT_FALSE(p.NachweisStand.erfuellt);
    EXPECT_EQ(p.NachweisStand.hinweis,
              "DIN 4109-2: Stoßstelle Flanke 2 unbekannt (\"TS_unbekannt\"), keine Berechnung");
    p.Grundlage = Berechnungsgrundlage::Programm;
    Berechnen(p);
    EXPECT_EQ(p.NachweisStand, programm);
}

class Din4109Json : public test::MitTempOrdner {
  protected:
    static nlohmann::json Zeile(const std::string& datei) {
        const std::string befehl = std::string(PHONIKON_CLI) + " json '" + datei + "'";
        std::string ausgabe;
        FILE* pipe = popen(befehl.c_str(), "r");
        char buf[4096];
        for (std::size_t n; (n = fread(buf, 1, sizeof buf, pipe)) > 0;) ausgabe.append(buf, n);
        EXPECT_EQ(WEXITSTATUS(pclose(pipe)), 0);
        return nlohmann::json::parse(ausgabe);
    }
};

TEST_F(Din4109Json, EveryLineCarriesTheDinNumbersAndTheBasisOfTheVerdict) {
    const Projekt p = Geoeffnet(kDecke);
    const nlohmann::json j = Zeile(kDecke);
    EXPECT_EQ(j["R_w_Bau"].get<double>(), static_cast<double>(p.R_w_Bau));
    EXPECT_EQ(j["nachweis"]["grundlage"], "programm");
    EXPECT_EQ(j["nachweis"]["erfuellt"], true);

    const nlohmann::json& d = j["din4109"];
    const Din4109Ergebnis& r = *p.Din.luft;
    EXPECT_EQ(d["R_w_Bau"].get<double>(), static_cast<double>(r.R_w_Bau));
    EXPECT_EQ(d["R_Dd"].get<double>(), static_cast<double>(r.R_Dd));
    ASSERT_EQ(d["K_ij"].size(), 4u);
    for (int i = 1; i <= 4; ++i)
        for (int w = 0; w < 3; ++w) {
            EXPECT_EQ(d["K_ij"][i - 1][w].get<double>(), static_cast<double>(r.Weg[i][w].K));
            EXPECT_EQ(d["R_ij"][i - 1][w].get<double>(), static_cast<double>(r.Weg[i][w].R));
        }
    const auto anteile = d["anteile_prozent"].get<std::vector<double>>();
    ASSERT_EQ(anteile.size(), 5u);
    EXPECT_NEAR(std::accumulate(anteile.begin(), anteile.end(), 0.0), 100, 1e-9);
    ASSERT_TRUE(p.Din.tritt);
    EXPECT_EQ(d["trittschall"]["L_n_w"].get<double>(), static_cast<double>(p.Din.tritt->L_n_w));
    EXPECT_EQ(d["DnTw_12"].is_null(), !r.DnTw_12);

    // On the DIN basis the verdict takes the DIN numbers; the program's keys stay.
    Projekt din = p;
    din.Grundlage = Berechnungsgrundlage::Din4109;
    ASSERT_FALSE(Projekt_SpeichernUnter(din, Pfad("din.dat")));
    const nlohmann::json k = Zeile(Pfad("din.dat"));
    EXPECT_EQ(k["nachweis"]["grundlage"], "din4109");
    EXPECT_EQ(k["nachweis"]["erfuellt"], false);
    EXPECT_EQ(k["R_w_Bau"], j["R_w_Bau"]);
    EXPECT_EQ(k["anteile_prozent"], j["anteile_prozent"]);
    EXPECT_EQ(k["din4109"], d);
}

TEST_F(Din4109Json, NullWhereThereAreNoDinNumbers) {
    Projekt p = Geoeffnet(kDecke);
    p.Fenster.edit_Vol2 = "0";
    p.Stoss[3] = "KS_ohne";
    Berechnen(p);
    ASSERT_FALSE(Projekt_SpeichernUnter(p, Pfad("unbekannt.dat")));
    EXPECT_TRUE(Zeile(Pfad("unbekannt.dat"))["din4109"].is_null());
    p.Stoss[3] = "KS_ohneTrennung";
    Berechnen(p);
    ASSERT_FALSE(Projekt_SpeichernUnter(p, Pfad("ohne_volumen.dat")));
    const nlohmann::json d = Zeile(Pfad("ohne_volumen.dat"))["din4109"];
    EXPECT_TRUE(d["DnTw_12"].is_null());
    EXPECT_TRUE(d["DnTw_21"].is_null());
    EXPECT_TRUE(d["R_w_Bau"].is_number());
}

}  // namespace
}  // namespace phonikon
