/*
 * Stores small documents with goods lines and 3D places in the database, prints them through
 * TPrPZ3D and compares the printed texts. The fixture supplies the places, a second department and
 * two helpers: one inserts a document of a given kind and returns its ISN, the other runs the form
 * on that ISN and kind. Further tests take a document that does not exist, a kind that makes the
 * run fail, and the opener that makes the form by its registered name.
 */
#include "tests/testlib/DrukasFixture.h"

#include "common/data/LoguRegistrs.h"
#include "common/output/DrukasFormas.h"
#include "common/output/DrukasSesija.h"
#include "common/output/Izvietojums3DAtskaite.h"
#include "documents/izvietojums/IzvietojumsLogi.h"
#include "documents/izvietojums/PrPZ3DForm.h"
#include "platform/report/Preview.h"
#include "platform/ui/Modal.h"

namespace {

class Izvietojums3DTests : public DrukasTests {
protected:
    void SetUp() override {
        DrukasTests::SetUp();
        // The two places differ in RINDA, SEKCIJA and STAVS, so a mixed-up place or column shows
        // in the expected texts.
        vieta1 = ins("INSERT INTO N_DEPART (GNOS, RINDA, SEKCIJA, STAVS, FLAG_3D) VALUES ('V1', 'R1', 'S2', "
                     "'3', 'T') RETURNING ISN");
        vieta2 = ins("INSERT INTO N_DEPART (GNOS, RINDA, SEKCIJA, STAVS, FLAG_3D) VALUES ('V2', 'R4', 'S5', "
                     "'6', 'T') RETURNING ISN");
        otraNodala = ins("INSERT INTO N_DEPART (GNOS) VALUES ('Veikals Ogre') RETURNING ISN");
    }

    // A document of the kind with two lines: water at place 1, bread at place 2.
    qint64 dokuments(int veids, qint64 vietaMaizei = -1) {
        // A default argument cannot name a member, so -1 stands for vieta2. Passing 0 is
        // different: it reaches the rinda lambda and is stored as NULL, a line without a place.
        if (vietaMaizei < 0) vietaMaizei = vieta2;
        struct Tabulas {
            const char* galva;
            const char* galvasKolonnas;
            const char* rindas;
            const char* saite;
            const char* vieta;
        };
        const Tabulas t[] = {
            {"O_PAVADZ", "DAT_SANEM, NR_PAVADZ, ISKLIENT", "O_PRECE", "ISPAVADZ", "IS3DVIETA"},
            {"O_PAVOUT", "DATUMS, NR_PAVADZ, ISKLIENT", "O_PRCOUT", "ISPAVOUT", "IS3DVIETA"},
            {"O_PARPAV", "DATUMS, NR_PAVADZ, ISNODALANO", "O_PARPRC", "ISPARVPAV", "IS3DVIETA_NO"},
            {"O_PARPAV", "DATUMS, NR_PAVADZ, ISNODALAUZ", "O_PARPRC", "ISPARVPAV", "IS3DVIETA_UZ"},
            {"O_PRATL_PAV", "DATUMS, NR_PAVADZ, ISNODALA", "O_PRATL_PRC", "ISPRATLPAV", "IS3DVIETA"},
            {"O_ATGPAV", "DATUMS, NR_PAVADZ, ISKLIENT", "O_ATGPRC", "ISATGPAV", "IS3DVIETA"},
        };
        // veids must be 1 to 6, as it indexes the array directly. Kind 3 takes t[2] with the _NO
        // place column; kind 4 uses the same two tables with the _UZ one.
        const Tabulas& x = t[veids - 1];
        // The header's last column decides whose ISN is stored: the client for kinds 1, 2 and 6,
        // the other department for 3, 4 and 5.
        const qint64 otrais = QByteArray(x.galvasKolonnas).contains("ISKLIENT") ? klients : otraNodala;
        // The number is stored with spaces around it while the expected titles read "Nr.
        // 123-07.03.2024", so the printout has to trim it.
        const qint64 dok =
            ins(QStringLiteral("INSERT INTO %1 (%2) VALUES ('07.03.2024', ' 123 ', %3) RETURNING ISN")
                    .arg(QLatin1String(x.galva), QLatin1String(x.galvasKolonnas))
                    .arg(otrais));
        // The three-string arg fills %1 to %3 at once and the chained calls then take %4 to %7 in
        // turn, so their order must follow the column list.
        auto rinda = [&](qint64 prece, double daudz, qint64 vieta) {
            exec(QStringLiteral("INSERT INTO %1 (%2, ISPRECE, DAUDZUMS, %3) VALUES (%4, %5, %6, %7)")
                     .arg(QLatin1String(x.rindas), QLatin1String(x.saite), QLatin1String(x.vieta))
                     .arg(dok)
                     .arg(prece)
                     .arg(daudz)
                     .arg(vieta ? QString::number(vieta) : QStringLiteral("NULL")));
        };
        rinda(udens, 12, vieta1);
        rinda(maize, 2.5, vietaMaizei);
        return dok;
    }
    // A run as the registers start it: the document and kind as run values, the session's firm.
    rep::Document drukat(int veids, qint64 dok) {
        TPrPZ3D f(z.conn());
        // Parameters and session are set before prepare, which runs with them. The form is local,
        // and the document is returned by value to outlive it.
        f.UzstaditParametru(QStringLiteral("IsnDok"), dok);
        f.UzstaditParametru(QStringLiteral("DokVeids"), veids);
        UzstaditSesiju(f, z.dati.LietotajaDati(), z.dati.FirmasDati());
        return f.QuickRep1.prepare();
    }

