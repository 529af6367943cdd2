#include "common/data/MainFormDati.h"
#include "common/rakstitaji/TO_atgpavTable.h"
#include "common/rakstitaji/TO_parcpvTable.h"
#include "common/rakstitaji/TO_parpavTable.h"
#include "common/rakstitaji/TO_paspavTable.h"
#include "common/rakstitaji/TO_prcoutTable.h"
#include "common/rakstitaji/TO_preceTable.h"
#include "tests/common/rakstitaji/RakstitajuVide.h"
#include "tests/testlib/NogalinamsBerns.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <csignal>

// Each writer killed half way through a 1,000-line document in a second workstation: nothing of
// the document stays.

namespace {

const char* const rakstitajaBernaDb = "ZV_RAKSTITAJA_BERNS_DB";
const char* const rakstitajaVeids = "ZV_RAKSTITAJS";
const char* const rakstitajaNodala = "ZV_RAKSTITAJA_NODALA";

// Line i of a child's document: every second line names an unknown article, so it creates goods.
struct BernaRinda {
    int prece;
    QString artikuls, nosaukums;
};
BernaRinda bernaRinda(int i) {
    if (i % 2 == 0) return {1, {}, {}};
    return {0, QStringLiteral("BERNS-%1").arg(i), QStringLiteral("Berna prece %1").arg(i)};
}

template <class W> void liktRindu(W& w, int i) {
    const BernaRinda r = bernaRinda(i);
    w.ISPRECE = r.prece;
    w.ARTIKULS = r.artikuls;
    w.GNOS = r.nosaukums;
}

// The 1,000 lines through the writer's line insert, then the closing commit (never reached).
template <class W> void bernaRindas(W& w, void (W::*ievietot)()) {
    for (int i = 0; i < 1000; ++i) {
        liktRindu(w, i);
        (w.*ievietot)();
    }
    w.Saglabat();
}

struct NogalinamsRakstitajs {
    const char* veids;
    const char* rinduTabula;
    std::vector<const char*> dokumentaTabulas;
    // writes the 1,000-line document with stock movement where the writer moves stock, in the child's
    // session `d`; `otra` is a second department
    std::function<void(TMainFormDati& d, int otra)> rakstit;
};

const std::vector<NogalinamsRakstitajs>& nogalinamieRakstitaji() {
    static const std::vector<NogalinamsRakstitajs> v = {
        {"prcout",
         "O_PRCOUT",
         {"O_PAVOUT", "O_PRCOUT"},
         [](TMainFormDati& d, int) {
             TO_prcoutTable w(*d.ZOVADE_DB, d.LietotajaDati());
             w.ISKLIENT = 1;
             w.ISNODALA = 1;
             w.DATUMS = QDate(2024, 3, 10);
             w.NR_PAVADZ = QStringLiteral("NOGALINATS");
             w.KustetAtlikumu = true;
             w.O_PAVOUTInsert();
             w.DAUDZUMS = 1;
             w.CENA = 1;
             bernaRindas(w, &TO_prcoutTable::O_PRCOUTInsert);
         }},
        {"prece",
         "O_PRECE",
         {"O_PAVADZ", "O_PRECE"},
         [](TMainFormDati& d, int) {
             TO_preceTable w(*d.ZOVADE_DB, d.LietotajaDati(), d.FirmasDati());
             w.ISKLIENT = 1;
             w.ISNODALA = 1;
             w.DAT_SANEM = QDate(2024, 3, 10);
             w.NR_PAVADZ = QStringLiteral("NOGALINATS");
             w.KustetAtlikumu = true;
             w.O_PAVADZInsert();
             w.DAUDZUMS = 1;
             w.CENA = 1;
             bernaRindas(w, &TO_preceTable::O_PRECEInsert);
         }},
        {"atgpav",
         "O_ATGPRC",
         {"O_ATGPAV", "O_ATGPRC"},
         [](TMainFormDati& d, int) {
             TO_atgpavTable w(*d.ZOVADE_DB, d.LietotajaDati());
             w.ISKLIENT = 1;
             w.ISNODALA = 1;
             w.FROM_WHAT = 2;
             w.DATUMS = QDate(2024, 3, 10);
             w.NR_PAVADZ = QStringLiteral("NOGALINATS");
             w.KustetAtlikumu = true;
             w.O_ATGPAVInsert();
             w.DAUDZUMS = 1;
             w.CENA = 1;
             bernaRindas(w, &TO_atgpavTable::O_ATGPRCInsert);
         }},
        {"parcpv",
         "O_PARCPR",
         {"O_PARCPV", "O_PARCPR"},
         [](TMainFormDati& d, int) {
             TO_parcpvTable w(*d.ZOVADE_DB, d.LietotajaDati(), d.FirmasDati());
             w.AtrastAktu(1, QStringLiteral("NOGALINATS"), QDate(2024, 3, 10), 0, {});
             w.CENA_UZ = 1;
             bernaRindas(w, &TO_parcpvTable::O_PARCPRInsert);
         }},
        {"parpav",
         "O_PARPRC",
         {"O_PARPAV", "O_PARPRC"},
         [](TMainFormDati& d, int otra) {
             TO_parpavTable w(*d.ZOVADE_DB, d.LietotajaDati());
             w.ISNODALANO = 1;
             w.ISNODALAUZ = otra;
             w.DATUMS = QDate(2024, 3, 10);
             w.NR_PAVADZ = QStringLiteral("NOGALINATS");
             w.KustetAtlikumu = true;
             w.O_PARPAVInsert();
             w.DAUDZUMS = 1;
             w.CENA = 1;
             bernaRindas(w, &TO_parpavTable::O_PARPRCInsert);
         }},
        {"paspav",
         "O_PASPRC",
         {"O_PASPAV", "O_PASPRC"},
         [](TMainFormDati& d, int) {
             TO_paspavTable w(*d.ZOVADE_DB, d.LietotajaDati());
             w.ISKLIENT = 1;
             w.ISNODALA = 1;
             w.DATUMS = QDate(2024, 3, 10);
             w.NR_PAVADZ = QStringLiteral("NOGALINATS");
             w.O_PASPAVInsert();
             w.DAUDZUMS = 1;
             w.CENA = 1;
             bernaRindas(w, &TO_paspavTable::O_PASPRCInsert);
         }},
    };
    return v;
}

const NogalinamsRakstitajs& nogalinamaisRakstitajs(const QString& veids) {
    for (const NogalinamsRakstitajs& r : nogalinamieRakstitaji())
        if (veids == QLatin1String(r.veids)) return r;
    throw std::invalid_argument("unknown writer");
}

// Run only in the child process: the writer the variable names, through the goods object.
class RakstitajaBerns : public BernaDarbstacija {
public:
    RakstitajaBerns() : BernaDarbstacija(rakstitajaBernaDb) {}

protected:
    void darbs(TMainFormDati& d) override {
        RegistretPrecuSaites();
        nogalinamaisRakstitajs(qEnvironmentVariable(rakstitajaVeids))
            .rakstit(d, qEnvironmentVariableIntValue(rakstitajaNodala));
    }
};

const bool rakstitajaBernsRegistrets =
    RegistretBernu<RakstitajaBerns>(rakstitajaBernaDb, "RakstitajaBerns", "Rakstit");

} // namespace

