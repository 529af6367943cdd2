/*
 * Seeds a test database through SQL, runs the export over it and reads the outcome back as text
 * and counts that a test can compare. SetUp must come first, because the document helpers use the
 * row keys it stores in the members. A test then inserts its documents, takes a job from Darbs,
 * hands it to Eksportet and looks at the workbook with Lapa and at the export marks in the tables.
 * Database work goes through the one connection behind c(), apart from a second one opened to see
 * what other connections can see. The registry file and the workbook live in one temporary
 * directory that belongs to the fixture.
 */
#pragma once
#include "common/data/Epasts.h"
#include "exchange/gramatvediba/QuivoEksports.h"
#include "exchange/gramatvediba/SorveltSoli.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "platform/office/SheetReader.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Busy.h"
#include "tests/testlib/TempDir.h"
#include "tests/testlib/VisasTiesibas.h"
#include "tests/testlib/ZovadeDb.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

// March 2026 of a small firm: two departments with posting accounts of every kind (the warehouse's own
// rows and rows for all departments), a supplier, a buyer with a bank, a natural person, goods at every
// VAT rate and a deposit bottle, and the documents the Sorvelt export reads in their several forms.
class SorveltTests : public ::testing::Test {
protected:
    void SetUp() override {
        reg::setFile(tmp.file(QStringLiteral("reg.ini")));
        core::setDecimalSeparator(QLatin1Char('.'));
        // All seed statements run inside this one scope, which the commit at the end of SetUp
        // closes. A new seed row belongs between the two.
        db::SaveScope save(c());
        noliktava = ins("INSERT INTO N_DEPART (GNOS, KODS) VALUES ('Noliktava', 'NOL') RETURNING ISN");
        veikals = ins("INSERT INTO N_DEPART (GNOS, KODS) VALUES ('Veikals', 'VEI') RETURNING ISN");
        const int banka =
            ins("INSERT INTO N_BANKA (GNOS, KODS) VALUES ('Banka & Co', 'BANKLV2X') RETURNING ISN");
        piegadatajs = ins("INSERT INTO N_KLIENT (GNOS, KONTS, IDKODS, REGNR, PVNKODS, ADRESE) VALUES "
                          "('SIA Piegāde', 'LV01', 'PIE', '40001', 'LV40001', 'Rīga') RETURNING ISN");
        // The bank must already be inserted, since its key goes into ISBANKA. The angle brackets
        // here and the ampersand in the bank's name are markup characters in XML, the format
        // inside an xlsx file, so they show whether names come through the workbook unchanged.
        pircejs =
            ins(QStringLiteral("INSERT INTO N_KLIENT (GNOS, KONTS, IDKODS, REGNR, PVNKODS, ADRESE, ISBANKA) "
                               "VALUES ('SIA Pircējs <Tirgotājs>', 'LV02', 'PIR', '40002', 'LV40002', "
                               "'Cēsis', %1) RETURNING ISN")
                    .arg(banka));
        // Mixes Cyrillic and Latvian letters in one name, and sets no account, registration
        // number, VAT code or address, so the export also meets a client with those columns
        // unfilled.
        persona = ins("INSERT INTO N_KLIENT (GNOS, IDKODS, PERSONA) VALUES ('Андрей Bērziņš', 'PER', 'T') "
                      "RETURNING ISN");
        p21 = prece("Maize", 21, "F");
        p12 = prece("Grāmata", 12, "F");
        p5 = prece("Piens", 5, "F");
        p0 = prece("Eksports", 0, "F");
        p10 = prece("Zāles", 10, "F");
        depozits = prece("Pudele", 21, "T");
        // There is no WHERE, so every row of N_ISI2 gets the rate. Darbs passes the same 21 in
        // defPvn; change the two together.
        exec("UPDATE N_ISI2 SET DEF_PVN = 21");
        // the warehouse's own rows and, for every other department, rows for all departments
        const auto konti = [&](const char* tabula, const QStringList& kolonnas, bool visas,
                               const char* prefikss) {
            // Each account is named after its own column, with the prefix in front. PRECE_18_D
            // holds 'PRECE_18_D' in the warehouse's row and 'vPRECE_18_D' in the row for all
            // departments, so an account in the output tells both which column and which row it
            // was taken from.
            QStringList v;
            for (const QString& k : kolonnas)
                v << QStringLiteral("'%1%2'").arg(QLatin1String(prefikss), k);
            // A row for all departments has NULL in ISNODALA and 'T' in VISAS_NODALAS; the other
            // kind carries the warehouse's key and 'F'. The warehouse must therefore be inserted
            // before the first call.
            exec(QStringLiteral("INSERT INTO %1 (ISNODALA, VISAS_NODALAS, %2) VALUES (%3, '%4', %5)")
                     .arg(QLatin1String(tabula), kolonnas.join(QLatin1Char(',')))
                     .arg(visas ? QStringLiteral("NULL") : QString::number(noliktava))
                     .arg(visas ? QStringLiteral("T") : QStringLiteral("F"), v.join(QLatin1Char(','))));
        };
        const QStringList sanem = {
            "PRECE_18_D",   "PRECE_18_K",     "PRECE_18_PVN",   "PRECE_12_D",   "PRECE_12_K",
            "PRECE_12_PVN", "PRECE_5_D",      "PRECE_5_K",      "PRECE_5_PVN",  "PRECE_0_D",
            "PRECE_0_K",    "PRECEVAL_18_D",  "PRECEVAL_18_K",  "PRECEVAL_0_D", "PRECEVAL_0_K",
            "SAN_ES_D",     "SAN_ES_K",       "SAN_ES_PVN_D",   "SAN_ES_PVN_K", "SAN_ES_REV_D",
            "SAN_ES_REV_K", "DEPOZITATARA_D", "DEPOZITATARA_K", "TARA_D",       "TARA_K",
            "TARA_PVN",     "TRANSP_D",       "TRANSP_K",       "TRANSP_PVN"};
        // the rows for all departments come first by key, so the department's own row wins by its rule
        konti("O_PAVADZKONTI", sanem, true, "v");
        // TIPS is filled only in the warehouse's row, where it holds the text 'TIPS'. This is also
        // the only account table given a row for all departments; the ones below have just the
        // warehouse's.
        konti("O_PAVADZKONTI", sanem + QStringList{"TIPS"}, false, "");
        const QStringList izr = {"PARD_18_D",      "PARD_18_K",      "PARD_18_PVN",    "PARD_12_D",
                                 "PARD_12_K",      "PARD_12_PVN",    "PARD_5_D",       "PARD_5_K",
                                 "PARD_5_PVN",     "PARD_0_D",       "PARD_0_K",       "PARDVAL_21_D",
                                 "PARDVAL_21_K",   "PARDVAL_21_PVN", "PARDVAL_12_D",   "PARDVAL_12_K",
                                 "PARDVAL_12_PVN", "PARDVAL_5_D",    "PARDVAL_5_K",    "PARDVAL_5_PVN",
                                 "PARDVAL_0_D",    "PARDVAL_0_K",    "DEPOZITATARA_D", "DEPOZITATARA_K",
                                 "IEP_D",          "IEP_K"};
        konti("O_IZRKONTI", izr, false, "");
        // Every stem yields a column ending in _D and one ending in _K, so PIEG_18 becomes
        // PIEG_18_D and PIEG_18_K. The 22 stems make 44 columns, and OPERACIJA is added in the
        // call.
        QStringList atgr;
        for (const char* p : {"PIEG_18",     "PIEG_12",
                              "PIEG_5",      "PIEG_0",
                              "PIEG_18_PVN", "PIEG_12_PVN",
                              "PIEG_5_PVN",  "PIEG_DEPOZITATARA",
                              "IZR_18",      "IZR_12",
                              "IZR_5",       "IZR_0",
                              "IZR_18_PVN",  "IZR_12_PVN",
                              "IZR_5_PVN",   "IZR_DEPOZITATARA",
                              "PIEGVAL_21",  "PIEGVAL_21_PVN",
                              "PIEGVAL_5",   "PIEGVAL_5_PVN",
                              "PIEGVAL_0",   "IEP"})
            atgr << QLatin1String(p) + QStringLiteral("_D") << QLatin1String(p) + QStringLiteral("_K");
        konti("O_ATGRKONTI", atgr + QStringList{"OPERACIJA"}, false, "");
        konti("O_PARVKONTI",
              {"IEP_D", "IEP_K", "IEP_PVN_D", "IEP_PVN_K", "PARD_D", "PARD_K", "PARD_PVN_D", "PARD_PVN_K",
               "DEPOZITATARA_D", "DEPOZITATARA_K"},
              false, "");
        // The six account values are all different, so a swapped side or a mix-up with the VAT
        // pair shows in the output. Apmaksa books every payment under this row.
        banka_ = ins("INSERT INTO O_APMKONTI (NOSAUKUMS, SANEMTS_D, SANEMTS_K, IZRAKSTITS_D, IZRAKSTITS_K, "
                     "IZRAKSTITSPVN_D, IZRAKSTITSPVN_K, PAMATS) VALUES ('Banka', 'S-D', 'S-K', 'I-D', 'I-K', "
                     "'IP-D', 'IP-K', 'Bankas maksājums') RETURNING ISN");
        save.commit();
    }

