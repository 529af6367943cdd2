#include "documents/pasutijumi/PasutijumuDrukas.h"
#include "common/output/Fword.h"
#include "documents/pasutijumi/PasutijumuSablons.h"
#include "tests/documents/pasutijumi/IerakstitFormas.h"
#include "tests/documents/pasutijumi/PasutijumuVide.h"

namespace {

class PasutijumuDrukas : public PasutijumuVide {
protected:
    void SetUp() override {
        PasutijumuVide::SetUp();
        prece = ievietot("INSERT INTO N_KLPREC (GNOS, ARTIKULS) VALUES ('Prece', 'P1')");
        arRindu = pasutijums("R-1", QDate(2026, 12, 10), "REKVIZITIFROM=2");
        rinda(arRindu, prece, 3);
        tukss = pasutijums("T-1", QDate(2026, 12, 10), "REKVIZITIFROM=2");
        commit();
    }
    bool drukat(const char* vards, int h, const QString& kartiba = {}) {
        const PasutijumaDrukasVienums* v = AtrastDrukasVienumu(QString::fromLatin1(vards));
        EXPECT_TRUE(v) << vards;
        return v && DrukatPasutijumu(LogaDrukasVide(c(), d.LietotajaDati(), d.FirmasDati()), *v, h, kartiba,
                                     nullptr, [this](const QString& z) { zinas << z; });
    }
    int prece = 0, arRindu = 0, tukss = 0;
    QStringList zinas;
};

// Every item on an order with lines whose requisites come from the department: its form and every
// option, in the menu's order, so that each item is seen to set all of them after the one before.
TEST_F(PasutijumuDrukas, EveryItemHandsItsFormEveryOption) {
    using F = PasutijumaForma;
    struct Gaidits {
        const char* vards;
        F forma;
        int veids, rekviziti;
        bool arAtlaidi, apstiprinatie, bezIzsniedzeja, artikuli34, arKartibu;
    };
    const Gaidits tabula[] = {
        {"btRekins", F::PrPasutijumiRekins, 2, 2, false, false, false, false, true},
        {"RekinsArAtlaidi", F::PrPasutijumiRekins, 2, 1, true, false, false, false, true},
        {"InvoiceKaPasutijums", F::PrPasutijumiRekins, 1, 1, false, false, false, false, true},
        {"RekinsApstiprinatais", F::PrPasutijumiRekins, 2, 1, false, true, false, false, true},
        {"RekinsBezVarda", F::PrPasutijumiRekins, 2, 1, false, false, true, false, true},
        {"RekinsNoNodalas", F::PrPasutijumiRekins, 2, 2, false, false, false, false, true},
        {"Kvits", F::PrPasutijumiRekins, 3, 1, false, false, false, false, true},
        {"PasRekIepakojuma", F::PrPasutijumiVirsel, 2, 0, false, false, false, false, true},
        {"RekinsBezAtlaides", F::PrRekinsBezAtlaides, 0, 1, false, false, false, false, false},
        {"RekinsJorvast", F::PrPasutJorvast, 0, 1, false, false, false, false, false},
        {"RekinsWombar", F::PrRekinsWombar, 1, 1, false, false, false, false, false},
        {"AvansaWombar", F::PrRekinsWombar, 2, 1, false, false, false, false, false},
        {"RekinsYfrel", F::PrRekEurYfrel, 0, 3, false, false, false, false, false},
        {"RekinsDerigTerm2", F::PrRekinsDerigTerm2, 0, 1, false, false, false, false, false},
        {"InvoiceAngliski", F::PrPasutHelvorn, 0, 1, false, false, false, false, false},
        {"PasAngliski", F::PrAngliski, 0, 1, false, false, false, false, false},
        {"PasAngliski2", F::PrAngliskiTezvor, 0, 1, false, false, false, false, false},
        {"PasCenaArPVN", F::PrPasutDromlin, 0, 1, false, false, false, false, false},
        {"PasTilpums", F::PrPasutZukor, 0, 1, false, false, false, false, false},
        {"PasRekLigums", F::PrPasutRekLigumsnoPasutForm, 0, 1, false, false, false, false, false},
        {"PasRekins", F::PrPasutRekNoPasut, 0, 1, false, false, false, false, false},
        {"Pas12Artik", F::PrPasut_1_2Artik, 0, 1, false, false, false, false, false},
        {"Pas12ArtikVeidi", F::PrPasutNorbek, 0, 1, false, false, false, false, false},
        {"PasLitraza", F::PrPasutWombar, 0, 1, false, false, false, false, false},
        {"Pas134Artik", F::PrPasut_1_7Artik, 0, 1, false, false, false, true, false},
        {"Pas17Artik", F::PrPasut_1_7Artik, 0, 1, false, false, false, false, false},
        {"PasIepakojuma", F::PrPasutPelvin, 0, 1, false, false, false, false, false},
        {"PasAuto", F::PrAutoPasut, 0, 1, false, false, false, false, false},
        {"PasBilde", F::PrPasutBilde, 0, 1, false, false, false, false, false},
        {"ParadaApstiprinajums", F::PrParadaApstiptin, 0, 1, false, false, false, false, false},
        {"CenuLapa", F::PrPasutCenuLapa, 0, 1, false, false, false, false, false},
        {"CenuPiedavajums", F::PrCenuPiedavajumsYfrel, 0, 1, false, false, false, false, false},
        {"LigumaPielikums", F::PrLigumaPielikums, 0, 1, false, false, false, false, false},
        {"Pasizmaksa3Cena", F::PrPasutPasizmDRNAkcize, 2, 1, false, false, false, false, false},
        {"Pasizmaksa", F::PrPasutPasizmDRNAkcize, 1, 1, false, false, false, false, false},
    };
    EXPECT_EQ(std::size(tabula), PasutijumuDrukasVienumi().size());
    IerakstitFormas f;
    for (const Gaidits& g : tabula) {
        SCOPED_TRACE(g.vards);
        // a lines order the check refuses reaches the form as the entry order
        ASSERT_TRUE(drukat(g.vards, arRindu, QStringLiteral("1; DELETE FROM O_PASPAV")));
        ASSERT_FALSE(f.darbi.empty());
        const IerakstitFormas::Darbs& d = f.darbi.back();
        EXPECT_EQ(d.forma, g.forma);
        EXPECT_EQ(d.d.pasutijums, arRindu);
        EXPECT_EQ(d.d.veids, g.veids);
        EXPECT_EQ(d.d.rekviziti, g.rekviziti);
        EXPECT_EQ(d.d.arAtlaidi, g.arAtlaidi);
        EXPECT_EQ(d.d.apstiprinatie, g.apstiprinatie);
        EXPECT_EQ(d.d.bezIzsniedzeja, g.bezIzsniedzeja);
        EXPECT_EQ(d.d.artikuli34, g.artikuli34);
        EXPECT_FALSE(d.d.eDokuments);
        EXPECT_FALSE(d.d.uzPrinteri);
        EXPECT_EQ(d.d.rinduKartiba, g.arKartibu ? QStringLiteral(" O_PASPRC.ISN ") : QString());
    }
    EXPECT_EQ(f.darbi.size(), std::size(tabula));
    EXPECT_TRUE(zinas.isEmpty());
    // an accepted lines order passes as the check gives it; an empty one stays empty (by goods name)
    ASSERT_TRUE(drukat("Kvits", arRindu, QStringLiteral("PRECE DESCENDING")));
    EXPECT_EQ(f.darbi.back().d.rinduKartiba, PasutijumuRinduKartiba(QStringLiteral("PRECE DESCENDING")));
    EXPECT_NE(f.darbi.back().d.rinduKartiba, QStringLiteral(" O_PASPRC.ISN "));
    ASSERT_TRUE(drukat("Kvits", arRindu));
    EXPECT_TRUE(f.darbi.back().d.rinduKartiba.isEmpty());
}

// The items that need a line refuse an order without lines with the message; the others still open
// their (empty) form; an item whose form is not registered does nothing.
TEST_F(PasutijumuDrukas, NeedsALineAndUnregisteredForms) {
    {
        IerakstitFormas f;
        for (const char* v : {"btRekins", "RekinsBezAtlaides", "RekinsDerigTerm2", "PasRekIepakojuma"}) {
            EXPECT_FALSE(drukat(v, tukss)) << v;
        }
        EXPECT_TRUE(f.darbi.empty());
        EXPECT_EQ(zinas, QStringList(4, QStringLiteral("Pasūtījumā nav datu, drukāt nevar !!!")));
        zinas.clear();
        EXPECT_TRUE(drukat("Kvits", tukss));
        EXPECT_TRUE(drukat("RekinsApstiprinatais", tukss));
        ASSERT_EQ(f.darbi.size(), 2u);
        EXPECT_EQ(f.darbi[0].d.pasutijums, tukss);
    }
    EXPECT_FALSE(drukat("Kvits", arRindu));
    EXPECT_TRUE(zinas.isEmpty());
}

// The invoice of confirmed quantities for every marked order: in mark order, each moved to first, to the
// printer in the copies asked; a copies text that is no whole number prints one.
TEST_F(PasutijumuDrukas, ConfirmedInvoicesOfTheMarkedOrdersWithCopies) {
    const std::pair<const char*, int> kopijas[] = {{"3", 3}, {" 2 ", 2}, {"x", 1},  {"", 1},
                                                   {"0", 1}, {"-2", 1},  {"1.5", 1}};
    for (const auto& [t, k] : kopijas)
        EXPECT_EQ(DrukasKopijas(QString::fromLatin1(t)), k) << t;
    IerakstitFormas f;
    std::vector<qint64> gajieni;
    DrukatApstiprinatoVisiem(LogaDrukasVide(c(), d.LietotajaDati(), d.FirmasDati()), {9, 3, 5}, 2,
                             QStringLiteral("N_KLPREC.GNOS DESC"), nullptr, [&](qint64 isn) {
                                 gajieni.push_back(isn);
                                 // the list stands on the order while it prints
                                 EXPECT_EQ(f.darbi.size(), gajieni.size() - 1);
                             });
    EXPECT_EQ(gajieni, (std::vector<qint64>{9, 3, 5}));
    ASSERT_EQ(f.darbi.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        const PasutijumaDruka& d = f.darbi[i].d;
        EXPECT_EQ(f.darbi[i].forma, PasutijumaForma::PrPasutijumiRekins);
        EXPECT_EQ(d.pasutijums, int(gajieni[i]));
        EXPECT_EQ(d.veids, 2);
        EXPECT_EQ(d.rekviziti, 1);
        EXPECT_TRUE(d.apstiprinatie);
        EXPECT_FALSE(d.arAtlaidi || d.bezIzsniedzeja || d.eDokuments);
        EXPECT_TRUE(d.uzPrinteri);
        EXPECT_EQ(d.kopijas, 2);
    }
    f.darbi.clear();
    DrukatApstiprinatoVisiem(LogaDrukasVide(c(), d.LietotajaDati(), d.FirmasDati()), {}, 1, {}, nullptr,
                             [](qint64) { ADD_FAILURE(); });
    EXPECT_TRUE(f.darbi.empty());
}

// The lists: the marked orders' keys with the status change, the day as a bound value that selects every
// order of that day and changes none, the filter's values with "Visi" as 0, the period's title.
TEST_F(PasutijumuDrukas, ListsGetKeysValuesAndStructuredConditions) {
    const PasutijumaDruka atl = SarakstsArAtlasitajiem({7, 4});
    EXPECT_EQ(atl.pasutijumi, (std::vector<qint64>{7, 4}));
    EXPECT_TRUE(atl.mainitStatusu);
    EXPECT_EQ(Palodzes({7, 4}).pasutijumi, (std::vector<qint64>{7, 4}));
    EXPECT_FALSE(Palodzes({7}).mainitStatusu);

    const PasutijumaDruka diena = SarakstsParDienu(QDate(2026, 12, 10));
    EXPECT_FALSE(diena.mainitStatusu);
    EXPECT_TRUE(diena.pasutijumi.empty());
    pasutijums("CITA", QDate(2026, 12, 11));
    commit();
    const db::ColumnList kol = db::ColumnList::ofTables(c(), {QStringLiteral("O_PASPAV")});
    const QString sql = diena.nosacijumi.sql(kol);
    EXPECT_FALSE(sql.contains(QStringLiteral("2026"))) << sql.toStdString();
    db::Query q(c(), "SELECT NR_PAVADZ FROM O_PASPAV WHERE " + sql + " ORDER BY NR_PAVADZ");
    diena.nosacijumi.bind(q);
    QStringList nr;
    for (q.open(); !q.eof(); q.next())
        nr << q.field(0).asString();
    EXPECT_EQ(nr, QStringList({"R-1", "T-1"}));
    EXPECT_EQ(SarakstsParDienuArSummam(QDate(2026, 12, 10)).diena, QDate(2026, 12, 10));

    PasutijumuFiltrs f;
    f.DatumsNo = QDate(2026, 12, 1);
    f.DatumsLidz = QDate(2026, 12, 31);
    f.TerminsNo = QDate(2026, 12, 5);
    f.TerminsLidz = QDate(2027, 1, 5);
    f.rdPasutVeids = 2;
    f.Klients = k2;
    f.Agents = agents;
    f.CheckKlienti = true;
    f.chkAgents = false;
    const PasutijumaDruka g = SarakstsArGrupam(f);
    EXPECT_EQ(g.datumsNo, f.DatumsNo);
    EXPECT_EQ(g.datumsLidz, f.DatumsLidz);
    EXPECT_EQ(g.terminsNo, f.TerminsNo);
    EXPECT_EQ(g.terminsLidz, f.TerminsLidz);
    EXPECT_EQ(g.pasutVeids, 1);
    EXPECT_EQ(g.klients, 0);
    EXPECT_EQ(g.agents, agents);
    f.rdPasutVeids = 0;
    f.CheckKlienti = false;
    EXPECT_EQ(SarakstsArGrupam(f).pasutVeids, -1);
    EXPECT_EQ(SarakstsArGrupam(f).klients, k2);

    db::Condition atlase;
    atlase.add(QStringLiteral("O_PASPAV.ISKLIENT"), db::Op::Equal, {k1});
    const PasutijumaDruka n = NobidesNoCenam(atlase, f);
    EXPECT_EQ(
        n.virsraksts,
        QStringLiteral("NOBĪDES NO DEFINĒTAJĀM PĀRDOŠANAS CENĀM PASŪTĪJUMOS PAR 01.12.2026-31.12.2026"));
    EXPECT_EQ(n.nosacijumi.text(), atlase.text());
    EXPECT_EQ(Sudzibas(atlase).nosacijumi.text(), atlase.text());
    EXPECT_EQ(Sudzibas(atlase).pasutijums, 0);
}

// The template's data: the order's lines as label data with the calculated fields, in the lines order; a
// lines order the data lack, or none, gives the goods name's order. The file kind by the extension.
TEST_F(PasutijumuDrukas, TemplateDataInTheLinesOrderOrByGoodsName) {
    const int b = ievietot("INSERT INTO N_KLPREC (GNOS, ARTIKULS) VALUES ('Bumbieri', 'Z9')");
    const int a = ievietot("INSERT INTO N_KLPREC (GNOS, ARTIKULS) VALUES ('Āboli', 'A1')");
    sanemt(b, nodA, 10, QDate(2026, 12, 1), "F", 4);
    const int h = pasutijums("S-1", QDate(2026, 12, 10), "APMNOTTERMINI=:T",
                             {{"T", QStringLiteral("01.01.2027|60|60|pirmā")}});
    rinda(h, b, 5, 10);
    rinda(h, a, 2, 25);
    commit();
    db::DataSet s(c());
    SagatavotSablonu(s);
    const auto preces = [&](const QString& kartiba) {
        AtvertSablonu(s, SablonaVaicajums(c(), d.LietotajaDati(), h, kartiba));
        const FWordDati d = FWordNolasit(s);
        QStringList r;
        for (const auto& x : d.rindas)
            r << x[d.Lauks("GNOS")].toString() + "/" + x[d.Lauks("IepCena")].toString() + "/" +
                     x[d.Lauks("DalSumma_1")].toString();
        return r;
    };
    const QStringList pecArtikula = {"Āboli/0/60", "Bumbieri/4/60"};
    const QStringList pecIevades = {"Bumbieri/4/60", "Āboli/0/60"};
    EXPECT_EQ(preces("ARTIKULS ASCENDING"), pecArtikula);
    EXPECT_EQ(preces("ARTIKULS DESCENDING"), pecIevades);
    // the goods collate by the database's order of letters; the fallback gives the same as asking for it
    const QStringList pecGnos = preces("PRECE ASCENDING");
    EXPECT_EQ(pecGnos.size(), 2);
    for (const char* k : {"SUMMA DESCENDING", ""})
        EXPECT_EQ(preces(QString::fromLatin1(k)), pecGnos) << k;
    // a text the check refuses: the entry order, and nothing of it reaches the statement
    EXPECT_EQ(preces("1; DELETE FROM O_PASPRC"), pecIevades);
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM O_PASPRC WHERE ISPASPAV=:H", {{"H", h}}), 2);
    // an order without lines: no rows
    AtvertSablonu(s, SablonaVaicajums(c(), d.LietotajaDati(), tukss, {}));
    EXPECT_TRUE(FWordNolasit(s).rindas.isEmpty());

    const std::pair<const char*, SablonaVeids> faili[] = {
        {"/t/PasutRekins.docx", SablonaVeids::Word}, {"/t/R.DOCX", SablonaVeids::Word},
        {"/t/vecais.doc", SablonaVeids::Word},       {"/t/R.qr2", SablonaVeids::Dizainers},
        {"/t/R.Qr2", SablonaVeids::Dizainers},       {"/t/MANS.DOC/rekins.qr2", SablonaVeids::Dizainers},
    };
    for (const auto& [f, v] : faili)
        EXPECT_EQ(SablonaFailaVeids(QString::fromLatin1(f)), v) << f;
}

} // namespace
