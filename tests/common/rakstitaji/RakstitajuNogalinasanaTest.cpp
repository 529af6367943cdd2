#include "common/rakstitaji/TO_atgpavTable.h"
#include "common/rakstitaji/TO_parcpvTable.h"
#include "common/rakstitaji/TO_parpavTable.h"
#include "common/rakstitaji/TO_paspavTable.h"
#include "common/rakstitaji/TO_preceTable.h"
#include "tests/common/rakstitaji/RakstitajuVide.h"

// The receiving, return, repricing, transfer and order writers, each killed half way through a
// 1,000-line document in a second workstation: nothing of the document stays.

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

struct NogalinamsRakstitajs {
    const char* veids;
    const char* rinduTabula;
    std::vector<const char*> dokumentaTabulas;
    // writes the 1,000-line document with stock movement where the writer moves stock; `otra` is a
    // second department
    std::function<void(int otra)> rakstit;
};

const std::vector<NogalinamsRakstitajs>& nogalinamieRakstitaji() {
    static const std::vector<NogalinamsRakstitajs> v = {
        {"prece",
         "O_PRECE",
         {"O_PAVADZ", "O_PRECE"},
         [](int) {
             TO_preceTable w;
             w.ISKLIENT = 1;
             w.ISNODALA = 1;
             w.DAT_SANEM = QDate(2024, 3, 10);
             w.NR_PAVADZ = QStringLiteral("NOGALINATS");
             w.KustetAtlikumu = true;
             w.O_PAVADZInsert();
             w.DAUDZUMS = 1;
             w.CENA = 1;
             for (int i = 0; i < 1000; ++i) {
                 liktRindu(w, i);
                 w.O_PRECEInsert();
             }
             w.Saglabat();
         }},
        {"atgpav",
         "O_ATGPRC",
         {"O_ATGPAV", "O_ATGPRC"},
         [](int) {
             TO_atgpavTable w;
             w.ISKLIENT = 1;
             w.ISNODALA = 1;
             w.FROM_WHAT = 2;
             w.DATUMS = QDate(2024, 3, 10);
             w.NR_PAVADZ = QStringLiteral("NOGALINATS");
             w.KustetAtlikumu = true;
             w.O_ATGPAVInsert();
             w.DAUDZUMS = 1;
             w.CENA = 1;
             for (int i = 0; i < 1000; ++i) {
                 liktRindu(w, i);
                 w.O_ATGPRCInsert();
             }
             w.Saglabat();
         }},
        {"parcpv",
         "O_PARCPR",
         {"O_PARCPV", "O_PARCPR"},
         [](int) {
             TO_parcpvTable w;
             w.AtrastAktu(1, QStringLiteral("NOGALINATS"), QDate(2024, 3, 10), 0, {});
             w.CENA_UZ = 1;
             for (int i = 0; i < 1000; ++i) {
                 liktRindu(w, i);
                 w.O_PARCPRInsert();
             }
             w.Saglabat();
         }},
        {"parpav",
         "O_PARPRC",
         {"O_PARPAV", "O_PARPRC"},
         [](int otra) {
             TO_parpavTable w;
             w.ISNODALANO = 1;
             w.ISNODALAUZ = otra;
             w.DATUMS = QDate(2024, 3, 10);
             w.NR_PAVADZ = QStringLiteral("NOGALINATS");
             w.KustetAtlikumu = true;
             w.O_PARPAVInsert();
             w.DAUDZUMS = 1;
             w.CENA = 1;
             for (int i = 0; i < 1000; ++i) {
                 liktRindu(w, i);
                 w.O_PARPRCInsert();
             }
             w.Saglabat();
         }},
        {"paspav",
         "O_PASPRC",
         {"O_PASPAV", "O_PASPRC"},
         [](int) {
             TO_paspavTable w;
             w.ISKLIENT = 1;
             w.ISNODALA = 1;
             w.DATUMS = QDate(2024, 3, 10);
             w.NR_PAVADZ = QStringLiteral("NOGALINATS");
             w.O_PASPAVInsert();
             w.DAUDZUMS = 1;
             w.CENA = 1;
             for (int i = 0; i < 1000; ++i) {
                 liktRindu(w, i);
                 w.O_PASPRCInsert();
             }
             w.Saglabat();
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
    void darbs(TMainFormDati&) override {
        RegistretPrecuSaites();
        nogalinamaisRakstitajs(qEnvironmentVariable(rakstitajaVeids))
            .rakstit(qEnvironmentVariableIntValue(rakstitajaNodala));
    }
};

const bool rakstitajaBernsRegistrets =
    RegistretBernu<RakstitajaBerns>(rakstitajaBernaDb, "RakstitajaBerns", "Rakstit");

} // namespace

class RakstitajaNogalinasana : public RakstitajuVide, public ::testing::WithParamInterface<const char*> {};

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
                         ::testing::Values("prece", "atgpav", "parcpv", "parpav", "paspav"));