    db::Connection& c() { return z.conn(); }
    void exec(const QString& sql) { db::Query(c(), sql).exec(); }
    // Decodes the literal as UTF-8, which keeps the Latvian and Cyrillic letters intact. The const
    // char* form of ins does the same.
    void exec(const char* sql) { exec(QString::fromUtf8(sql)); }
    // The statement has to end in RETURNING ISN, as that value becomes the key that later inserts
    // refer to.
    int ins(const QString& sql) { return int(db::insertReturning(c(), sql)); }
    int ins(const char* sql) { return ins(QString::fromUtf8(sql)); }
    // The name is pasted between quotes in the SQL, so it must not contain an apostrophe. The rate
    // stored here belongs to the goods; a document line brings its own in Linija::pvn, and a test
    // may let the two differ.
    int prece(const char* nos, double pvn, const char* dep) {
        return ins(
            QStringLiteral("INSERT INTO N_KLPREC (GNOS, NODOKLIS, DEPOZITATARA) VALUES ('%1', %2, '%3') "
                           "RETURNING ISN")
                .arg(QString::fromUtf8(nos))
                .arg(pvn)
                .arg(QLatin1String(dep)));
    }

    // Filled by position: {p21, 2, 10, 21} is two pieces at 10 with 21 % VAT, leaving the rate at
    // 0 and the currency empty. When both are given, the rate comes before the currency. Only
    // Sanemsana and Atgriesana store these last two; the other documents ignore them.
    struct Linija {
        int prece;
        double daudzums, cena, pvn;
        double kurss = 0;
        const char* valuta = "";
    };
    // A document with its lines; `galva` then sets header columns the test names (totals the lines
    // would give otherwise, flags, own accounts).
    int Sanemsana(const char* nr, int klients, int nodala, const char* datums, std::vector<Linija> l,
                  const char* galva = "") {
        // The header goes in first because each line needs its key. The datums argument fills
        // DAT_SANEM alone, while DAT_PAVADZ and APM_LIDZ are fixed. Dates are given as text in
        // day.month.year form, like the fixed ones.
        const int isn =
            ins(QStringLiteral("INSERT INTO O_PAVADZ (ISKLIENT, ISNODALA, NR_PAVADZ, PZ_SERIJA, DAT_SANEM, "
                               "DAT_PAVADZ, APM_LIDZ, NELEGALIZ) VALUES (%1, %2, '%3', 'SN', '%4', "
                               "'01.03.2026', '30.04.2026', 'F') RETURNING ISN")
                    .arg(klients)
                    .arg(nodala)
                    .arg(QLatin1String(nr), QLatin1String(datums)));
        for (const Linija& x : l)
            exec(QStringLiteral(
                     "INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA, ATLAIDE, NODOKLIS, VALUTA, "
                     "VAL_KURSS) VALUES (%1, %2, %3, %4, 0, %5, '%6', %7)")
                     .arg(isn)
                     .arg(x.prece)
                     .arg(x.daudzums)
                     .arg(x.cena)
                     .arg(x.pvn)
                     .arg(QLatin1String(x.valuta))
                     .arg(x.kurss));
        // Has to follow the lines, so that a total named in galva replaces whatever the header
        // holds by then.
        galvai("O_PAVADZ", isn, galva);
        return isn;
    }
    // Discount is fixed at 0 and the purchase price IEP_CENA at 1 on every line, whatever the
    // selling price.
    int Izrakstisana(const char* nr, int klients, int nodala, const char* datums, std::vector<Linija> l,
                     const char* galva = "") {
        const int isn =
            ins(QStringLiteral("INSERT INTO O_PAVOUT (ISKLIENT, ISNODALA, NR_PAVADZ, PZ_SERIJA, DATUMS, "
                               "APM_LIDZ) VALUES (%1, %2, '%3', 'IZ', '%4', '15.04.2026') RETURNING ISN")
                    .arg(klients)
                    .arg(nodala)
                    .arg(QLatin1String(nr), QLatin1String(datums)));
        for (const Linija& x : l)
            exec(
                QStringLiteral("INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA, PIECENOJ, NODOKLIS, "
                               "IEP_CENA) VALUES (%1, %2, %3, %4, 0, %5, 1)")
                    .arg(isn)
                    .arg(x.prece)
                    .arg(x.daudzums)
                    .arg(x.cena)
                    .arg(x.pvn));
        galvai("O_PAVOUT", isn, galva);
        return isn;
    }
    // Takes no department: a return is always booked on the warehouse, whose accounts are the only
    // ones seeded for returns. The noKa argument goes unchanged into FROM_WHAT.
    int Atgriesana(const char* nr, int klients, int noKa, const char* datums, std::vector<Linija> l,
                   const char* galva = "") {
        const int isn =
            ins(QStringLiteral("INSERT INTO O_ATGPAV (ISKLIENT, ISNODALA, NR_PAVADZ, PZ_SERIJA, DATUMS, "
                               "FROM_WHAT, NELEGALIZ) VALUES (%1, %2, '%3', 'AT', '%4', %5, 'F') "
                               "RETURNING ISN")
                    .arg(klients)
                    .arg(noliktava)
                    .arg(QLatin1String(nr), QLatin1String(datums))
                    .arg(noKa));
        for (const Linija& x : l)
            exec(QStringLiteral(
                     "INSERT INTO O_ATGPRC (ISATGPAV, ISPRECE, DAUDZUMS, CENA, PIECENOJ, NODOKLIS, IEP_CENA, "
                     "VALUTA, VAL_KURSS) VALUES (%1, %2, %3, %4, 0, %5, 1, '%6', %7)")
                     .arg(isn)
                     .arg(x.prece)
                     .arg(x.daudzums)
                     .arg(x.cena)
                     .arg(x.pvn)
                     .arg(QLatin1String(x.valuta))
                     .arg(x.kurss));
        galvai("O_ATGPAV", isn, galva);
        return isn;
    }
    // Needs no client, and the two departments are fixed. The selling price is derived as one and
    // a half times the line's price, so a line at 10 gets PARD_CENA 15 and the two amounts can be
    // told apart.
    int Parvietosana(const char* nr, const char* datums, std::vector<Linija> l, const char* galva = "") {
        const int isn =
            ins(QStringLiteral("INSERT INTO O_PARPAV (ISNODALANO, ISNODALAUZ, NR_PAVADZ, PZ_SERIJA, "
                               "DATUMS) VALUES (%1, %2, '%3', 'PV', '%4') RETURNING ISN")
                    .arg(noliktava)
                    .arg(veikals)
                    .arg(QLatin1String(nr), QLatin1String(datums)));
        for (const Linija& x : l)
            exec(QStringLiteral(
                     "INSERT INTO O_PARPRC (ISPARVPAV, ISPRECE, DAUDZUMS, CENA, PARD_CENA, NODOKLIS) "
                     "VALUES (%1, %2, %3, %4, %5, %6)")
                     .arg(isn)
                     .arg(x.prece)
                     .arg(x.daudzums)
                     .arg(x.cena)
                     .arg(x.cena * 1.5)
                     .arg(x.pvn));
        galvai("O_PARPAV", isn, galva);
        return isn;
    }
    // The payment date is fixed inside the month that Darbs exports. The puse argument goes into
    // SANEM_IZR and palikums into PARPALIKUM. Amounts are formatted by QString::arg with its
    // default of six significant digits, so 1234.56 is stored in full but 12345.67 would become
    // 12345.7.
    int Apmaksa(const char* dok, int klients, int puse, double summa, double palikums,
                const char* galva = "") {
        const int isn =
            ins(QStringLiteral("INSERT INTO O_APMAKS (ISKLIENT, ISNODALA, ISAPMAKSVEIDS, APMAKS_DAT, "
                               "APMAKS_DOK, APMAKS_SUM, PARPALIKUM, SANEM_IZR, NELEGALIZ) VALUES (%1, %2, "
                               "%3, '20.03.2026', '%4', %5, %6, %7, 'F') RETURNING ISN")
                    .arg(klients)
                    .arg(noliktava)
                    .arg(banka_)
                    .arg(QLatin1String(dok))
                    .arg(summa)
                    .arg(palikums)
                    .arg(puse));
        galvai("O_APMAKS", isn, galva);
        return isn;
    }
    // Here galva is the raw text of a SET clause: "NELEGALIZ = 'T'" for O_PAVADZ and key 5 runs
    // UPDATE O_PAVADZ SET NELEGALIZ = 'T' WHERE ISN = 5. Empty text skips the update; a null
    // pointer is not allowed, because the first character is read.
    void galvai(const char* tabula, int isn, const char* galva) {
        if (*galva)
            exec(QStringLiteral("UPDATE %1 SET %2 WHERE ISN = %3")
                     .arg(QLatin1String(tabula), QString::fromUtf8(galva))
                     .arg(isn));
    }