class RakstitajaNogalinasana : public RakstitajuVide, public ::testing::WithParamInterface<const char*> {
protected:
    // Runs this test program as a second workstation (the test `filtrs`, given this database in the
    // variable `dbMainigais` and the further `vide`) and kills it with SIGKILL while it inserts the
    // 500th line into `rinduTabula`, where a trigger holds it. A new connection then finds none of
    // the document's rows, no new goods, no log row and the stock as it was.
    void nogalinatPusceli(const char* dbMainigais, const QString& filtrs, const QString& rinduTabula,
                          const std::vector<const char*>& dokumentaTabulas,
                          const QList<std::pair<QString, QString>>& vide = {}) {
        testlib::apturetRakstot(c(), rinduTabula, "INSERT", 500);
        const int preces0 = skaits(*cits, "N_KLPREC");
        const QStringList atlikumi0 = tekAtlikumi(*cits);
        const int operacijas0 = skaits(*cits, "O_OPERACIJAS");

        auto visa = vide;
        visa.prepend({QString::fromLatin1(dbMainigais), tdb.path()});
        testlib::NogalinamsBerns berns(filtrs, visa);
        ASSERT_TRUE(berns.nogalinatKad([&] { return testlib::apturetasRindas(*cits) >= 500; })) << berns.izvade();

        auto jauns = tdb.connect();
        for (const char* tabula : dokumentaTabulas)
            EXPECT_EQ(skaits(*jauns, QString::fromLatin1(tabula)), 0) << tabula;
        EXPECT_EQ(skaits(*jauns, "N_KLPREC"), preces0);
        EXPECT_EQ(skaits(*jauns, "O_OPERACIJAS"), operacijas0);
        EXPECT_EQ(tekAtlikumi(*jauns), atlikumi0);
    }
};

TEST_P(RakstitajaNogalinasana, AWorkstationKilledHalfWayLeavesNoPartOfTheDocument) {
    const NogalinamsRakstitajs& r = nogalinamaisRakstitajs(QString::fromLatin1(GetParam()));
    const int otra = nodala();
    commit();
    nogalinatPusceli(rakstitajaBernaDb, QStringLiteral("RakstitajaBerns.*"),
                     QString::fromLatin1(r.rinduTabula), r.dokumentaTabulas,
                     {{QString::fromLatin1(rakstitajaVeids), QString::fromLatin1(r.veids)},
                      {QString::fromLatin1(rakstitajaNodala), QString::number(otra)}});
}

INSTANTIATE_TEST_SUITE_P(Writers, RakstitajaNogalinasana,
                         ::testing::Values("prcout", "prece", "atgpav", "parcpv", "parpav", "paspav"));