    qint64 vieta1 = 0, vieta2 = 0, otraNodala = 0;
};

// One form serves every kind in turn, each with its own query and title.
TEST_F(Izvietojums3DTests, EveryDocumentKindPrintsItsLinesAndPlaces) {
    // klients is the text expected in QRDBText5; for kinds 3 to 5 it is the department's name,
    // because those headers store no client.
    const struct {
        int veids;
        const char* virsraksts;
        const char* klients;
    } cases[] = {
        {1, "PAVADZĪME AR 3 D IZVIETOJUMU Nr. 123-07.03.2024", "SIA Piegādātājs"},
        {2, "PAVADZĪME AR 3 D IZVIETOJUMU Nr. 123-07.03.2024", "SIA Piegādātājs"},
        {3, "PĀRVIETOŠANAS NO PAVADZĪME AR 3 D IZVIETOJUMU Nr. 123-07.03.2024", "Veikals Ogre"},
        {4, "PĀRVIETOŠANAS UZ PAVADZĪME AR 3 D IZVIETOJUMU Nr. 123-07.03.2024", "Veikals Ogre"},
        {5, "PAVADZĪME AR 3 D IZVIETOJUMU Nr. 123-07.03.2024", "Veikals Ogre"},
        {6, "PAVADZĪME AR 3 D IZVIETOJUMU Nr. 123-07.03.2024", "SIA Piegādātājs"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.veids);
        const rep::Document d = drukat(c.veids, dokuments(c.veids));
        // QRBand2 comes twice because the document has two goods lines; the other bands come once.
        EXPECT_EQ(joslas(d), "QRBand5 QRBand1 QRBand3 QRBand2 QRBand2 QRBand4");
        if (c.veids == 3) {
            EXPECT_TRUE(testlib::matchesGolden(
                rep::dump(d), "tests/documents/izvietojums/izvietojums3d_parvietosana.dump"));
        }
        EXPECT_EQ(textsOf(d, "TitleTXT"), QStringList{QString::fromUtf8(c.virsraksts)});
        EXPECT_EQ(textsOf(d, "QRDBText5"), QStringList{QString::fromUtf8(c.klients)});
        EXPECT_EQ(textsOf(d, "shISIORGNOS"), QStringList{"SIA Zovade"});
        EXPECT_EQ(textsOf(d, "QRDBText2"), (QStringList{"A-1", "M-1"}));
        EXPECT_EQ(textsOf(d, "QRDBText9"), (QStringList{"12.000", "2.500"}));
        EXPECT_EQ(textsOf(d, "QRDBText1"), (QStringList{"R1", "R4"}));
        EXPECT_EQ(textsOf(d, "QRDBText8"), (QStringList{"S2", "S5"}));
        EXPECT_EQ(textsOf(d, "QRDBText10"), (QStringList{"3", "6"}));
        // The sum of both lines: 12 + 2.5 = 14.5, printed with three decimals.
        EXPECT_EQ(textsOf(d, "QRExpr1"), QStringList{"14.500"});
    }
    // The six runs are found under one text, although the titles of kinds 3 and 4 begin with other
    // words.
    EXPECT_EQ(atskaitesRindas(z.conn(), QStringLiteral("PrPZ3D PAVADZĪME AR 3 D IZVIETOJUMU")), 6);
}

TEST_F(Izvietojums3DTests, DocumentWithoutLinesPrintsNoPage) {
    // This test inserts no document, so 999 stands for an ISN without rows.
    EXPECT_TRUE(drukat(6, 999).pages.empty());
}

// A run that fails in a preview shows nothing and says nothing; the form serves the next run.
TEST_F(Izvietojums3DTests, FailedPreviewRunLeavesTheFormUsable) {
    TPrPZ3D f(z.conn());
    // Kind 7 lies past the six known kinds and makes the run fail. The document itself is stored
    // as kind 2, so changing DokVeids alone later makes the same IsnDok printable.
    f.DokVeids = 7;
    f.IsnDok = int(dokuments(2));
    ui::ScriptedModal modal;
    // Earlier messages are dropped so that the check below covers the preview alone.
    zinas.clear();
    f.QuickRep1.preview(nullptr);
    EXPECT_TRUE(modal.ran.isEmpty());
    EXPECT_TRUE(zinas.shown.isEmpty());
    EXPECT_THROW(f.QuickRep1.prepare(), std::exception); // a prepare tells its caller
    f.DokVeids = 2;
    EXPECT_EQ(f.QuickRep1.prepare().pages.size(), 1u);
}

// A register below this library makes the form by its registered name on the register's connection and
// hands it the document, the kind and the session's firm; the preview shows that document.
TEST_F(Izvietojums3DTests, OpenerMakesTheFormByNameOnTheGivenConnection) {
    FirmasIestatijumi firma = z.dati.FirmasDati();
    firma.ISIORGNOS = QStringLiteral("SIA Noliktavas Serviss"); // the session's own, not the module's
    const qint64 dok = dokuments(1);
    // With a factory that returns null the opener must answer false and show no dialog. This has
    // to come before RegistretIzvietojumaLogus, after which the same call succeeds.
    ProgrammasDrukasFormas().registret(QStringLiteral("PrPZ3D"),
                                       [](db::Connection&) { return std::unique_ptr<TDrukasForma>(); });
    {
        ui::ScriptedModal modal;
        EXPECT_FALSE(Radit3DIzvietojumu(nullptr, z.conn(), z.dati.LietotajaDati(), firma, 1, dok));
        EXPECT_TRUE(modal.ran.isEmpty());
    }
    LoguRegistrs r;
    RegistretIzvietojumaLogus(r);
    rep::Document redzets;
    // The runner keeps the previewed document for the checks. It holds a reference to the local
    // redzets, so it is cleared right after the call, before redzets goes out of scope.
    rep::setPreviewRunner([&redzets](rep::PreviewDialog& d) { redzets = d.document(); });
    const bool atverts = Radit3DIzvietojumu(nullptr, z.conn(), z.dati.LietotajaDati(), firma, 1, dok);
    rep::setPreviewRunner({});
    EXPECT_TRUE(atverts);
    EXPECT_EQ(textsOf(redzets, "TitleTXT"),
              QStringList{QString::fromUtf8("PAVADZĪME AR 3 D IZVIETOJUMU Nr. 123-07.03.2024")});
    EXPECT_EQ(textsOf(redzets, "QRDBText9"), (QStringList{"12.000", "2.500"}));
    EXPECT_EQ(textsOf(redzets, "shISIORGNOS"), QStringList{"SIA Noliktavas Serviss"});
}

} // namespace
