#include "exchange/brenvo/BrenvoEksports.h"
#include "platform/core/CodePage.h"
#include "platform/office/DbfFile.h"
#include "platform/ui/Busy.h"
#include "tests/testlib/BibliotekasVide.h"
#include "tests/testlib/TempDir.h"

#include <QFile>
#include <algorithm>

namespace {

class BrenvoEksports : public BibliotekasVide {
protected:
    // The file's rows as "ARTIKULS|NOSAUKUMS|DAUDZUMS|IEP|PARD|DATUMS|VEIDS|NUMURS|KLIENTS|RINDA", in its order.
    QStringList Rindas(const QString& cels) {
        office::DbfTable t;
        QString kluda;
        EXPECT_TRUE(office::DbfFile::read(cels, t, &kluda)) << kluda.toStdString();
        QStringList r;
        for (const auto& rec : t.records) {
            QStringList l;
            for (int i = 0; i < rec.size(); ++i)
                l << (t.fields[i].type == 'D' ? rec[i].toDate().toString("dd.MM.yyyy") : rec[i].toString());
            r << l.join(u'|');
        }
        return r;
    }
    testlib::TempDir mape;
};

} // namespace

// The four kinds of the period from departments A and B: a receipt and a sale of A (the supplier's and
// buyer's names recoded for the partner), a transfer from A to B giving a row in and a row out, B's sale
// of the last day's evening; a sale of C and a document after the period left out. With the article
// filter only receipts and sales of matching goods stay, transfers of any goods still do. A period
// without rows leaves no file, even where one was.
TEST_F(BrenvoEksports, FourKindsFilterAndEmptyPeriod) {
    const int a = ievietot("INSERT INTO N_DEPART (GNOS) VALUES ('Ālava')");
    const int b = ievietot("INSERT INTO N_DEPART (GNOS) VALUES ('Bauska')");
    const int c2 = ievietot("INSERT INTO N_DEPART (GNOS) VALUES ('Cēsis')");
    const int pieg = ievietot("INSERT INTO N_KLIENT (GNOS) VALUES ('Piegādātājs')");
    const int pirc = ievietot("INSERT INTO N_KLIENT (GNOS) VALUES ('Pircējs')");
    const int p1 = ievietot("INSERT INTO N_KLPREC (GNOS, ARTIKULS, ISPRGRUPA) VALUES ('Šokolāde', 'AB-1', 1)");
    const int p2 = ievietot("INSERT INTO N_KLPREC (GNOS, ARTIKULS, ISPRGRUPA) VALUES ('Maize', 'X-2', 1)");
    const int s = ievietot(QStringLiteral("INSERT INTO O_PAVADZ (ISNODALA, ISKLIENT, DAT_SANEM, NR_PAVADZ) VALUES (%1, %2, "
                                          "'03.03.2026', 'S1')").arg(a).arg(pieg));
    ievietot(QStringLiteral("INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA, ATLAIDE, PARD_CENA, NODOKLIS) VALUES "
                            "(%1, %2, 10, 2, -10, 3.63, 21)").arg(s).arg(p1));
    const auto izr = [&](int n, const char* nr, const char* datums, int p, double daudz) {
        const int h = ievietot(QStringLiteral("INSERT INTO O_PAVOUT (ISNODALA, ISKLIENT, DATUMS, NR_PAVADZ) VALUES (%1, "
                                              "%2, '%3', '%4')").arg(n).arg(pirc).arg(QLatin1String(datums), QLatin1String(nr)));
        ievietot(QStringLiteral("INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA, PIECENOJ, IEP_CENA, NODOKLIS) "
                                "VALUES (%1, %2, %3, 4, 25, 1.8, 21)").arg(h).arg(p).arg(daudz));
    };
    izr(a, "I1", "05.03.2026", p1, 2);
    izr(b, "I2", "31.03.2026 18:30", p2, 1);
    izr(c2, "I3", "06.03.2026", p1, 7);
    izr(a, "I4", "01.04.2026", p1, 9);
    const int t = ievietot(QStringLiteral("INSERT INTO O_PARPAV (ISNODALANO, ISNODALAUZ, DATUMS, NR_PAVADZ) VALUES (%1, %2, "
                                          "'10.03.2026', 'P1')").arg(a).arg(b));
    ievietot(QStringLiteral("INSERT INTO O_PARPRC (ISPARVPAV, ISPRECE, DAUDZUMS, CENA, PARD_CENA) VALUES (%1, %2, 3, 1.5, "
                            "2.5)").arg(t).arg(p2));
    commit();

    BrenvoAtlase atl;
    atl.no = QDate(2026, 3, 1);
    atl.lidz = QDate(2026, 3, 31);
    for (db::Condition* nos : {&atl.nodalas, &atl.nodalasNo, &atl.nodalasUz})
        nos->add(nos == &atl.nodalas ? "ISNODALA" : nos == &atl.nodalasNo ? "ISNODALANO" : "ISNODALAUZ", db::Op::In,
                 {a, b});
    atl.artikuls = "*";
    const QString fails = mape.file("PASUT.DBF");
    ui::RecordingProgress p;
    EXPECT_EQ(BrenvoEksportet(c(), atl, fails, p), 5);
    EXPECT_EQ(p.position, 5);
    const QString sok = core::fromCp1257(QByteArray("\xd0okol\xc6" "de"));
    const QString pieg2 = core::fromCp1257(QByteArray("Pieg\xc6" "d\xc6t\xc6js"));
    const QString pirc2 = core::fromCp1257(QByteArray("Pirc\xf1js"));
    const QString bauska = QStringLiteral("Bauska"), alava = core::fromCp1257(QByteArray("\xb5lava"));
    QStringList r = Rindas(fails);
    ASSERT_EQ(r.size(), 5);
    // the running number follows the file's order from 0; the rows themselves in any order
    for (int i = 0; i < r.size(); ++i) {
        EXPECT_TRUE(r[i].endsWith(QStringLiteral("|%1").arg(i))) << r[i].toStdString();
        r[i] = r[i].left(r[i].lastIndexOf(u'|'));
    }
    std::sort(r.begin(), r.end());
    QStringList gaidits{
        QStringLiteral("AB-1|%1|10|1.8|3|03.03.2026|1|S1|%2").arg(sok, pieg2),
        QStringLiteral("AB-1|%1|2|1.8|5|05.03.2026|3|I1|%2").arg(sok, pirc2),
        QStringLiteral("X-2|Maize|1|1.8|5|31.03.2026|3|I2|%1").arg(pirc2),
        QStringLiteral("X-2|Maize|3|1.5|2.5|10.03.2026|1|P1|%1").arg(bauska),
        QStringLiteral("X-2|Maize|3|1.5|2.5|10.03.2026|3|P1|%1").arg(alava)};
    std::sort(gaidits.begin(), gaidits.end());
    EXPECT_EQ(r, gaidits);

    atl.artikuls = "AB";
    EXPECT_EQ(BrenvoEksportet(c(), atl, fails, p), 4);
    for (const QString& l : Rindas(fails))
        EXPECT_FALSE(l.startsWith("X-2|Maize|1|")) << l.toStdString();

    atl.no = atl.lidz = QDate(2026, 5, 1);
    EXPECT_EQ(BrenvoEksportet(c(), atl, fails, p), 0);
    EXPECT_FALSE(QFile::exists(fails));
}
