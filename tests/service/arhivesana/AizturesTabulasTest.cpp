#include "common/data/DarbaSledzene.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "service/arhivesana/DatuAttirisanaDati.h"
#include "tests/app/klerks/KlerkaFixture.h"
#include "tests/testlib/AizturetaFirma.h"
#include "tests/testlib/TabuluNospiedums.h"

#include <vector>

// While a killed data reduction holds the firm, every table the reduction rewrites refuses every write
// of it from any workstation, in the hold's words and before the row: one case a table, over the
// demonstration firm's own rows. The clients' card is held only where its save writes an opening balance
// or takes a client away; the rest of a card, and a new client without a balance, go on.

namespace {

const QString kVards = QStringLiteral("Datu attīrīšana uz 01.12.2026");

struct Gadijums {
    const char* tabula;
    // the writes tried; none: an insert, an update of a row and a delete of a row of the table
    std::vector<const char*> rakstisanas;
};

// The clients' opening balance is its sum, its paid part and its date, each on its own.
const std::vector<const char*> kKlientuRakstisanas = {
    "INSERT INTO N_KLIENT (GNOS, PIRCEJS, SAKATLSUM) VALUES ('Jauns ar atlikumu', 'T', 12.5)",
    "INSERT INTO N_KLIENT (GNOS, PIRCEJS, SAKATLAPM) VALUES ('Jauns ar apmaksu', 'T', 3)",
    "INSERT INTO N_KLIENT (GNOS, PIRCEJS, SAKATLDAT) VALUES ('Jauns ar datumu', 'T', '01.12.2026')",
    "UPDATE N_KLIENT SET SAKATLSUM = COALESCE(SAKATLSUM, 0) + 1 WHERE ISN = 6",
    "UPDATE N_KLIENT SET SAKATLAPM = COALESCE(SAKATLAPM, 0) + 1 WHERE ISN = 6",
    "UPDATE N_KLIENT SET SAKATLDAT = '30.11.2026' WHERE ISN = 6",
    "DELETE FROM N_KLIENT WHERE ISN = (SELECT MAX(ISN) FROM N_KLIENT)",
};

const Gadijums kGadijumi[] = {
    {"O_TEKATLIK", {}},     {"O_KUSTIBAS", {}}, {"O_KUSTIBU_MENESI", {}}, {"O_KUSTIBU_GADI", {}},
    {"O_KUSTIBU_LIDZ", {}}, {"O_PAVADZ", {}},   {"O_PRECE", {}},          {"O_PARPAV", {}},
    {"O_PARPRC", {}},       {"O_ATGPAV", {}},   {"O_ATGPRC", {}},         {"O_ATGSADAL", {}},
    {"O_PAVOUT", {}},       {"O_PRCOUT", {}},   {"O_PRATL_PAV", {}},      {"O_PRATL_PRC", {}},
    {"O_PRATL_3D", {}},     {"O_PARCPV", {}},   {"O_PARCPR", {}},         {"O_APMAKS", {}},
    {"O_APMPAV", {}},       {"O_PASPAV", {}},   {"O_PASPRC", {}},         {"N_KLIENT", kKlientuRakstisanas},
};

class AizturesTabulas : public KlerkaDiena {
protected:
    void Aizturet() { testlib::AizturetFirmu(c(), kVards); }
    // The table's first column, for an update that writes a row as it is.
    QString PirmaKolonna(const QString& tabula) {
        return db::scalar<QString>(
            c(),
            QStringLiteral("SELECT FIRST 1 TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS "
                           "WHERE RDB$RELATION_NAME = :T ORDER BY RDB$FIELD_POSITION"),
            {{"T", tabula}});
    }
};

} // namespace

TEST_F(AizturesTabulas, EveryTableTheReductionRewritesRefusesEveryWriteInTheHoldsWords) {
    // the cases are the reduction's own list of its tables, but the run's marks
    QStringList tabulas = AttirisanasTabulas();
    tabulas.removeAll(QStringLiteral("O_ATTIRISANAS_SOLI"));
    QStringList gadijumi;
    for (const Gadijums& g : kGadijumi)
        gadijumi << QString::fromLatin1(g.tabula);
    tabulas.sort();
    gadijumi.sort();
    EXPECT_EQ(gadijumi, tabulas) << "a table the reduction rewrites has no case here";

    // each table's writes of its own rows: a row there to update and delete, where the demonstration
    // firm has none
    for (const char* sql :
         {"INSERT INTO O_KUSTIBU_LIDZ (ISPRECE, GADS, VEIDS, NELEGALIZ, SKAITS, DAUDZUMS) VALUES (2, 2020, "
          "1, "
          "'F', 1, 1)",
          "INSERT INTO O_ATGSADAL (ISATGPAV, NR_PAVADZ) SELECT MIN(ISN), 'S-1' FROM O_ATGPAV",
          "INSERT INTO O_PRATL_3D (ISPRATLPAV, IS3DVIETA, ISAGENTS) SELECT MIN(ISN), 1, 1 FROM O_PRATL_PAV"})
        c().executeImmediate(QString::fromLatin1(sql));
    c().shared().commitRetaining();
    for (const Gadijums& g : kGadijumi)
        EXPECT_GT(
            db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(g.tabula))), 0)
            << g.tabula << " has no row to write over";
    Aizturet();
    const testlib::TabuluNospiedums bija = testlib::nospiedums(c());
    for (const Gadijums& g : kGadijumi) {
        const QString tabula = QString::fromLatin1(g.tabula);
        QStringList rakstisanas;
        for (const char* r : g.rakstisanas)
            rakstisanas << QString::fromUtf8(r);
        if (rakstisanas.isEmpty()) {
            const QString k = PirmaKolonna(tabula);
            rakstisanas << QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(tabula)
                        << QStringLiteral("UPDATE %1 SET %2 = %2 ROWS 1").arg(tabula, k)
                        << QStringLiteral("DELETE FROM %1 ROWS 1").arg(tabula);
        }
        for (const QString& sql : rakstisanas) {
            SCOPED_TRACE(sql.toStdString());
            try {
                c().executeImmediate(sql);
                ADD_FAILURE() << g.tabula << " took a write over the held firm";
            } catch (const db::Error& e) {
                EXPECT_EQ(AizturetasFirmasVardi(c(), e), AizturetaFirmaTeksts(kVards))
                    << e.detail().toStdString();
            }
            c().shared().rollbackRetaining();
        }
    }
    EXPECT_EQ(testlib::atskiribas(bija, testlib::nospiedums(c())), QStringList());

    // a client's card goes on where it writes no opening balance
    c().executeImmediate(QStringLiteral("INSERT INTO N_KLIENT (GNOS, PIRCEJS, SAKATLSUM, SAKATLAPM) VALUES "
                                        "('Jauns bez atlikuma', 'T', 0, NULL)"));
    c().executeImmediate(QStringLiteral("UPDATE N_KLIENT SET TELEFONS = '+37120000009' WHERE ISN = 6"));
    c().shared().commitRetaining();
    EXPECT_EQ(db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM N_KLIENT WHERE GNOS = 'Jauns bez "
                                                  "atlikuma' OR TELEFONS = '+37120000009'")),
              2);
}