    // Every document case of the golden run.
    void VisiDokumenti();

    // The visi flag switches only the clients; all five document kinds are on either way. A test
    // that wants fewer kinds changes the returned job before passing it to Eksportet.
    QuivoDarbs Darbs(bool visi = true) {
        QuivoDarbs d;
        d.no = QDate(2026, 3, 1);
        d.lidz = QDate(2026, 3, 31);
        d.defPvn = 21;
        d.katalogs = tmp.path();
        d.veidi.sanemsana = d.veidi.apmaksa = d.veidi.izrakstisana = d.veidi.atgriesana =
            d.veidi.parvietosana = true;
        d.veidi.klienti = visi;
        return d;
    }
    // The progress object is dropped when the call returns, but pasts is a member, so a test can
    // still examine it after the export.
    QuivoRezultats Eksportet(const QuivoDarbs& d) {
        ui::RecordingProgress p;
        return EksportetUzSorvelt(c(), testlib::administrators(), d, p, pasts);
    }
    // Must match the file name the export writes into katalogs, which Darbs sets to the same
    // temporary directory.
    QString Fails() const { return tmp.file(QStringLiteral("QuivoExp.xlsx")); }
    // The workbook read back, one line per row, ";" between the cells and numbers in the
    // workstation's form.
    QString Lapa() const {
        office::SheetTable t;
        QString kluda;
        // EXPECT rather than ASSERT, because googletest's ASSERT macros work only in functions
        // that return void. After a failed read the method goes on and returns whatever the table
        // holds.
        EXPECT_TRUE(office::SheetReader::readSheet(Fails(), QString(), t, &kluda)) << kluda.toStdString();
        QString out = t.fieldNames.join(QLatin1Char(';')) + QLatin1Char('\n');
        for (const auto& r : t.rows) {
            QStringList s;
            // Doubles go through shortestText, and other cells are taken as their text. An empty
            // cell still keeps its place, so a, nothing, b reads as "a;;b" and the columns stay
            // aligned with the header line.
            for (const QVariant& v : r)
                s << (v.typeId() == QMetaType::Double ? core::shortestText(v.toDouble()) : v.toString());
            out += s.join(QLatin1Char(';')) + QLatin1Char('\n');
        }
        return out;
    }
    // Documents of a table marked as exported, read on another connection (another workstation).
    int CitaRedzAtzimes(const char* tabula) {
        // A separate connection sees the marks only once they are committed, whereas Atzimes,
        // counting on the fixture's own connection, also sees changes still pending there.
        // Comparing the two shows whether an export really committed its marks.
        auto cits = z.tdb.connect();
        return db::scalar<int>(
            *cits,
            QStringLiteral("SELECT COUNT(*) FROM %1 WHERE QUIVO_EXPORT = 'T'").arg(QLatin1String(tabula)));
    }
    int Atzimes(const char* tabula) {
        return db::scalar<int>(
            c(),
            QStringLiteral("SELECT COUNT(*) FROM %1 WHERE QUIVO_EXPORT = 'T'").arg(QLatin1String(tabula)));
    }

    // Members are destroyed in reverse order, so the directory outlives the database object
    // declared after it.
    testlib::TempDir tmp;
    testlib::ZovadeDb z;
    IerakstitEpastu pasts;
    // Keys stay 0 until SetUp fills them. Googletest builds a new fixture for every test, so no
    // key carries over from one test to the next.
    int noliktava = 0, veikals = 0, piegadatajs = 0, pircejs = 0, persona = 0;
    int p21 = 0, p12 = 0, p5 = 0, p0 = 0, p10 = 0, depozits = 0, banka_ = 0;
};
